/*
 * Plays a code lock through its three parts: dials turned by finished work, displays that show
 * symbols, and a lock that pairs both with the numbers of a colon-joined code. On entry the lock
 * shows each code number on its display. When a dial reaches its number, that display goes to
 * symbol 0 and the dial moves on to its plain state. The lock announces its goal once all pairs
 * are solved. Displays and dials have to exist before the lock, which is given pointers to them,
 * and some frames must pass before it counts as initialised.
 */
#include "level/interactables/states/codelock/CryptexItemState.h"
#include "level/interactables/states/codelock/CryptexState.h"
#include "level/interactables/states/tap/TapableSwitchableState.h"
#include "level/tasks/goals/GoalSignals.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::CryptexItemState;
using level::CryptexState;
using level::TapableSwitchableState;

TEST(CryptexCodeTest, ParsesOnlyDecimalIndicesJoinedByColons) {
    struct Case {
        const char* code;
        bool ok;
        std::vector<int> parsed;
    };
    // Leading zeros are accepted ("007" is 7), but signs, spaces and missing parts are not.
    // 2147483647 is the largest 32-bit int, and one more has to fail instead of wrapping round to
    // a negative index.
    const Case cases[] = {
        {"2:1:3", true, {2, 1, 3}}, {"0", true, {0}},       {"007:10", true, {7, 10}}, {"", false, {}},
        {"1::2", false, {}},         {"1:2:", false, {}},    {":1", false, {}},          {"1: 2", false, {}},
        {"+1", false, {}},           {"-1", false, {}},      {"1.5", false, {}},         {"a:1", false, {}},
        {"1;2", false, {}},          {"2147483647", true, {2147483647}},                 {"2147483648", false, {}},
    };
    for (const Case& c : cases) {
        // Starts with a stray value, so a failed parse must clear the list and a good one must
        // replace it. Appending would give {99, 2, 1, 3} for the first case.
        std::vector<int> parsed{99};
        EXPECT_EQ(CryptexState::TryParseCode(c.code, parsed), c.ok) << c.code;
        EXPECT_EQ(parsed, c.parsed) << c.code;
    }
}

class CodeLockTest : public StatesFixture {
protected:
    void BuildLockLevel() {
        // The goal signal is declared while the level is built, before Record subscribes to it on
        // the next line. Every lock test needs `goals`, even those that expect it to stay empty.
        BuildStatesLevel([](platform::di::DiContainer& c) { c.DeclareSignal<level::GoalEventSignalPtr>(); });
        goals = Record<level::GoalEventSignalPtr>();
    }

