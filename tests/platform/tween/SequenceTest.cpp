/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them:
 * places and lengths, loops, nesting, completing early, and the errors for wrong building. Frames
 * are a quarter of a second, and NoteFrame writes a callback's name with the frame it fired in, so
 * "mid@3" means 0.75 s. Building comes first: once a sequence has started or been put inside
 * another, its timeline is fixed. After that, the tweens inside it are driven by the sequence
 * alone.
 */
#include "TweenTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::tween;
using platform::engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tween_test::TweenTest;

namespace {

class SequenceTest : public TweenTest {
protected:
    // With Linear the expected values follow from time alone.
    void SetUp() override { manager().SetDefaultEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinIntervalInsertAndCallbacksRunOnOneTimeline) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    Sequence s = Tween::Sequence()
                     .AppendCallback(NoteFrame("begin"))
                     .Append(DOMoveX(a, 10.0f, 1.0f))  // [0, 1]
                     .Join(DOMoveX(b, 4.0f, 0.5f))     // [0, 0.5]
                     .AppendInterval(0.5f)             // to 1.5
                     .Append(DOMoveX(a, 0.0f, 0.5f))   // [1.5, 2]
                     .InsertCallback(0.75f, NoteFrame("mid"))
                     .AppendCallback(NoteFrame("end"))
                     .OnComplete(NoteFrame("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    std::vector<std::pair<float, float>> xs;
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        xs.emplace_back(a.position().x, b.position().x);
    }
    using P = std::pair<float, float>;
    // One pair per frame. The second move of a starts from the 10 reached by the first and is
    // half-way back at 1.75 s, the seventh frame. The ninth frame shows that nothing moves after
    // the end.
    EXPECT_THAT(xs, ElementsAre(P{2.5f, 2}, P{5, 4}, P{7.5f, 4}, P{10, 4}, P{10, 4}, P{10, 4}, P{5, 4}, P{0, 4},
                                P{0, 4}));
    EXPECT_THAT(journal, ElementsAre("begin@1", "mid@3", "end@8", "complete@8"));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependPushesEverythingLater) {
    auto& t = NewTransform();
    // Things put in front shift what is already there by their own length. The interval ends up at
    // 0 to 0.25, the y move at 0.25 to 0.75 and the x move at 0.75 to 1.75; the callback takes no
    // time.
    Tween::Sequence()
        .Append(DOMoveX(t, 10.0f, 1.0f))
        .Prepend(DOMoveY(t, 5.0f, 0.5f))
        .PrependInterval(0.25f)
        .PrependCallback(NoteFrame("first"));
    Frames(1);  // 0.25: the interval
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(t.position(), Vector3(0, 2.5f, 0));
    Frames(2);  // 1.0: y done at 0.75, x from 0.75
    EXPECT_EQ(t.position(), Vector3(2.5f, 5, 0));
    EXPECT_THAT(journal, ElementsAre("first@1"));
}

TEST_F(SequenceTest, ANestedTweensDelayIsItsPlace) {
    auto& t = NewTransform();
    // The delay counts towards the length: 0.25 + 0.5 = 0.75.
    Sequence s = Tween::Sequence().Append(DOMoveX(t, 1.0f, 0.5f).SetDelay(0.25f)).Join(DOMoveY(t, 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Frames(1);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));  // the join starts with the delayed tween, at 0.25
    Frames(1);
    EXPECT_EQ(t.position(), Vector3(0.5f, 1, 0));
}

// A loop type with the journal it should produce. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct PassCase {
    const char* name;
    LoopType type;
    std::vector<std::string> journal;
};

class SequencePassTest : public TweenTest, public ::testing::WithParamInterface<PassCase> {};

// Two loops of 1 s end in frames 4 and 8. The callbacks at 0 and 1 sit on the very border between
// loops, where one could easily be missed or fired twice.
TEST_P(SequencePassTest, CallbacksFireOncePerPassInTimeOrder) {
    Tween::Sequence()
        .AppendCallback(NoteFrame("0"))
        .AppendInterval(0.5f)
        .AppendCallback(NoteFrame("0.5"))
        .AppendInterval(0.5f)
        .AppendCallback(NoteFrame("1"))
        .SetLoops(2, GetParam().type)
        .OnStepComplete(NoteFrame("step"))
        .OnComplete(NoteFrame("complete"));
    // Two frames more than needed, to show that nothing fires after the end.
    Frames(10);
    EXPECT_THAT(journal, ::testing::ElementsAreArray(GetParam().journal));
}

INSTANTIATE_TEST_SUITE_P(
    Loops, SequencePassTest,
    ::testing::Values(
        // At the loop's end the next loop begins in the same frame; the step is reported after the move.
        PassCase{"Restart", LoopType::Restart,
                 {"0@1", "0.5@2", "1@4", "0@4", "step@4", "0.5@6", "1@8", "step@8", "complete@8"}},
        // Backwards the end is not passed again, the start is reached last.
        PassCase{"Yoyo", LoopType::Yoyo, {"0@1", "0.5@2", "1@4", "step@4", "0.5@6", "0@8", "step@8", "complete@8"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, StartValuesAreReadWhenReachedAndARestartLoopRewindsThem) {
    auto& t = NewTransform();
    t.SetPosition({0, 1, 0});
    // The second tween has to take 1.5 as its start when it is reached. Had it been read while
    // building, it would run from 1 to 1 and the third value would be 1. The fifth value shows the
    // next loop climbing from 1 again.
    Tween::Sequence().Append(DOMoveY(t, 1.5f, 0.5f)).Append(DOMoveY(t, 1.0f, 0.5f)).SetLoops(2);
    std::vector<float> ys;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        ys.push_back(t.position().y);
    }
    EXPECT_THAT(ys, ElementsAre(1.25f, 1.5f, 1.25f, 1.0f, 1.25f));
}

TEST_F(SequenceTest, IncrementalLoopsAddTheChildrensChange) {
    auto& t = NewTransform();
    Tween::Sequence().Append(DOMoveX(t, 1.0f, 0.5f)).SetLoops(3, LoopType::Incremental);
    Frames(3);
    // Every loop adds the change of 1 on top of the last. Three frames are one and a half loops,
    // which gives 1.5.
    EXPECT_FLOAT_EQ(t.position().x, 1.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(t.position().x, 3.0f);
}

TEST_F(SequenceTest, NestedSequencesAndTheSequenceEase) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    // One second long and placed at 0.5, so it runs from 0.5 to 1.5 s. At 0.75 s, a quarter of it,
    // a stands at 1.
    Sequence inner = Tween::Sequence().Append(DOMoveX(a, 4.0f, 1.0f)).AppendCallback(NoteFrame("inner"));
    Tween::Sequence().AppendInterval(0.5f).Append(inner).AppendCallback(NoteFrame("outer"));
    Tween::Sequence().Append(DOMoveX(b, 10.0f, 1.0f)).SetEase(Ease::InQuad);
    Frames(2);
    EXPECT_EQ(a.position().x, 0.0f);
    EXPECT_FLOAT_EQ(b.position().x, 2.5f);  // the timeline is at InQuad(0.5) = 0.25
    Frames(1);
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
    Frames(3);
    EXPECT_EQ(a.position().x, 4.0f);
    // Both callbacks fall on 1.5 s, the sixth frame; the inner sequence finishes its own before
    // the outer one goes on.
    EXPECT_THAT(journal, ElementsAre("inner@6", "outer@6"));
}

TEST_F(SequenceTest, NestedTweenCallbacksFireAsTheTimelinePlaysThem) {
    auto& t = NewTransform();
    Sequence s = Tween::Sequence()
                     .Append(DOMoveX(t, 1.0f, 0.5f).OnStart(NoteFrame("a.start")).OnComplete(NoteFrame("a.complete")))
                     .Append(DOMoveX(t, 2.0f, 0.5f).OnStart(NoteFrame("b.start")).OnKill(NoteFrame("b.kill")))
                     .OnKill(NoteFrame("s.kill"));
    Frames(3);
    s.Kill();
    // At 0.5 s one tween completes and the next starts in the same frame, in that order. On a kill
    // the sequence reports before the tweens inside it.
    EXPECT_THAT(journal, ElementsAre("a.start@1", "a.complete@2", "b.start@2", "s.kill@3", "b.kill@3"));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesInItsFirstFrame) {
    Tween::Sequence().OnStart(NoteFrame("start")).OnComplete(NoteFrame("complete")).OnKill(NoteFrame("kill"));
    Tween::Sequence().AppendCallback(NoteFrame("only"));
    Frames(2);
    // With no length at all, start, complete and kill come in one frame, and a lone callback at 0
    // still fires. The second frame adds nothing.
    EXPECT_THAT(journal, ElementsAre("start@1", "complete@1", "kill@1", "only@1"));
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftWithOrWithoutCallbacks) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    auto build = [this](platform::engine::Transform& t, const std::string& name) {
        return Tween::Sequence()
            .Append(DOMoveX(t, 10.0f, 1.0f))
            .AppendCallback(Note(name + ".cb"))
            .Append(DOMoveX(t, 20.0f, 1.0f).OnComplete(Note(name + ".child")))
            .OnComplete(Note(name + ".complete"));
    };
    Sequence withCallbacks = build(a, "a");
    Sequence silent = build(b, "b");
    Frames(1);
    // Jumping to the end plays what was skipped in timeline order: the callback at 1 s, the second
    // tween's completion, then the sequence's own.
    withCallbacks.Complete();
    // With false the values still reach their end, but the callbacks of the sequence and of its
    // tweens stay silent.
    silent.Complete(false);
    EXPECT_EQ(a.position().x, 20.0f);
    EXPECT_EQ(b.position().x, 20.0f);
    EXPECT_THAT(journal, ElementsAre("a.cb", "a.child", "a.complete"));
}

TEST_F(SequenceTest, CompletingAnEndlessSequenceEndsItsCurrentLoop) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    Sequence pulse = Tween::Sequence().Append(DOMoveX(a, 1.0f, 1.0f)).SetLoops(-1).OnComplete(Note("pulse"));
    Sequence blink = Tween::Sequence().Append(DOMoveX(b, 1.0f, 0.5f)).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("blink"));
    // At 0.75 s both are part of the way through a loop. There is no last loop to jump to, so the
    // running one is finished: forwards to 1 for pulse, backwards to 0 for blink.
    Frames(3);  // pulse in loop 0; blink on its way back
    // Kill with true completes first, so the completion is still reported.
    pulse.Kill(true);
    blink.Complete();
    EXPECT_EQ(a.position().x, 1.0f);
    EXPECT_EQ(b.position().x, 0.0f);
    EXPECT_THAT(journal, ElementsAre("pulse", "blink"));
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, BuildingMistakesAreClearErrors) {
    auto& t = NewTransform();
    Sequence s = Tween::Sequence();
    Tween move = DOMoveX(t, 1.0f, 1.0f);
    s.Append(move);
    // Bad arguments give invalid_argument: a tween already placed, the sequence itself, an empty
    // handle, an endless tween, or a negative time.
    EXPECT_THROW(s.Append(move), std::invalid_argument);
    EXPECT_THROW(s.Append(s), std::invalid_argument);
    EXPECT_THROW(s.Append(Tween()), std::invalid_argument);
    EXPECT_THROW(s.Append(DOMoveY(t, 1.0f, 1.0f).SetLoops(-1)), std::invalid_argument);
    EXPECT_THROW(s.Insert(-1.0f, DOMoveY(t, 1.0f, 1.0f)), std::invalid_argument);
    EXPECT_THROW(s.AppendInterval(-0.5f), std::invalid_argument);
    // Changes that come too late give logic_error: loops and delay decide a tween's length and
    // place, which were settled when it was appended.
    EXPECT_THROW(move.SetLoops(2), std::logic_error);
    EXPECT_THROW(move.SetDelay(1.0f), std::logic_error);
    Sequence outer = Tween::Sequence().Append(s);
    EXPECT_THROW(s.Append(DOMoveY(t, 1.0f, 1.0f)), std::logic_error);  // nested: its timeline is fixed

    Tween started = DOMoveY(t, 1.0f, 1.0f);
    Sequence late = Tween::Sequence().AppendInterval(1.0f);
    // One frame is enough to count as started: the tween can no longer be placed, nor the sequence
    // extended.
    Frames(1);
    EXPECT_THROW(Tween::Sequence().Append(started), std::logic_error);
    EXPECT_THROW(late.AppendCallback([] {}), std::logic_error);
}

TEST_F(SequenceTest, ANestedTweenIsControlledOnlyThroughItsSequence) {
    auto& t = NewTransform();
    Tween move = DOMoveX(t, 1.0f, 1.0f);
    Sequence s = Tween::Sequence().Append(move);
    // Ignored with a logged message instead of an exception; the tween goes on and is half-way
    // after two frames.
    move.Kill();
    move.Pause();
    EXPECT_TRUE(move.IsActive());
    EXPECT_THAT(log->messages, ElementsAre(HasSubstr("Kill: a tween inside a sequence"),
                                           HasSubstr("Pause: a tween inside a sequence")));
    Frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
    // Ending the sequence is what ends the tween inside it.
    s.Kill();
    EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceTest, ATweenOfferedToADeadSequenceIsKilled) {
    auto& t = NewTransform();
    Sequence s = Tween::Sequence();
    s.Kill();
    Tween move = DOMoveX(t, 1.0f, 1.0f);
    s.Append(move);
    // Left alone, the tween would play by itself, outside any timeline. It is killed instead, and
    // t does not move.
    EXPECT_FALSE(move.IsActive());
    Frames(1);
    EXPECT_EQ(t.position().x, 0.0f);
}

}  // namespace
