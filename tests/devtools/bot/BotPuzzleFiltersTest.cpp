// The filters that keep the bot's taps in a puzzle's order: rune stones are
// pressed only in their order and only when the whole rest can be reached;
// a code-lock dial that already shows its symbol is left alone; staircases
// rest for 15 s of real time after the shown floor changes.

#include "devtools/bot/CryptexFilter.h"
#include "devtools/bot/StaircaseFilter.h"
#include "devtools/bot/WrongRuneButtonFilter.h"
#include "level/interactables/kinds/buttons/RuneStonesController.h"
#include "level/interactables/states/codelock/CryptexItemState.h"
#include "level/interactables/states/codelock/CryptexState.h"
#include "level/interactables/states/tap/TapableSwitchableState.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/devtools/bot/BotLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

using level::ButtonController;

class BotPuzzleFiltersTest : public BotLevelFixture {
protected:
    void SetUp() override {
        BuildBotLevel(4, 2, [](platform::di::DiContainer& c) {
            c.DeclareSignal<level::GoalEventSignalPtr>();
            c.DeclareSignal<level::TapableSwitchableChangedSignal>();
        });
    }

    level::RuneStonesController& Runes(const std::string& name, level::WayPoint& at,
                                       std::vector<ButtonController*> buttons) {
        return Object<level::RuneStonesController>(
            name, at, 1, [buttons](level::RuneStonesController& runes, SceneObject&) { runes.Buttons = buttons; });
    }

    // Pictures with a sprite under `owner`: the rest view and the symbols.
    static std::vector<SceneObject*> PuzzlePictures(platform::engine::Transform& owner, int count) {
        std::vector<SceneObject*> made;
        for (int i = 0; i < count; ++i) {
            auto& picture = SceneObject::Create(owner.gameObject().name() + "_pic" + std::to_string(i));
            picture.transform().SetParent(&owner);
            picture.AddComponent<platform::engine::SpriteRenderer>();
            made.push_back(&picture);
        }
        return made;
    }
};

TEST_F(BotPuzzleFiltersTest, OnlyTheNextRuneOfAWhollyReachablePuzzleIsPressedOfAllReachableButtons) {
    struct Case {
        std::string name;
        bool puzzleReachable;
        bool lastStoneReachable;
        int rightPresses;      // stones already down, in order
        bool firstStays, secondStays, lastStays, plainStays;
    };
    const std::vector<Case> cases = {
        {"all reachable: the first stone only", true, true, 0, true, false, false, false},
        {"one down: the second stone only", true, true, 1, false, true, false, false},
        {"the last stone cut off: no stone at all", true, false, 0, false, false, false, true},
        {"the puzzle cut off: no stone at all", false, true, 0, false, false, false, true},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = std::to_string(made++);
        auto& first = Object<ButtonController>("First" + tag, *line[1]);
        auto& second = Object<ButtonController>("Second" + tag, *line[2]);
        auto& last = Object<ButtonController>("Last" + tag, c.lastStoneReachable ? *line[3] : *cutOff[0]);
        auto& plain = Object<ButtonController>("Plain" + tag, *line[3]);
        auto& runes = Runes("Runes" + tag, c.puzzleReachable ? *line[2] : *cutOff[1], {&first, &second, &last});
        if (c.rightPresses >= 1) first.OnInteractionFinished(1);
        ASSERT_EQ(runes.GetCurrentButton(), c.rightPresses == 0 ? &first : &second);

        std::vector<IInteractableTarget*> candidates = {&plain, &first, &runes, &second, &last};
        devtools::WrongRuneButtonFilter filter;
        filter.Filter(*scene, candidates);
        EXPECT_EQ(Keeps(candidates, &first), c.firstStays);
        EXPECT_EQ(Keeps(candidates, &second), c.secondStays);
        EXPECT_EQ(Keeps(candidates, &last), c.lastStays);
        EXPECT_EQ(Keeps(candidates, &plain), c.plainStays);
        EXPECT_TRUE(Keeps(candidates, &runes)) << "the puzzle itself is not a button";
    }
}

