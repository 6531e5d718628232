/*
 * Checks single tweens through their handle, from easing, loops and delays to killing, seeking,
 * time scales and bad arguments. Typically a test makes a tween on a fresh object, steps the host
 * in frames of 0.25 s and compares the position with the value worked out for that time. Callbacks
 * write into the fixture's journal, which shows their order and number together. Frames move the
 * object, and so do calls such as From, Goto, Complete, Rewind and Restart, which act at once.
 */
#include "TweenTestSupport.h"

#include "platform/engine/host/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace platform::tween;
using platform::engine::Color;
using platform::engine::Time;
using platform::engine::Vector2;
using platform::engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tween_test::TweenTest;

namespace {

class TweenBasicsTest : public TweenTest {};

// OutQuad is 1 - (1 - p)^2: after one of four frames x is 10 * (1 - 0.75^2) = 4.375. The fifth
// frame shows that the value holds after the kill.
TEST_F(TweenBasicsTest, DefaultEaseIsOutQuadAndANewTweenFirstMovesInTheNextFrame) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 10.0f, 1.0f);
    EXPECT_EQ(manager().defaultEase(), Ease::OutQuad);
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    // 10 * OutQuad(k / 4)
    EXPECT_THAT(TrackX(t, 5), ElementsAre(4.375f, 7.5f, 9.375f, 10.0f, 10.0f));
    EXPECT_FALSE(tween.IsActive());  // auto-killed when complete
}

// The default ease is taken when a tween is made, so the first keeps OutQuad although both run in
// the same frame.
TEST_F(TweenBasicsTest, TheDefaultEaseAppliesToTweensMadeAfterItChanges) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    DOMoveX(a, 10.0f, 1.0f);
    manager().SetDefaultEase(Ease::Linear);
    DOMoveX(b, 10.0f, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 4.375f);
    EXPECT_FLOAT_EQ(b.position().x, 2.5f);
}

// Half way, InQuad gives 0.5^2 = 0.25 and the custom cubic 0.5^3 = 0.125 of the 10 units.
TEST_F(TweenBasicsTest, ExplicitAndCustomEases) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    DOMoveX(a, 10.0f, 1.0f).SetEase(Ease::InQuad);
    DOMoveX(b, 10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Frames(2);
    EXPECT_FLOAT_EQ(a.position().x, 2.5f);
    EXPECT_FLOAT_EQ(b.position().x, 1.25f);
}

// Half a second is two frames, hence two updates; step, complete and kill follow the last update
// in its frame, and later frames add nothing.
TEST_F(TweenBasicsTest, CallbacksFireInOrderOncePerEvent) {
    auto& t = NewTransform();
    DOMoveX(t, 1.0f, 0.5f)
        .OnStart(Note("start"))
        .OnPlay(Note("play"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("start", "play", "update", "update", "step", "complete", "kill"));
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> xs;  // after each frame of 0.25 s (tween: 0 -> 10 over 0.5 s, linear)
    // Loop ends reached within the frames of xs: eight frames are 2 s, so an endless tween of 0.5
    // s a loop has 4.
    int steps;
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValuesAtEachFrame) {
    const LoopCase& c = GetParam();
    auto& t = NewTransform();
    int steps = 0;
    bool completed = false;
    DOMoveX(t, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { completed = true; });
    EXPECT_THAT(TrackX(t, static_cast<int>(c.xs.size())), ::testing::ElementsAreArray(c.xs));
    EXPECT_EQ(steps, c.steps);
    // Finite rows run past their last loop; an endless tween steps but never completes.
    EXPECT_EQ(completed, c.loops > 0);
}

// Finite rows have one frame more than their loops need, to show that the last value stays.
// Incremental starts each loop where the one before ended.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{"Once", 1, LoopType::Restart, {5, 10, 10}, 1},
                      // At a loop's end the next loop begins: a restart shows the start value.
                      LoopCase{"Restart", 3, LoopType::Restart, {5, 0, 5, 0, 5, 10, 10}, 3},
                      LoopCase{"Yoyo", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, 2},
                      LoopCase{"Incremental", 3, LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}, 3},
                      LoopCase{"EndlessRestart", -1, LoopType::Restart, {5, 0, 5, 0, 5, 0, 5, 0}, 4},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenBasicsTest, EndlessTweenKeepsPlayingAndCountsLoops) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // Ten whole loops add 10 units each and a quarter of the eleventh adds 2.5, which makes 102.5.
    Frames(41);  // 10.25 s
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 10);
    EXPECT_FLOAT_EQ(t.position().x, 102.5f);
    EXPECT_TRUE(std::isinf(tween.Duration()));
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.25f);
}

