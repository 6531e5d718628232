// The tutorial step actions of level scripts on the tutorial test level:
// each opens its step through the level's window manager and ends when the
// step closes; content errors are logged with level and step and end the
// step at once.

#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/kinds/movers/FlyingStateController.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/records/ResourceStack.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/objects/Object.h"
#include "tests/story/tutorials/TutorialLevelFixture.h"
#include "tests/support/FakeBonusManager.h"
#include "tests/support/LogRecorder.h"
#include "ui/hud/panels/BonusPanelSignals.h"

#include <gtest/gtest.h>

namespace story_test {
namespace {

using platform::engine::Vector3;

class TutorialStepsTest : public TutorialLevelFixture {
protected:
    // The recorder is installed last, so its entries hold nothing logged while the level was being
    // built.
    void SetUp() override {
        BuildTutorialLevel({{"tut.tap", "Tap the house"}, {"tut.pages", "One%Two"}});
        home = &Home({2, 0, 0}).gameObject();
        logs = std::make_shared<test_support::LogRecorder>();
        scope.emplace(logs);
    }

    platform::fsm::StateMachineComponent& Run(const std::string& action) {
        return Script(R"({"states": [{"name": "Step", "actions": [)" + action +
                      R"(], "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    }
    // Looks for the part in each entry since the last clear, not just the newest, so further
    // messages after the expected one do no harm.
    bool Logged(const std::string& part) const {
        for (const auto& entry : logs->entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    SceneObject* home = nullptr;
    std::shared_ptr<test_support::LogRecorder> logs;
    // Optional because it can only be made once the recorder exists. It is declared after logs and
    // so ends before the fixture gives up its own hold on the recorder.
    std::optional<platform::log::ScopedLogHandler> scope;
};

TEST_F(TutorialStepsTest, TheGeneralStepOpensOnItsTargetAndEndsWithTheTap) {
    auto& fsm = Run(R"({"type": "TutorialFSMProvider", "TargetGameObject": "Home", "Enum": "TargetClick",
                        "Arrow": "Down", "FSMMessage": "tut.tap", "_customRadiusIncrement": 0.5})");
    Step();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->State(), E::TargetClick);
    EXPECT_EQ(window->CurrentGo(), home);
    EXPECT_EQ(window->Text()->CurrentText(), "Tap the house");
    TapOn(home);
    // The tap closes the window at once, but the script learns of it only in its next frame, hence
    // the Step before its state is read.
    EXPECT_FALSE(Showing());
    Step();
    EXPECT_EQ(StateOf(fsm), "After");
}

TEST_F(TutorialStepsTest, AMissingTextSkipsTheStepUnlessNoTextIsNeeded) {
    auto& skipped = Run(R"({"type": "TutorialFSMProvider", "TargetGameObject": "Home", "FSMMessage": "tut.none"})");
    Step();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(StateOf(skipped), "After");

    // The same unknown key as above; only IsNeedMessage differs. With it off the step opens and
    // shows the key itself.
    Run(R"({"type": "TutorialFSMProvider", "TargetGameObject": "Home", "FSMMessage": "tut.none", "IsNeedMessage": false})");
    Step();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->Text()->CurrentText(), "tut.none");  // what the localisation gives for the key
}

TEST_F(TutorialStepsTest, ATargetKindWithoutItsTargetNeverOpensNorEnds) {
    // No TargetGameObject is given. Unlike a missing text this does not end the step: the script
    // stays in it, without a window.
    auto& fsm = Run(R"({"type": "TutorialFSMProvider", "Enum": "TargetClick", "FSMMessage": "tut.tap"})");
    Step(3);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(StateOf(fsm), "Step");
}

TEST_F(TutorialStepsTest, ContentErrorsNameTheLevelAndStepAndEndTheStep) {
    // The messages name the profile's current level, so this is the 7 in the expected texts.
    saves.profile.SetCurrentLevel(7);
    // With a worker in the level, the case that asks for a "Cop" fails on the type and not because
    // there are no workers at all.
    Worker({0, 0, 0});
    SceneObject::Create("Sign");
    // logged is only a part of the expected message, so a case may leave out the wording it does
    // not depend on.
    struct Case {
        const char* what;
        std::string action;
        const char* logged;
    };
    const Case cases[] = {
        {"an arrow out of range", R"({"type": "TutorialFSMProvider", "TargetGameObject": "Home", "Arrow": 7, "FSMMessage": "tut.tap"})",
         "level 7, step [tut.tap]: arrow type 7"},
        {"a drop target that takes no worker", R"({"type": "TutorialDragAndDropFSMProvider", "DropTargetGameObject": "Home", "FSMMessage": "tut.tap"})",
         "level 7, step [tut.tap]: target \"Home\" takes no dropped worker"},
        {"no worker of the type", R"({"type": "TutorialWorkerFSMProvider", "WorkerType": "Cop", "FSMMessage": "tut.tap"})",
         "level 7, step [tut.tap]: the level has no worker"},
        {"a goal step on a target without a goal", R"({"type": "TutorialGoalFSMProvider", "TargetGameObject": "Home", "FSMMessage": "tut.tap"})",
         "has no goal tag"},
        {"a point where the kind needs an object", R"({"type": "TutorialTwoTargetFSMProvider", "OneTargetGameObject": "Home",
            "TwoTargetGameObject": "Sign", "Enum": "TwoObjectAnyClick", "FSMMessage": "tut.pages"})",
         "level 7, tutorial [tut.pages]: argument 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so a message from an earlier one cannot satisfy the check.
        logs->entries.clear();
        auto& fsm = Run(c.action);
        Step(2);
        EXPECT_FALSE(Showing());
        EXPECT_EQ(StateOf(fsm), "After");
        EXPECT_TRUE(Logged(c.logged)) << (logs->entries.empty() ? "" : logs->entries.back().message);
        // A step that fails must not leave the input blocked or the game paused, because no window
        // is there whose closing would undo it.
        EXPECT_EQ(blocked, 0);
        EXPECT_FALSE(Paused());
    }
}

TEST_F(TutorialStepsTest, TheWorkerAndStarStepsOpenOnWhatTheyName) {
    auto& worker = Worker({0, 0, 0});
    // Neither a worker nor a type is named, and the step finds the one worker of the level.
    auto& onWorker = Run(R"({"type": "TutorialWorkerFSMProvider", "FSMMessage": "tut.tap"})");
    Step();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->CurrentGo(), &worker.gameObject());
    TapOn(&worker.gameObject());
    Step();
    EXPECT_EQ(StateOf(onWorker), "After");

