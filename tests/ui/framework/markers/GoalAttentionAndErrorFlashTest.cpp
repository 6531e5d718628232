// The goal attention icons over goal targets and the interface error flash.

#include "level/interactables/providers/IGoalAttentionSettingsProvider.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/goals/GoalManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/markers/GoalAttentionIcon.h"
#include "ui/framework/markers/GoalAttentionManager.h"
#include "ui/framework/markers/UIErrorSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace ui_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Places icons over goal targets and flashes an interface image, checking both through their
// public calls and no real level. The icon tests build a container with a pool and a manager, hand
// goals to the manager and compare its icon count with the pool's active count. The goals and
// targets are stubs whose completion the test sets by hand. The flash test needs no container and
// reads the image's colour at chosen times. This stub target offers no attention position, so it
// must get no icon.
class PlainTarget : public level::IGoalTarget {
public:
    SceneObject* GetGameObject() override { return nullptr; }
    bool IsCountGoals() override { return true; }
    std::string GetGoalTag() override { return {}; }
};

// Adds the provider interface to the plain target, and that is the difference that earns it an
// icon at the given position.
class MarkedTarget final : public PlainTarget, public level::IGoalAttentionSettingsProvider {
public:
    explicit MarkedTarget(Vector3 at) : at(at) {}
    Vector3 GetGoalAttentionPosition() override { return at; }
    Vector3 at;
};

class TargetsGoal final : public level::IGoal {
public:
    explicit TargetsGoal(std::vector<level::IGoalTarget*> targets) : targets(std::move(targets)) {}
    int GetTotalCount() override { return static_cast<int>(targets.size()); }
    int GetCurrentCount() override { return static_cast<int>(done.size()); }
    bool IsComplete() override { return done.size() == targets.size(); }
    bool IsCompleteTarget(level::IGoalTarget* target) override { return done.contains(target); }
    bool HasTarget(level::IGoalTarget* target) override {
        return std::find(targets.begin(), targets.end(), target) != targets.end();
    }
    bool RemoveTarget(SceneObject*) override { return false; }
    // Returns the finished targets too, so the manager has to ask IsCompleteTarget and cannot rely
    // on done ones dropping out of this list.
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return targets; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return targets; }
    std::string GetGoalIcon() override { return {}; }
    std::string GetId() override { return "goal"; }
    level::EGoalMultiplier GetGoalMultiplier() override { return level::EGoalMultiplier::Small; }
    bool IsHidden() override { return false; }
    void Visible(bool) override {}

    std::vector<level::IGoalTarget*> targets;
    // Filled directly by the test and not tied to targets. IsCompleteTarget looks only here, so it
    // can say yes for a target the goal does not have; the test uses this to check that the
    // manager asks HasTarget as well.
    std::set<level::IGoalTarget*> done;
};

class GoalAttentionTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        // The template below names this component by string, so the type is registered under the
        // same name first.
        platform::di::RegisterComponent<ui::GoalAttentionIcon>(host().Components(), "GoalAttentionIcon");
        auto icon = platform::engine::Template::Parse(
            R"({"objects": [{"name": "Icon", "components": [{"type": "GoalAttentionIcon"}]}]})", "icon");
        container.BindMemoryPool<ui::GoalAttentionIcon::Pool>().WithInitialSize(5).FromComponentInNewPrefab(icon)
            .UnderTransformGroup("GoalAttentionIcon");
        // NonLazy has the manager created when the container is built, before a test first
        // resolves it. AsSingle makes every later Resolve return that same one.
        container.BindInterfacesAndSelfTo<ui::GoalAttentionManager>().AsSingle().NonLazy();
        container.Build();
    }
    ui::GoalAttentionManager& Manager() { return container.Resolve<ui::GoalAttentionManager>(); }
    ui::GoalAttentionIcon::Pool& Pool() { return container.Resolve<ui::GoalAttentionIcon::Pool>(); }

    platform::di::DiContainer container;
};