TEST_F(BotPuzzleFiltersTest, OfTwoPuzzlesTheFirstSolvableLeadsAndTheOtherKeepsItsCutOffStones) {
    auto& blockedA = Object<ButtonController>("BlockedA", *line[1]);
    auto& blockedB = Object<ButtonController>("BlockedB", *cutOff[0]);
    auto& openA = Object<ButtonController>("OpenA", *line[2]);
    auto& openB = Object<ButtonController>("OpenB", *line[3]);
    auto& blocked = Runes("BlockedRunes", *line[1], {&blockedA, &blockedB});
    auto& open = Runes("OpenRunes", *line[2], {&openA, &openB});
    std::vector<IInteractableTarget*> candidates = {&blocked, &blockedA, &blockedB, &open, &openB, &openA};
    devtools::WrongRuneButtonFilter filter;
    filter.Filter(*scene, candidates);
    // A reachable stone of the blocked puzzle goes; its cut-off one is no
    // reachable button and stays; the order of the rest is kept.
    EXPECT_EQ(candidates, (std::vector<IInteractableTarget*>{&blocked, &blockedB, &open, &openA}));
}

TEST_F(BotPuzzleFiltersTest, ADialShowingItsLocksSymbolIsNotTappedWhereverTheLockIs) {
    auto display = [this](const std::string& name) -> level::CryptexItemState& {
        auto& holder = MakeInteractable<level::StateController>(
            name, {0, 0, 0}, {State<level::CryptexItemState>([](level::CryptexItemState& s) {
                s._states = PuzzlePictures(s.transform(), 4);
            })});
        return *dynamic_cast<level::CryptexItemState*>(holder.States.front());
    };
    // A dial: its symbols, then a plain state it moves on to once it shows the right one.
    auto dial = [this](const std::string& name) -> level::StateController& {
        return MakeInteractable<level::StateController>(
            name, {0, 0, 0},
            {State<level::TapableSwitchableState>(
                 [](level::TapableSwitchableState& s) { s._states = PuzzlePictures(s.transform(), 4); }),
             State<level::BaseState>()});
    };
    auto wheel = [](level::StateController& of) { return dynamic_cast<level::TapableSwitchableState*>(of.States[0]); };
    auto& left = display("Left");
    auto& right = display("Right");
    auto& solved = dial("Solved");
    auto& unsolved = dial("Unsolved");
    auto& stray = dial("Stray");
    auto* leftWheel = wheel(solved);
    auto* rightWheel = wheel(unsolved);
    auto& lock = MakeInteractable<level::StateController>(
        "Lock", {0, 0, 0},
        {State<level::CryptexState>([&](level::CryptexState& s) {
             s._code = "1:2";
             s._cryptexItemStates = {&left, &right};
             s._tapableSwitchables = {leftWheel, rightWheel};
         }),
         State<level::BaseState>()});
    StepSeconds(0.5f, 0.05f);
    solved.OnInteractionFinished(1);  // turns to 1, the left symbol
    for (int frame = 0; frame < 40 && !left.IsCorrect(); ++frame) Step(1, 0.02f);
    ASSERT_TRUE(left.IsCorrect());
    ASSERT_FALSE(right.IsCorrect());
    // The dial fades back to its rest view before it moves on: still tappable-looking meanwhile.
    ASSERT_EQ(solved.GetCurrentStateIndex(), 0);

    // The lock is not among the candidates: it is found in the level.
    std::vector<IInteractableTarget*> candidates = {&stray, &solved, &unsolved};
    devtools::CryptexFilter filter;
    filter.Filter(*scene, candidates);
    EXPECT_EQ(candidates, (std::vector<IInteractableTarget*>{&stray, &unsolved}));
    (void)lock;
}

TEST_F(BotPuzzleFiltersTest, StaircasesRestFifteenSecondsOfRealTimeAfterTheShownFloorChanges) {
    auto& stairs = Object<level::StaircaseEntity>("Stairs", *line[1]);
    auto& building = Object<level::StaircaseBuildingEntity>("StairsHome", *line[2]);
    auto& plain = Object<level::StateController>("Plain", *line[3]);
    devtools::StaircaseFilter filter;
    auto kept = [&] {
        std::vector<IInteractableTarget*> candidates = {&stairs, &plain, &building};
        filter.Filter(*scene, candidates);
        return candidates;
    };
    const std::vector<IInteractableTarget*> all = {&stairs, &plain, &building};
    const std::vector<IInteractableTarget*> plainOnly = {&plain};

    StepSeconds(16.0f, 0.5f);  // the main floor since the start
    EXPECT_EQ(kept(), all);
    scene->Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::SubDown1);
    EXPECT_EQ(kept(), plainOnly);
    // The bot's speed does not shorten the rest: 14 s of real time are 700 s of game time.
    platform::engine::Time::SetTimeScale(50.0f);
    StepSeconds(14.0f, 0.5f);
    EXPECT_EQ(kept(), plainOnly);
    StepSeconds(1.5f, 0.5f);
    EXPECT_EQ(kept(), all);
    // Back up: another rest.
    scene->Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::Main);
    EXPECT_EQ(kept(), plainOnly);
    platform::engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace bot_test