    // Views or symbols, each an object with a sprite, under `owner`.
    static std::vector<SceneObject*> Pictures(platform::engine::Transform& owner, int count) {
        std::vector<SceneObject*> made;
        for (int i = 0; i < count; ++i) {
            // The position in the returned list is the symbol number, so the order of creation
            // matters. Each picture needs its sprite, because Alpha and the tween checks read it.
            auto& picture = SceneObject::Create(owner.gameObject().name() + "_pic" + std::to_string(i));
            picture.transform().SetParent(&owner);
            picture.AddComponent<platform::engine::SpriteRenderer>();
            made.push_back(&picture);
        }
        return made;
    }
    // A display with four symbols (0 is the solved one).
    CryptexItemState& Display() {
        // The pictures are made inside the setup callback, because they hang under the state's own
        // transform, which is not available before.
        return Single<CryptexItemState>([](CryptexItemState& s) { s._states = Pictures(s.transform(), 4); });
    }
    // A dial with the rest view and symbols 1 to 3, before a plain state.
    level::StateController& Dial(const std::string& name) {
        // The dial begins at picture 0 and each tap shows the next one. Controller index 0 means
        // that it can still be turned, index 1 that the lock has accepted it.
        return MakeInteractable<level::StateController>(
            name, {0, 0, 0},
            {State<TapableSwitchableState>([](TapableSwitchableState& s) { s._states = Pictures(s.transform(), 4); }),
             State<level::BaseState>()});
    }
    static TapableSwitchableState& WheelOf(level::StateController& dial) {
        // Reads the first state, not the current one, so it still finds the wheel after the dial
        // has moved on.
        return *dynamic_cast<TapableSwitchableState*>(dial.States[0]);
    }
    level::StateController& Lock(const std::string& code, std::vector<CryptexItemState*> displays,
                                 std::vector<TapableSwitchableState*> dials, bool mirrored = false) {
        return MakeInteractable<level::StateController>(
            "Lock", {0, 0, 0},
            {State<CryptexState>([=](CryptexState& s) {
                 // Code numbers, displays and dials belong together by position: the first number
                 // is for the first dial and, unless mirrored, for the first display.
                 s._code = code;
                 s._cryptexItemStates = displays;
                 s._tapableSwitchables = dials;
             }),
             State<level::BaseState>()},
            [mirrored](level::StateController& controller, SceneObject& root) {
                controller.GoalTag = "cryptex";
                // A negative x scale on the root is all that marks a lock as mirrored. The lists
                // are passed in their normal order.
                if (mirrored) root.transform().SetLocalScale({-1, 1, 1});
            });
    }
    static CryptexState& LockOf(level::StateController& lock) { return *dynamic_cast<CryptexState*>(lock.States[0]); }
    void Turn(level::StateController& dial, int taps) {
        for (int i = 0; i < taps; ++i) {
            // One finished work is one tap. The second that follows (20 frames of 0.05 s) gives
            // the dial time to change its picture before the next tap or check.
            dial.OnInteractionFinished(1);
            StepSeconds(1.0f, 0.05f);
        }
    }
    static float Alpha(const CryptexItemState& display) {
        // Follows the symbol shown at the moment, so the same call reads another sprite after the
        // display has changed.
        return display._states[display.GetState()]->GetComponent<platform::engine::SpriteRenderer>()->color().a;
    }

    std::shared_ptr<std::vector<level::GoalEventSignalPtr>> goals;
};

// With the code "2:1" the first dial needs two taps and the second one. Each pair is settled
// alone, but the goal waits for both.
TEST_F(CodeLockTest, TheDialsShowingTheCodeSolveTheLockOnce) {
    BuildLockLevel();
    auto& left = Display();
    auto& right = Display();
    auto& dial0 = Dial("Dial0");
    auto& dial1 = Dial("Dial1");
    auto& lock = Lock("2:1", {&left, &right}, {&WheelOf(dial0), &WheelOf(dial1)});
    StepSeconds(0.5f, 0.05f);
    ASSERT_TRUE(LockOf(lock).IsInitialized());
    // An unsolved display shows the number it waits for, here 2, and not what its dial shows at
    // the moment.
    EXPECT_EQ(left.GetState(), 2);
    EXPECT_EQ(right.GetState(), 1);
    EXPECT_FLOAT_EQ(Alpha(left), 1.0f);
    EXPECT_TRUE(LockOf(lock).IsNeedToInteractThisSwitchable(&WheelOf(dial0)));

    Turn(dial0, 1);  // shows 1: not the code
    EXPECT_FALSE(left.IsCorrect());
    Turn(dial0, 1);  // shows 2
    EXPECT_TRUE(left.IsCorrect());
    // Solved means symbol 0, so GetState no longer gives the code number after a match.
    EXPECT_EQ(left.GetState(), 0);
    EXPECT_EQ(dial0.GetCurrentStateIndex(), 1);  // the dial no longer turns
    EXPECT_FALSE(LockOf(lock).IsNeedToInteractThisSwitchable(&WheelOf(dial0)));
    // The change to the solved picture is still running after the second that Turn lets pass. The
    // checks after the next turn find it finished at full alpha.
    EXPECT_TRUE(platform::tween::IsTweening(*left._states[0]->GetComponent<platform::engine::SpriteRenderer>()));
    // One of two pairs is solved, which must not announce anything yet.
    EXPECT_TRUE(goals->empty());

    Turn(dial1, 1);
    ASSERT_EQ(goals->size(), 1u);
    EXPECT_EQ(goals->front()->String, "cryptex");
    // Compared as goal targets: the signal carries that interface pointer, and the cast finds the
    // same base inside the controller.
    EXPECT_EQ(goals->front()->GoalTarget, dynamic_cast<level::IGoalTarget*>(&lock));
    StepSeconds(1.0f, 0.05f);
    for (CryptexItemState* display : {&left, &right}) {
        EXPECT_EQ(display->GetState(), 0);
        EXPECT_FLOAT_EQ(Alpha(*display), 1.0f);
        EXPECT_FALSE(platform::tween::IsTweening(*display->_states[0]->GetComponent<platform::engine::SpriteRenderer>()));
    }
    // Solved: a dial reaching a code symbol later changes nothing.
    LevelBus().Fire(level::TapableSwitchableChangedSignal{&WheelOf(dial1), false});
    EXPECT_EQ(goals->size(), 1u);
}