    auto& star = Run(R"({"type": "TutorialStarFSMProvider", "FSMMessage": "tut.tap"})");
    Step();
    EXPECT_EQ(window->State(), E::Star);
    StepSeconds(0.35f);
    // The star step has no object of its own to tap, so the press and the release are both sent
    // without a target.
    TapOn(nullptr);
    Release(nullptr);
    Step();
    EXPECT_EQ(StateOf(star), "After");
}

TEST_F(TutorialStepsTest, TheTapStepPointsAtADropAfterFourTenthsOfASecond) {
    auto& fsm = Run(R"({"type": "TutorialTapFSMProvider", "FSMMessage": "tut.tap"})");
    Step();
    // The drop is made after the step was entered, which is what starts the wait of 0.4 s.
    auto& drop = MakeInteractable<level::ResourceTap>("Drop", {3, 0, 0}, {State<interactables_test::ProbeState>()});
    // Twelve frames still lie within the 0.4 s, so nothing may show yet. The 0.3 s that follow
    // carry the time past it.
    Step(12);
    EXPECT_FALSE(Showing());
    StepSeconds(0.3f);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->CurrentGo(), &drop.gameObject());
    TapOn(&drop.gameObject());
    Step();
    EXPECT_EQ(StateOf(fsm), "After");
}