TEST_F(TweenBasicsTest, DelayHoldsTheStartAndItsRemainderCarriesOver) {
    auto& t = NewTransform();
    t.SetPosition({1, 0, 0});
    // The second frame leaves 0.125 s after the delay: from the start value 3, read only then, x
    // is 3 + 8 * 0.125 = 4.
    DOMoveX(t, 11.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.375f).OnStart(Note("start"));
    Frames(1);
    EXPECT_EQ(t.position().x, 1.0f);
    EXPECT_TRUE(journal.empty());
    t.SetPosition({3, 0, 0});  // the start value is read when the tween starts
    Frames(1);                 // 0.5 s: 0.125 s past the delay
    EXPECT_THAT(journal, ElementsAre("start"));
    EXPECT_FLOAT_EQ(t.position().x, 4.0f);
}

// From makes the given value the start and the object's own the end: from 10 back to 2, at 6 half
// way. The first tween ends before the second is made, as From(true) adds to the position it
// finds.
TEST_F(TweenBasicsTest, FromJumpsToTheGivenValueAndReturns) {
    auto& t = NewTransform();
    t.SetPosition({2, 0, 0});
    DOMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(t.position().x, 10.0f);  // at once
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 6.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);

    DOMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).From(true);  // from 2 + 4
    EXPECT_EQ(t.position().x, 6.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenBasicsTest, RelativeEndIsAddedToTheStart) {
    auto& t = NewTransform();
    t.SetPosition({1, 2, 0});
    DOMove(t, {3, -2, 0}, 1.0f).SetRelative();
    DOScale(t, 2.0f, 1.0f).SetRelative();
    Frames(4);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
}

// Kill leaves the object where the last frame put it, at 2.5, and runs the kill callback but not
// the complete one.
TEST_F(TweenBasicsTest, KillStopsWithoutCompletingAndTheHandleGoesQuiet) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    tween.Kill();
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 2.5f);
    EXPECT_THAT(journal, ElementsAre("kill"));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    // Every call on a dead handle does nothing.
    tween.Kill();
    tween.Complete();
    tween.Restart();
    tween.Goto(0.5f);
    tween.SetEase(Ease::InQuad).SetLoops(3).OnComplete(Note("late"));
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("kill"));
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenBasicsTest, KillCompletingRunsCompleteThenKill) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 10.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    // Kill(true) first takes the tween to its end and then kills it, and each callback still runs
    // just once.
    tween.Kill(true);
    EXPECT_EQ(t.position().x, 10.0f);
    EXPECT_THAT(journal, ElementsAre("complete", "kill"));
}

TEST_F(TweenBasicsTest, CompleteJumpsToTheEndWithOrWithoutCallbacks) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    Tween withCallbacks = DOMoveX(a, 10.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnStepComplete(Note("a.step"))
                              .OnComplete(Note("a.complete")).OnKill(Note("a.kill"));
    Tween silent = DOMoveX(b, 10.0f, 1.0f).OnComplete(Note("b.complete")).OnKill(Note("b.kill"));
    Frames(1);
    // No loop has ended after one frame, so Complete reports all three steps before the complete
    // and kill callbacks. Complete(false) leaves out the complete callback, but the tween is still
    // killed and says so.
    withCallbacks.Complete();
    silent.Complete(false);
    EXPECT_EQ(a.position().x, 10.0f);  // three yoyo loops end at the end value
    EXPECT_EQ(b.position().x, 10.0f);
    EXPECT_THAT(journal, ElementsAre("a.step", "a.step", "a.step", "a.complete", "a.kill", "b.kill"));
}

TEST_F(TweenBasicsTest, WithoutAutoKillACompletedTweenCanRestartAndRewind) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnStart(Note("start"));
    Frames(3);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(TotalPlayingTweens(), 0);
    tween.Restart();
    EXPECT_EQ(t.position().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 5.0f);
    // Rewind leaves the tween paused at its start, where Restart plays on; so only Restart brings
    // a second start callback.
    tween.Rewind();
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(1);
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_THAT(journal, ElementsAre("start", "start"));
}