TEST_F(GoalAttentionTest, IconsGoOnProvidersAndLeaveWhenTheirGoalCountsThemDone) {
    MarkedTarget tree({1, 2, 0}), rock({3, 4, 5});
    PlainTarget worker;
    TargetsGoal chop({&tree, &worker, &rock});
    Manager().OnGoalCreated(chop);
    ASSERT_EQ(Manager().IconCount(), 2u);  // the worker is no attention provider
    EXPECT_EQ(Manager().IconOf(&worker), nullptr);
    // The icon stands at the position its provider reports.
    EXPECT_EQ(Manager().IconOf(&rock)->transform().position(), Vector3(3, 4, 5));
    EXPECT_TRUE(Manager().IconOf(&tree)->gameObject().activeInHierarchy());

    // A target of two goals keeps its one icon; a progress update removes only
    // the icons of targets this goal has and counts complete.
    MarkedTarget well({0, 0, 0});
    // The rock belongs to both goals. The first goal gave two icons and this one adds just the
    // well's, so the count is three and not four.
    TargetsGoal water({&rock, &well});
    Manager().OnGoalCreated(water);
    EXPECT_EQ(Manager().IconCount(), 3u);
    // The pool's own count must agree: a second icon taken for the rock and then forgotten would
    // show up here as a fourth.
    EXPECT_EQ(Pool().NumActive(), 3);

    water.done = {&well};
    chop.done = {&tree, &well};  // the well is not chop's target
    // Only chop is reported, so the tree's icon goes. The well stays for now even though both
    // goals list it as done: it is not chop's target, and water has not been reported yet.
    Manager().OnGoalProgressUpdated(chop);
    EXPECT_EQ(Manager().IconOf(&tree), nullptr);
    EXPECT_NE(Manager().IconOf(&well), nullptr);
    Manager().OnGoalProgressUpdated(water);
    EXPECT_EQ(Manager().IconOf(&well), nullptr);
    // The rock is left, as neither goal counts it done.
    EXPECT_EQ(Manager().IconCount(), 1u);

    Manager().Dispose();
    EXPECT_EQ(Manager().IconCount(), 0u);
    // Disposing must hand the icons back to the pool and not merely forget them.
    EXPECT_EQ(Pool().NumActive(), 0);
}

class ErrorFlashTest : public test_support::HostFixture {};

TEST_F(ErrorFlashTest, TheErrorFlashTintsRedAndBackAndIsNeverRestarted) {
    auto& object = SceneObject::Create("ErrorSignal");
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& flash = object.AddComponent<ui::UIErrorSignal>();
    flash.Construct();
    // An empty list and a null first argument are enough, as the flash depends on the call and not
    // on what is missing.
    const level::ResourceStacks none;
    flash.OnNotEnoughResources(nullptr, none);
    StepSeconds(0.2f, 0.05f);
    // The highest tint, alpha 0.2, is reached 0.2 s after the request, and the way back takes
    // another 0.2 s.
    EXPECT_NEAR(image.color().a, 0.2f, 1e-4f);
    EXPECT_EQ(image.color().g, 0.0f);
    flash.OnNotEnoughResources(nullptr, none);  // mid-flash: ignored
    StepSeconds(0.2f, 0.05f);
    // The first flash ends on time at 0.4 s. Had the second request restarted it at 0.2 s, the
    // image would not be clear yet.
    EXPECT_NEAR(image.color().a, 0.0f, 1e-4f);
    StepSeconds(0.2f, 0.05f);
    // Had the second request been queued, its flash would be at its peak of 0.2 now, at 0.6 s.
    EXPECT_NEAR(image.color().a, 0.0f, 1e-4f);  // no second flash followed
    // A new request after the end flashes again.
    flash.OnNotEnoughResources(nullptr, none);
    StepSeconds(0.2f, 0.05f);
    EXPECT_NEAR(image.color().a, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace ui_test