TEST_F(TutorialStepsTest, ADropGoneWithinTheWaitEndsTheStepAndOneGoneBeforeTheStepIsForgotten) {
    // Before the step is entered: the drop is forgotten and the next one counts.
    auto& fsm = Script(R"({"states": [{"name": "Idle", "transitions": {"GO": "Step"}},
        {"name": "Step", "actions": [{"type": "TutorialTapFSMProvider", "FSMMessage": "tut.tap"}],
         "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    Step();
    auto& early = MakeInteractable<level::ResourceTap>("Early", {3, 0, 0}, {State<interactables_test::ProbeState>()});
    Step();
    platform::engine::Object::DestroyImmediate(&early.gameObject());
    fsm.SendEvent("GO");
    Step(2);
    // Still in the step after two frames: the destroyed drop neither opened a window nor ended it,
    // so the step is waiting for another.
    EXPECT_EQ(StateOf(fsm), "Step");
    auto& late = MakeInteractable<level::ResourceTap>("Late", {3, 0, 0}, {State<interactables_test::ProbeState>()});
    StepSeconds(0.5f);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->CurrentGo(), &late.gameObject());
    // Closing the window from outside ends the step just as a tap does.
    LevelWindows().Hide(*window);
    Step();
    EXPECT_EQ(StateOf(fsm), "After");

    // Within the wait: the step ends without a window.
    auto& next = Run(R"({"type": "TutorialTapFSMProvider", "FSMMessage": "tut.tap"})");
    Step();
    auto& gone = MakeInteractable<level::ResourceTap>("Gone", {3, 0, 0}, {State<interactables_test::ProbeState>()});
    // Five frames keep the test inside the 0.4 s, so the drop is lost while the step is already
    // waiting to point at it.
    Step(5);
    platform::engine::Object::DestroyImmediate(&gone.gameObject());
    Step(2);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(StateOf(next), "After");
}

TEST_F(TutorialStepsTest, TheMovingStepPointsAtTheTutorialFlierOnceThePlayerCanPayForIt) {
    // Each flier costs 3 wood and one worker. The callback sets _isTutorial on the controller as
    // it is made; the steps below tell the fliers apart by this flag.
    auto flier = [this](const std::string& name, bool tutorial) -> SceneObject& {
        return MakeInteractable<level::FlyingStateController>(
                   name, {3, 0, 0},
                   {WithBalance<interactables_test::ProbeState>(Costing({level::ResourceStack(3, level::EResourceType::Wood)}, 1))},
                   [tutorial](level::FlyingStateController& c, SceneObject&) { c._isTutorial = tutorial; })
            .gameObject();
    };
    // Registered before the step: no wait, but it holds while the wood is missing.
    flier("Plain", false);
    SceneObject& first = flier("First", true);
    auto& fsm = Run(R"({"type": "TutorialMovingFSMProvider", "FSMMessage": "tut.tap"})");
    Step(5);
    EXPECT_FALSE(Showing());
    Stock().Push({level::ResourceStack(3, level::EResourceType::Wood)});
    // One frame is enough once the wood is there. The 0.4 s delay applies to fliers created after
    // the step was entered, not to one that was already registered.
    Step();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->State(), E::TargetClick);
    EXPECT_EQ(window->CurrentGo(), &first);
    TapOn(&first);
    Step();
    EXPECT_EQ(StateOf(fsm), "After");
    // Gone as the game removes a target, so the registry forgets it.
    first.GetComponent<level::FlyingStateController>()->SafeDestroy();
    Step();

    // Created after the step is entered: the first tutorial flier, 0.4 s later.
    auto& next = Run(R"({"type": "TutorialMovingFSMProvider", "FSMMessage": "tut.tap", "CheckResourcesAviability": false})");
    Step();
    // Three fliers in one go: the first lacks the flag and the third has it but comes too late, so
    // "Created" is the one to expect.
    flier("Other", false);
    SceneObject& created = flier("Created", true);
    flier("Later", true);
    Step(12);
    EXPECT_FALSE(Showing());
    StepSeconds(0.3f);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(window->CurrentGo(), &created);
    LevelWindows().Hide(*window);
    Step();
    EXPECT_EQ(StateOf(next), "After");

    // A key the language lacks ends the step without a window.
    auto& skipped = Run(R"({"type": "TutorialMovingFSMProvider", "FSMMessage": "tut.none"})");
    Step();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(StateOf(skipped), "After");
}

}  // namespace
}  // namespace story_test