// One frame of the 2 s tween gives 10 * 0.125 = 1.25, and the paused frames add nothing. At scale
// 2 the next frame counts 0.5 s, so 0.75 s are played and x is 3.75. Goto pauses unless its second
// argument is true.
TEST_F(TweenBasicsTest, PausePlayGotoAndTimeScale) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 10.0f, 2.0f).SetEase(Ease::Linear).OnPlay(Note("play"));
    Frames(1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 1.25f);
    tween.Play();
    tween.SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t.position().x, 3.75f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.75f);
    tween.Goto(1.5f);
    EXPECT_FLOAT_EQ(t.position().x, 7.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(t.position().x, 2.5f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_THAT(journal, ElementsAre("play", "play"));
    tween.Goto(2.0f);
    EXPECT_EQ(t.position().x, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenBasicsTest, EngineTimeScaleAppliesUnlessIgnored) {
    auto& scaled = NewTransform("scaled");
    auto& real = NewTransform("real");
    manager().SetDefaultEase(Ease::Linear);
    DOMoveX(scaled, 10.0f, 1.0f);
    DOMoveX(real, 10.0f, 1.0f).SetUpdate(true);
    int realCalls = 0;
    int scaledCalls = 0;
    // DelayedCall ignores the engine's time scale unless its third argument is false: at scale 0.5
    // the first call is due after two frames and the second after four.
    Tween::DelayedCall(0.5f, [&] { ++realCalls; });
    Tween::DelayedCall(0.5f, [&] { ++scaledCalls; }, false);
    Time::SetTimeScale(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled.position().x, 2.5f);
    EXPECT_FLOAT_EQ(real.position().x, 5.0f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Frames(2);
    EXPECT_EQ(scaledCalls, 1);
    // The manager's own scale multiplies both.
    manager().SetTimeScale(2.0f);
    // 0.25 s * 0.5 * 2 is a full 0.25 s for the scaled tween, which goes from 5 to 7.5.
    Frames(1);
    EXPECT_FLOAT_EQ(scaled.position().x, 7.5f);
    EXPECT_EQ(real.position().x, 10.0f);
    EXPECT_THROW(manager().SetTimeScale(-1.0f), std::invalid_argument);
}

// The tweens write to these locals by reference, so they have to end inside the test; the longest
// take four frames. The virtual tween calls its setter once in each of its two.
TEST_F(TweenBasicsTest, ValueTweensThroughGetterAndSetter) {
    manager().SetDefaultEase(Ease::Linear);
    int coins = 10;
    float volume = 1.0f;
    Vector2 offset{0, 0};
    Color tint = Color::white();
    std::vector<float> virtualValues;
    Tween::To([&] { return coins; }, [&](int v) { coins = v; }, 0, 1.0f);
    Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f);
    Tween::To([&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2(4, 8), 1.0f);
    Tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 1.0f);
    Tween::VirtualFloat(1.0f, 0.0f, 0.5f, [&](float v) { virtualValues.push_back(v); });
    Frames(1);
    EXPECT_EQ(coins, 8);  // 7.5 rounds away from zero
    EXPECT_FLOAT_EQ(volume, 0.75f);
    EXPECT_EQ(offset, Vector2(1, 2));
    EXPECT_EQ(tint, Color(0.75f, 0.75f, 0.75f, 0.75f));
    Frames(3);
    EXPECT_EQ(coins, 0);
    EXPECT_THAT(virtualValues, ElementsAre(0.5f, 0.0f));
}

TEST_F(TweenBasicsTest, QueriesReportTimeAndLoops) {
    auto& t = NewTransform();
    Tween tween = DOMoveX(t, 1.0f, 1.0f).SetLoops(2).SetDelay(0.5f).SetId("intro");
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 1.0f);
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
    EXPECT_EQ(tween.Loops(), 2);
    EXPECT_EQ(tween.id(), TweenId("intro"));
    Frames(8);  // 2 s: 1.5 s played
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.5f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.75f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(false), 0.5f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
}

TEST_F(TweenBasicsTest, BadArgumentsAreClearErrors) {
    auto& t = NewTransform();
    EXPECT_THROW(DOMoveX(t, 1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(DOMoveX(t, 1.0f, std::nanf("")), std::invalid_argument);
    Tween tween = DOMoveX(t, 1.0f, 1.0f);
    EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
    EXPECT_THROW(tween.SetDelay(-0.1f), std::invalid_argument);
    EXPECT_THROW(tween.SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(tween.Goto(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(Tween::DelayedCall(-1.0f, [] {}), std::invalid_argument);
    // From and SetRelative are allowed only until the tween starts, so one frame has to pass to
    // make them throw. The punch below refuses From even before it starts.
    Frames(1);
    EXPECT_THROW(tween.From(), std::logic_error);
    EXPECT_THROW(tween.SetRelative(), std::logic_error);
    EXPECT_THROW(DOPunchScale(t, {1, 1, 1}, 1.0f).From(), std::logic_error);
}

// Both updates run and the tween still ends at 10. Each throw leaves one message with the
// exception's text and the tween's id.
TEST_F(TweenBasicsTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    auto& t = NewTransform();
    int updates = 0;
    DOMoveX(t, 10.0f, 0.5f).SetId("boom").OnUpdate([&] {
        ++updates;
        throw std::runtime_error("update failed");
    });
    Frames(3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(t.position().x, 10.0f);
    ASSERT_EQ(log->messages.size(), 2u);
    EXPECT_THAT(log->messages[0], HasSubstr("update failed"));
    EXPECT_THAT(log->messages[0], HasSubstr("Tween 'boom'"));
}

}  // namespace