// Only the displays swap sides. Dial 0 still stands for the first number, 2, but now works on the
// right display.
TEST_F(CodeLockTest, AMirroredLockPairsTheFirstDialWithTheLastDisplay) {
    BuildLockLevel();
    auto& left = Display();
    auto& right = Display();
    auto& dial0 = Dial("Dial0");
    auto& dial1 = Dial("Dial1");
    auto& lock = Lock("2:1", {&left, &right}, {&WheelOf(dial0), &WheelOf(dial1)}, true);
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(right.GetState(), 2);
    EXPECT_EQ(left.GetState(), 1);
    Turn(dial0, 2);
    EXPECT_TRUE(right.IsCorrect());
    EXPECT_FALSE(left.IsCorrect());
    // Entered again, the pairing stays.
    lock.SetState(1);
    lock.SetState(0);
    StepSeconds(0.5f, 0.05f);
    // Turning the list round again on a second entry would put the 2 on the left. The right
    // display had been solved and showed 0, so entering also brings its code number back.
    EXPECT_EQ(right.GetState(), 2);
    EXPECT_EQ(left.GetState(), 1);
}

TEST_F(CodeLockTest, ARepairedDialShowsItsCodeSymbolAgain) {
    BuildLockLevel();
    auto& left = Display();
    auto& dial0 = Dial("Dial0");
    Lock("3", {&left}, {&WheelOf(dial0)});
    StepSeconds(0.5f, 0.05f);
    // Moves the display off its code symbol by hand, so that the 3 expected at the end can only
    // come from the signal fired below.
    left.SetState(1);
    StepSeconds(0.5f, 0.05f);
    ASSERT_EQ(left.GetState(), 1);
    // The signal's flag is what differs from the solving case: with true the display goes back to
    // its code number and is not counted as solved.
    LevelBus().Fire(level::TapableSwitchableChangedSignal{&WheelOf(dial0), true});
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(left.GetState(), 3);
}

TEST_F(CodeLockTest, BadDownloadedDataLeavesTheLockInertAndLogged) {
    BuildLockLevel();
    struct Case {
        const char* code;
        const char* logged;
    };
    // Three separate faults: a part that is no number, three numbers for two displays, and symbol
    // 9 on displays that have only 0 to 3.
    for (const Case& c : {Case{"2:x", "not decimal"}, Case{"2:1:1", "3 symbols for 2 displays"},
                          Case{"2:9", "no symbol 9"}}) {
        // A new recorder for each row, so a message caused by an earlier code cannot satisfy the
        // search for this one.
        auto log = std::make_shared<test_support::LogRecorder>();
        platform::log::ScopedLogHandler scope(log);
        auto& left = Display();
        auto& right = Display();
        auto& dial0 = Dial("Dial0");
        auto& lock = Lock(c.code, {&left, &right}, {&WheelOf(dial0)});
        StepSeconds(0.5f, 0.05f);
        EXPECT_FALSE(LockOf(lock).IsInitialized()) << c.code;
        EXPECT_EQ(left.GetState(), 0) << c.code;
        bool found = false;
        for (const auto& entry : log->entries) {
            found = found || (entry.message.find(c.logged) != std::string::npos &&
                              entry.message.find("/Lock/Lock_state0") != std::string::npos);
        }
        EXPECT_TRUE(found) << c.code;
        // Two taps bring the dial to 2, the first number of each of these codes. A working lock
        // would now move the dial on, an inert one leaves it in state 0.
        Turn(dial0, 2);
        EXPECT_EQ(dial0.GetCurrentStateIndex(), 0) << c.code;
        EXPECT_TRUE(goals->empty());
    }
}

}  // namespace
}  // namespace states_test