namespace story_test {
namespace {

// The two tutorial toggles on a level whose settings come in late: the
// acceleration and quick-resources bonuses unlock at level 0, the hammer only
// at level 99.
class TutorialTogglesTest : public TutorialLevelFixture {
protected:
    // The callback gets the container while the level is being built, so both managers can be made
    // on its bus and bound there. The level settings stay unset until a test calls
    // SetLevelSettings.
    void SetUp() override {
        BuildTutorialLevel({{"tut.tap", "Tap"}}, [this](platform::di::DiContainer& c) {
            settings.emplace(c.Bus());
            c.Bind<level::LevelSettingsManager>().FromInstance(*settings);
            bonuses.emplace(c.Bus());
            bonuses->Load({Bonus(core::BonusType::Acceleration, 0), Bonus(core::BonusType::QuickResources, 0),
                           Bonus(core::BonusType::MultifunctionalHammer, 99)});
            c.Bind<meta::IBonusManager>().FromInstance(*bonuses);
            if (!c.Bus().IsDeclared<ui::ToggleBonusSlotSignal>()) c.DeclareSignal<ui::ToggleBonusSlotSignal>();
        });
        auto& bus = story->Bus();
        // Each handler appends in the order of arrival, so the tests check the sequence of bonuses
        // as well as which ones were touched.
        tokens.push_back(bus.Subscribe<ui::ToggleBonusSlotSignal>([this](const ui::ToggleBonusSlotSignal& s) {
            slots.push_back({s.BonusType, s.Enabled});
        }));
        tokens.push_back(bus.Subscribe<meta::CancelBonusSignal>([this](const meta::CancelBonusSignal& s) {
            cancelled.push_back(s.BonusType);
        }));
        tokens.push_back(bus.Subscribe<meta::ResumeBonusSignal>([this](const meta::ResumeBonusSignal& s) {
            resumed.push_back(s.BonusType);
        }));
    }
    static meta::BonusSettings Bonus(core::BonusType type, int unlockLevel) {
        meta::BonusSettings bonus;
        bonus.PlayerSettings.Type = type;
        bonus.BalanceSettings.UnlockLevel = unlockLevel;
        return bonus;
    }
    platform::fsm::StateMachineComponent& Run(const std::string& action) {
        return Script(R"({"states": [{"name": "Toggle", "actions": [)" + action +
                      R"(], "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    }
    // The lists only grow, so they are emptied between two runs. Otherwise the second check would
    // also see the signals of the first.
    void Clear() {
        slots.clear();
        cancelled.clear();
        resumed.clear();
    }

    // Optional because both need the container's bus, which does not exist yet when the fixture is
    // constructed.
    std::optional<level::LevelSettingsManager> settings;
    std::optional<test_support::FakeBonusManager> bonuses;
    std::vector<std::pair<core::BonusType, bool>> slots;
    std::vector<core::BonusType> cancelled;
    std::vector<core::BonusType> resumed;
};

using core::BonusType;
using Slot = std::pair<BonusType, bool>;

TEST_F(TutorialTogglesTest, TheBonusToggleWaitsForTheLevelSettingsAndActsOnTheUnlockedBonusesOnly) {
    auto& off = Run(R"({"type": "TutorialBonusToggle", "Toggle": false})");
    Step(3);
    EXPECT_EQ(StateOf(off), "Toggle") << "no level settings yet";
    // While it waits the action has not switched even a part of the slots.
    EXPECT_TRUE(slots.empty());
    settings->SetLevelSettings(level::LevelSettings{});
    Step();
    EXPECT_EQ(StateOf(off), "After");
    // Acceleration and QuickResources unlock at 0 and are acted on in the order they were loaded.
    // The hammer, at 99, is left out.
    EXPECT_EQ(cancelled, (std::vector<BonusType>{BonusType::Acceleration, BonusType::QuickResources}));
    EXPECT_EQ(slots, (std::vector<Slot>{{BonusType::Acceleration, false}, {BonusType::QuickResources, false}}));

    Clear();
    auto& on = Run(R"({"type": "TutorialBonusToggle", "Toggle": true})");
    Step();
    EXPECT_EQ(StateOf(on), "After");
    // The way back mirrors the way there: each bonus that was cancelled is resumed and its slot is
    // switched on again.
    EXPECT_EQ(resumed, (std::vector<BonusType>{BonusType::Acceleration, BonusType::QuickResources}));
    EXPECT_EQ(slots, (std::vector<Slot>{{BonusType::Acceleration, true}, {BonusType::QuickResources, true}}));
}

TEST_F(TutorialTogglesTest, TutorialModeClosesTheThreeMapBonusSlotsAndItsEndOpensTheUnlockedOnes) {
    settings->SetLevelSettings(level::LevelSettings{});
    auto& on = Run(R"({"type": "TutorialModeToggle", "Toggle": true, "AllowBonuses": false})");
    Step();
    EXPECT_EQ(StateOf(on), "After");
    // FireworksStrikeBonus was not even loaded into the fake manager and is still closed, so
    // closing does not look at what the player owns. Acceleration is loaded and unlocked but is
    // not among the three.
    const std::vector<BonusType> mapBonuses{BonusType::MultifunctionalHammer, BonusType::FireworksStrikeBonus,
                                            BonusType::QuickResources};
    EXPECT_EQ(cancelled, mapBonuses) << "each map bonus, unlocked or not";
    EXPECT_EQ(slots, (std::vector<Slot>{{BonusType::MultifunctionalHammer, false},
                                        {BonusType::FireworksStrikeBonus, false},
                                        {BonusType::QuickResources, false}}));

    Clear();
    Run(R"({"type": "TutorialModeToggle", "Toggle": false})");
    Step();
    EXPECT_TRUE(cancelled.empty());
    // Opening does look at the unlock level: the hammer needs 99, the fireworks bonus is not
    // loaded, and QuickResources at 0 remains. Closing and opening are therefore not symmetrical.
    EXPECT_EQ(slots, (std::vector<Slot>{{BonusType::QuickResources, true}})) << "only the unlocked map bonus";
}

}  // namespace
}  // namespace story_test
