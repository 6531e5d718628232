// The uber hammer on real state controllers of a level: passes of a full
// tap and NextState until the last state, never more than ten, inside one
// reported task; a tap outside Gameplay does nothing.
#include "app/input/InputSignals.h"
#include "devtools/devmode/DevModeUberHammerHandler.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/input/InputDevice.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/menu/LevelGroupsRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using interactables_test::ProbeState;
using platform::engine::SceneObject;
using level::StateController;

class DevModeUberHammerTest : public interactables_test::InteractableFixture {
protected:
    void BuildWithHammer() {
        BuildLevel([](platform::di::DiContainer& c) {
            c.DeclareSignal<level::TaskCreatedSignal>();
            c.DeclareSignal<level::TaskStatusChangedSignal>();
            c.DeclareSignal<level::TaskRemovedSignal>();
        });
        levels.emplace(LevelBus(), saves, 10);
        hammer.emplace(LevelBus(), *levels->game);
        hammer->Initialize();
        auto& bus = LevelBus();
        tokens.push_back(bus.Subscribe<level::TaskCreatedSignal>([this](const auto&) { taskSignals.push_back("created"); }));
        tokens.push_back(bus.Subscribe<level::TaskStatusChangedSignal>([this](const level::TaskStatusChangedSignal& s) {
            taskSignals.push_back(s.ETaskStatus == level::ETaskStatus::Done       ? "done"
                                  : s.ETaskStatus == level::ETaskStatus::Finished ? "finished"
                                                                                  : "other");
        }));
        tokens.push_back(bus.Subscribe<level::TaskRemovedSignal>([this](const auto&) { taskSignals.push_back("removed"); }));
    }
    void TearDown() override {
        if (hammer) hammer->Dispose();
        InteractableFixture::TearDown();
    }
    StateController& Make(int states) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<StateController>("Tree", {0, 0, 0}, makers);
    }
    static std::vector<std::size_t> Taps(StateController& c) {
        std::vector<std::size_t> taps;
        for (level::IState* state : c.States) taps.push_back(dynamic_cast<ProbeState*>(state)->finishes.size());
        return taps;
    }

    test_support::ProfileSaveManager saves;
    std::optional<ui_test::LevelGroupsRig> levels;
    std::optional<devtools::DevModeUberHammerHandler> hammer;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::vector<std::string> taskSignals;
};

TEST_F(DevModeUberHammerTest, PassesTapAndStepToTheLastStateAndNeverRunMoreThanTen) {
    BuildWithHammer();
    StateController& tree = Make(3);
    hammer->Hammer(tree);
    EXPECT_EQ(tree.GetCurrentStateIndex(), 2);
    const std::vector<std::size_t> taps = Taps(tree);
    EXPECT_EQ(taps[0], 1u);
    EXPECT_EQ(taps[1], 1u);
    if (tree.IsInteractable() || tree.CanBeFireworkRocketTarget()) {
        EXPECT_EQ(taps[2], 8u) << "a tappable last state is tapped until the tenth pass";
    } else {
        EXPECT_EQ(taps[2], 0u) << "an untappable last state ends the passes";
    }
    EXPECT_EQ(taskSignals, (std::vector<std::string>{"created", "done", "finished", "removed"}));
}

TEST_F(DevModeUberHammerTest, ATapWithControlHeldOutsideGameplayDoesNothing) {
    BuildWithHammer();
    StateController& tree = Make(3);
    host().Input().QueueKey(platform::engine::KeyCode::LeftControl, true);
    Step();
    LevelBus().Fire(app::InputDownSignal{&tree.gameObject(), false});
    host().Input().QueueKey(platform::engine::KeyCode::LeftControl, false);
    Step();
    EXPECT_EQ(tree.GetCurrentStateIndex(), 0) << "the game is not in Gameplay";
    EXPECT_TRUE(taskSignals.empty());
}

}  // namespace
