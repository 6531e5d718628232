// Depth sorting through the frames of the host: the depth table, movement in
// a frame's updates, layer changes, static objects, double registration with
// weak entries, a map object without a manager, and the virtual layer pin.

#include "level/decoration/depth/AlignManager.h"
#include "level/decoration/depth/AlignManagerInstaller.h"
#include "level/decoration/depth/VirtualLayerComponent.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using level::EVirtualLayer;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Moves its object by `step` in y in every update while `moving`.
class Mover : public platform::engine::Behaviour {
public:
    bool moving = false;
    float step = 1.0f;

protected:
    // Reads the position afresh and changes y alone, so the depth written by the aligning code in
    // the previous frame is carried along. Setting the position is what marks the transform as
    // changed.
    void Update() override {
        if (!moving) return;
        Vector3 at = transform().position();
        at.y += step;
        transform().SetPosition(at);
    }
};

// The align manager comes from its own installer and does its work as the host steps frames.
// Entities are made by hand and registered through Initialize.
class AlignManagerTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        container = std::make_unique<platform::di::DiContainer>();
        container->Install<level::AlignManagerInstaller>();
        container->Build();
    }
    void TearDown() override {
        // Entities hold the manager that the container owns, so they are destroyed while it still
        // exists.
        DestroyScenes();
        container.reset();
        HostFixture::TearDown();
    }
    level::AlignManager& Align() { return container->Resolve<level::AlignManager>(); }
    // Makes an entity and registers it. Position, static flag and layer are set before Initialize,
    // which aligns the object from them. A null align means the container's manager, while
    // useManager = false passes none at all.
    level::MapEntity& Entity(Vector3 at, EVirtualLayer layer = EVirtualLayer::Layer5, bool isStatic = false,
                             level::AlignManager* align = nullptr, bool useManager = true) {
        SceneObject& object = SceneObject::Create("entity");
        object.SetStatic(isStatic);
        object.transform().SetPosition(at);
        auto& entity = object.AddComponent<level::MapEntity>();
        entity.Layer = layer;
        entity.Construct(subLevels, useManager ? (align != nullptr ? align : &Align()) : nullptr);
        entity.Initialize();
        return entity;
    }
    float Depth(level::MapEntity& entity) { return entity.transform().position().z; }

    level::SubLevelManager subLevels;
    std::unique_ptr<platform::di::DiContainer> container;
};

// Depth is the height minus 20 for each layer number. At y = 3.5, layer 0 gives 3.5, layer 5 gives
// 3.5 - 100 = -96.5 and layer 10 gives 3.5 - 200 = -196.5, while x and y stay untouched.
TEST_F(AlignManagerTest, RegistrationSetsDepthFromHeightAndLayer) {
    const struct {
        EVirtualLayer layer;
        float depth;
    } cases[] = {{EVirtualLayer::Layer0, 3.5f}, {EVirtualLayer::Layer5, -96.5f}, {EVirtualLayer::Layer10, -196.5f}};
    for (const auto& c : cases) {
        level::MapEntity& entity = Entity({4, 3.5f, 0}, c.layer);
        EXPECT_EQ(entity.transform().position(), Vector3(4, 3.5f, c.depth)) << static_cast<int>(c.layer);
    }
    // Same layer: the lower object is nearer the viewer.
    EXPECT_LT(Depth(Entity({0, -2, 0})), Depth(Entity({0, 1, 0})));
}

TEST_F(AlignManagerTest, MovementInAFrameIsRealignedInItsLateTickAndOnlyThen) {
    level::MapEntity& entity = Entity({1, 0, 0});
    auto& mover = entity.gameObject().AddComponent<Mover>();
    // Placing the object marked its transform as changed. After one frame the mark is gone, so
    // later checks see only new movement.
    Step();
    EXPECT_FALSE(entity.transform().hasChanged());

    mover.moving = true;
    Step();
    EXPECT_FLOAT_EQ(entity.transform().position().y, 1.0f);
    // The object moved in this frame's update and already has its matching depth when the frame
    // ends, so it is never drawn one step behind.
    EXPECT_FLOAT_EQ(Depth(entity), 1.0f - 100.0f);
    EXPECT_FALSE(entity.transform().hasChanged());
    Step(2);
    EXPECT_FLOAT_EQ(Depth(entity), 3.0f - 100.0f);

    // A layer change without movement waits for Realign.
    mover.moving = false;
    // A new layer leaves the transform unmarked, so the frame passes the object over and the depth
    // stays at -97. Realign then computes 3 - 80 = -77.
    entity.Layer = EVirtualLayer::Layer4;
    Step();
    EXPECT_FLOAT_EQ(Depth(entity), 3.0f - 100.0f);
    entity.Realign();
    EXPECT_FLOAT_EQ(Depth(entity), 3.0f - 80.0f);
}

