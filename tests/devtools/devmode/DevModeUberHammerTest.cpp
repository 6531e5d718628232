// The uber hammer on real state controllers of a level: passes of a full
// tap and NextState until the last state, never more than ten, inside one
// reported task; a cooldown state holds the passes (it is tapped, never
// stepped past); a tap outside Gameplay does nothing.
#include "app/input/InputSignals.h"
#include "devtools/devmode/DevModeUberHammerHandler.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/input/InputDevice.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/menu/LevelGroupsRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using interactables_test::ProbeState;
using platform::engine::SceneObject;
using level::StateController;

// Runs the uber hammer against state controllers with real states and checks where it stops, how
// many taps landed and which task signals were sent. One hammer pass taps the current state and
// then tries to step to the next; the passes end at the tenth at the latest. Probe states record
// their finished taps, while a cooldown state counts only through the level's global signal.
// BuildWithHammer must come first, since the interactables and the hammer share its level.
class DevModeUberHammerTest : public interactables_test::InteractableFixture {
protected:
    void BuildWithHammer() {
        BuildLevel([](platform::di::DiContainer& c) {
            c.DeclareSignal<level::TaskCreatedSignal>();
            c.DeclareSignal<level::TaskStatusChangedSignal>();
            c.DeclareSignal<level::TaskRemovedSignal>();
        });
        // The rig supplies the game that the hammer needs, so it is created first. It is also
        // declared before the hammer and therefore outlives it.
        levels.emplace(LevelBus(), saves, 10);
        hammer.emplace(LevelBus(), *levels->game);
        hammer->Initialize();
        auto& bus = LevelBus();
        tokens.push_back(bus.Subscribe<level::TaskCreatedSignal>([this](const auto&) { taskSignals.push_back("created"); }));
        tokens.push_back(bus.Subscribe<level::TaskStatusChangedSignal>([this](const level::TaskStatusChangedSignal& s) {
            // Done and finished are told apart so that their order can be checked; another status
            // would show up as "other" and fail the comparison.
            taskSignals.push_back(s.ETaskStatus == level::ETaskStatus::Done       ? "done"
                                  : s.ETaskStatus == level::ETaskStatus::Finished ? "finished"
                                                                                  : "other");
        }));
        tokens.push_back(bus.Subscribe<level::TaskRemovedSignal>([this](const auto&) { taskSignals.push_back("removed"); }));
    }
    // The hammer is disposed while the level's bus is still there, before the base class takes the
    // level down. The check covers a test that ends before the hammer exists.
    void TearDown() override {
        if (hammer) hammer->Dispose();
        InteractableFixture::TearDown();
    }
    StateController& Make(int states) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<StateController>("Tree", {0, 0, 0}, makers);
    }
    // Probe states, with a cooldown state at each index of `cooldowns`.
    StateController& MakeWithCooldowns(int states, const std::vector<int>& cooldowns) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) {
            // For three states and cooldowns {1}, this makes a probe, a cooldown and a probe.
            const bool cooldown = std::find(cooldowns.begin(), cooldowns.end(), i) != cooldowns.end();
            makers.push_back(cooldown ? State<level::CooldownState>() : State<ProbeState>());
        }
        return MakeInteractable<StateController>("Mushroom", {0, 0, 0}, makers);
    }
    // The finished taps of each probe state; a cooldown state counts none here.
    static std::vector<std::size_t> Taps(StateController& c) {
        std::vector<std::size_t> taps;
        for (level::IState* state : c.States) {
            auto* probe = dynamic_cast<ProbeState*>(state);
            // A cooldown state is not a ProbeState, so the cast gives null and a 0 is stored; this
            // keeps the positions in line with the state indices.
            taps.push_back(probe != nullptr ? probe->finishes.size() : 0u);
        }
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
    // With three states, pass one taps state 0 and steps to 1, and pass two taps state 1 and steps
    // to 2. Eight of the ten passes are then left for the last state, if it can be tapped.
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
    // One set of signals for the whole run: the passes share a single task instead of opening one
    // each.
    EXPECT_EQ(taskSignals, (std::vector<std::string>{"created", "done", "finished", "removed"}));
}

// One case: the number of states, the indices that are cooldowns, the index where the hammer must
// stop and the taps expected on the probes.
struct HammerCooldownRow {
    const char* name;
    int states;
    std::vector<int> cooldowns;
    int endIndex;
    std::vector<std::size_t> probeTaps;
};

TEST_F(DevModeUberHammerTest, ACooldownStateIsTappedEveryPassButNeverSteppedPast) {
    const std::vector<HammerCooldownRow> rows{
        {"a cooldown between two states", 3, {1}, 1, {1, 0, 0}},
        {"a cooldown first", 2, {0}, 0, {0, 0}},
        {"a cooldown after two states", 4, {2}, 2, {1, 1, 0, 0}},
    };
    BuildWithHammer();
    int finished = 0;
    // Counts finished interactions of any state, so it includes the cooldown taps that Taps()
    // leaves at 0.
    tokens.push_back(LevelBus().Subscribe<level::InteractionFinishedGlobalSignal>([&](const auto&) { ++finished; }));
    for (const HammerCooldownRow& row : rows) {
        SCOPED_TRACE(row.name);
        StateController& mushroom = MakeWithCooldowns(row.states, row.cooldowns);
        // The hammer and the subscriptions serve all three rows, so both records are cleared
        // before each run.
        finished = 0;
        taskSignals.clear();
        hammer->Hammer(mushroom);
        EXPECT_EQ(mushroom.GetCurrentStateIndex(), row.endIndex);
        EXPECT_EQ(Taps(mushroom), row.probeTaps);
        EXPECT_EQ(finished, devtools::DevModeUberHammerHandler::kMaxPasses)
            << "the passes left at the cooldown tap it until the tenth";
        EXPECT_EQ(taskSignals, (std::vector<std::string>{"created", "done", "finished", "removed"}));
    }
}

TEST_F(DevModeUberHammerTest, ATapWithControlHeldOutsideGameplayDoesNothing) {
    BuildWithHammer();
    StateController& tree = Make(3);
    host().Input().QueueKey(platform::engine::KeyCode::LeftControl, true);
    // A queued key takes effect with the next frame, so Control is down by the time the tap is
    // fired.
    Step();
    LevelBus().Fire(app::InputDownSignal{&tree.gameObject(), false});
    host().Input().QueueKey(platform::engine::KeyCode::LeftControl, false);
    Step();
    // Had the hammer run, the tree would have left state 0 and a task would have been reported.
    EXPECT_EQ(tree.GetCurrentStateIndex(), 0) << "the game is not in Gameplay";
    EXPECT_TRUE(taskSignals.empty());
}

}  // namespace
