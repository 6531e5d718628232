// Map entities take their floor from their position, join depth sorting while
// they live, and hide their pictures behind a blank placeholder on request.

#include "level/tasks/entities/MapEntity.h"

#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/decoration/depth/AlignManager.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace tasks_test {
namespace {

using level::ESubLevelType;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Builds map entities on fresh scene objects and checks their floor, their place in depth sorting
// and their blank placeholder. An entity is set up in order: position and placeholder fields
// first, then Construct, which reads them, then Initialize where sorting is tested.
class MapEntityTest : public test_support::HostFixture {
protected:
    // Leaves Construct to the test, so that each one can choose the fields and the align manager.
    level::MapEntity& Entity(Vector3 at) {
        SceneObject& object = SceneObject::Create("entity");
        object.transform().SetPosition(at);
        return object.AddComponent<level::MapEntity>();
    }
    level::SubLevelManager subLevels;
    level::AlignManager align;
};

TEST_F(MapEntityTest, FloorComesFromThePositionAtConstruction) {
    level::MapEntity& entity = Entity({3, -30, 0});
    // A height of -30 falls on the first floor down, and this becomes both the current and the
    // initial floor.
    entity.Construct(subLevels, &align);
    EXPECT_EQ(entity.GetSubLevelType(), ESubLevelType::SubDown1);
    EXPECT_EQ(entity.GetInitSubLevelType(), ESubLevelType::SubDown1);
    EXPECT_EQ(entity.GetVirtualSortingLayer(), static_cast<int>(level::EVirtualLayer::Layer5));
}

TEST_F(MapEntityTest, SortedWhileItLives) {
    level::MapEntity& entity = Entity({0, 0, 0});
    entity.Construct(subLevels, &align);
    entity.Initialize();
    EXPECT_EQ(align.CountOf(entity), 1);
    const level::MapEntity* gone = &entity;
    // Destroys at once and not at the end of the frame, so the removal can be checked on the next
    // line.
    platform::engine::Object::DestroyImmediate(&entity.gameObject());
    // Only the address is compared: the manager must not keep the destroyed entity.
    EXPECT_EQ(align.CountOf(*gone), 0);
}

TEST_F(MapEntityTest, BlankPlaceholderHidesOtherPicturesButItsOwn) {
    level::MapEntity& entity = Entity({0, 0, 0});
    auto& own = entity.gameObject().AddComponent<platform::engine::SpriteRenderer>();
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&entity.gameObject());
    auto& childSprite = child.AddComponent<platform::engine::SpriteRenderer>();
    auto& mesh = child.AddComponent<platform::engine::MeshRenderer>();
    // Both fields must be set before Construct, which does the hiding.
    entity.VisibleBlankSprite = true;
    entity.BlankSprite = "blank";
    // Passing no align manager is allowed; the placeholder works without depth sorting.
    entity.Construct(subLevels, nullptr);
    // The entity's own renderer stays on, while the child's sprite and mesh are both switched off.
    EXPECT_TRUE(own.enabled());
    EXPECT_FALSE(childSprite.enabled());
    EXPECT_FALSE(mesh.enabled());
}

}  // namespace
}  // namespace tasks_test