TEST_F(AlignManagerTest, StaticObjectIsAlignedOnceAndNeverListed) {
    level::MapEntity& entity = Entity({0, 7, 0}, EVirtualLayer::Layer5, true);
    EXPECT_FLOAT_EQ(Depth(entity), 7.0f - 100.0f);
    EXPECT_EQ(Align().CountOf(entity), 0);
    // Moved by hand to a depth that doesn't fit its height: a listed object would be pulled to 2 -
    // 100 = -98, but this one keeps -93.
    entity.transform().SetPosition({0, 2, -93});
    Step();
    EXPECT_FLOAT_EQ(Depth(entity), -93.0f);
    // Unregistering an object that isn't listed has to be harmless.
    Align().Unregister(entity);
    EXPECT_EQ(Align().ListedCount(), 0u);
}

TEST_F(AlignManagerTest, DoubleRegistrationIsListedTwiceRealignedOnceAndLeavesNothingStale) {
    level::MapEntity& entity = Entity({0, 0, 0});
    level::MapEntity& other = Entity({5, 0, 0});
    // Initialize has already registered the entity once. The list doesn't filter duplicates, so
    // this adds a second entry.
    Align().Register(entity);
    EXPECT_EQ(Align().CountOf(entity), 2);
    entity.transform().SetPosition({0, 4, 0});
    Step();
    // Depth is computed from the height and not added up, so two entries for one object still give
    // 4 - 100 = -96.
    EXPECT_FLOAT_EQ(Depth(entity), 4.0f - 100.0f);

    // Takes out one entry, so an object registered twice needs two calls to leave the list.
    Align().Unregister(entity);
    EXPECT_EQ(Align().CountOf(entity), 1);
    // Destroyed while still listed once: the entry is never touched again.
    const level::MapEntity* gone = &entity;
    Align().Register(entity);
    platform::engine::Object::DestroyImmediate(&entity.gameObject());
    EXPECT_EQ(Align().CountOf(*gone), 0);
    other.transform().SetPosition({5, 1, 0});
    Step();
    // After the next frame only the other entity is listed: entries of a destroyed object are
    // dropped, and the survivor is still aligned.
    EXPECT_EQ(Align().ListedCount(), 1u);
    EXPECT_FLOAT_EQ(Depth(other), 1.0f - 100.0f);
}

TEST_F(AlignManagerTest, MapObjectWithoutManagerLogsAndStaysUnsorted) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    SceneObject& parent = SceneObject::Create("Map");
    level::MapEntity& entity = Entity({0, 3, 0}, EVirtualLayer::Layer5, false, nullptr, false);
    entity.gameObject().SetParent(&parent);
    Step();
    // Without a manager the depth keeps its initial 0, where sorting would have given 3 - 100 =
    // -97.
    EXPECT_FLOAT_EQ(Depth(entity), 0.0f);
    // Errors are counted by type and text, so unrelated log entries don't matter. Exactly one is
    // expected even though a frame has passed since the registration.
    int errors = 0;
    for (const auto& entry : log->entries) {
        if (entry.type == platform::log::LogType::Error &&
            entry.message.find("[MapEntity] No AlignManager for") != std::string::npos) {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 1);
}

// Here the depth is -100 for each layer number and ignores the height: layer 3 gives -300 at y = 7
// and still -300 at y = 10. No align manager or map entity takes part.
TEST_F(AlignManagerTest, VirtualLayerPinsDepthToTheLayerAlone) {
    SceneObject& object = SceneObject::Create("fog");
    object.transform().SetPosition({1, 7, 0});
    auto& pin = object.AddComponent<level::VirtualLayerComponent>();
    pin._layer = EVirtualLayer::Layer3;
    auto& mover = object.AddComponent<Mover>();
    Step();
    EXPECT_EQ(object.transform().position(), Vector3(1, 7, -300));
    mover.moving = true;
    Step(3);
    EXPECT_EQ(object.transform().position(), Vector3(1, 10, -300));
}

}  // namespace
