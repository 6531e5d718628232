/*
 * Checks when tweens end and what their handles may still do: when a target object, a component or
 * the whole host is destroyed, when tweens are killed or made during a pass, and when the core of
 * an ended tween is reused. Tests start tweens, step quarter-second frames, and read three things:
 * the values written, the handles' IsActive, and the journal, where callbacks made by Note leave
 * their names in the order they fired. Destroy takes effect at the end of the next frame, while
 * DestroyImmediate ends the tweens before it returns.
 */
#include "TweenTestSupport.h"

#include "platform/engine/host/Host.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform::tween;
using platform::engine::Host;
using platform::engine::Object;
using platform::engine::SceneObject;
using platform::engine::SpriteRenderer;
using platform::engine::Vector3;
using ::testing::ElementsAre;
using tween_test::TweenTest;

namespace {

class LifetimeTest : public TweenTest {
protected:
    // Linear makes places easy to work out: a one-second tween covers a quarter of its way in each
    // frame.
    void SetUp() override { manager().SetDefaultEase(Ease::Linear); }
};

TEST_F(LifetimeTest, DestroyingTheTargetKillsItsTweens) {
    SceneObject& object = SceneObject::Create("doomed");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    Tween move = DOMoveX(object.transform(), 10.0f, 1.0f).OnKill(Note("move.kill")).OnComplete(Note("move.complete"));
    Tween fade = DOFade(sprite, 0.0f, 1.0f).OnKill(Note("fade.kill"));
    SceneObject& other = SceneObject::Create("other");
    Tween survivor = DOMoveX(other.transform(), 10.0f, 2.0f);
    Frames(1);
    Object::Destroy(&object);  // at the end of the next frame
    Frames(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Both the transform's tween and the component's tween end, in the order they were made, and a
    // kill of this kind reports no completion.
    EXPECT_THAT(journal, ElementsAre("move.kill", "fade.kill"));
    EXPECT_TRUE(survivor.IsActive());
    // Four frames are 1 s of the 2 s tween, so it is half-way to 10: the other object's end did
    // not disturb it.
    EXPECT_FLOAT_EQ(other.transform().position().x, 5.0f);
}

TEST_F(LifetimeTest, ASequenceStopsWhenAnyOfItsTweensLosesItsObject) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    Sequence s = Tween::Sequence()
                     .Append(DOMoveX(a.transform(), 1.0f, 1.0f))
                     .Append(DOMoveX(b.transform(), 1.0f, 1.0f))
                     .OnKill(Note("kill"))
                     .OnComplete(Note("complete"));
    // At 0.5 s the first tween is half done and b's, due at 1 s, has not begun.
    Frames(2);
    Object::DestroyImmediate(&b);  // not reached yet, still ends the sequence
    EXPECT_FALSE(s.IsActive());
    Frames(6);
    // The six later frames did not move a any further: the sequence stopped as a whole.
    EXPECT_FLOAT_EQ(a.transform().position().x, 0.5f);
    EXPECT_THAT(journal, ElementsAre("kill"));
}

TEST_F(LifetimeTest, AComponentTargetDestroyedAloneStopsItsTweenBeforeItIsTouchedAgain) {
    SceneObject& object = SceneObject::Create("object");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    Tween fade = DOFade(sprite, 0.0f, 1.0f).OnKill(Note("kill"));
    // Only the component goes; the object that carried it lives on.
    Object::Destroy(&sprite);
    Frames(1);  // moves once, then the sprite is freed at the end of the frame
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_THAT(journal, ElementsAre("kill"));
}

TEST_F(LifetimeTest, SetTargetBindsAValueTweenToAnObject) {
    SceneObject& object = SceneObject::Create("camera");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    SpriteRenderer* s = &sprite;
    // The getter and setter are plain functions holding a raw pointer, so nothing in them ties the
    // tween to the object. SetTarget does that; without it the setter would write to a freed
    // sprite after the destroy. The size starts at 1, so after a quarter it is 1 + 0.25 * 4 = 2.
    Tween size = Tween::To([s] { return s->size().x; }, [s](float v) { s->SetSize({v, v}); }, 5.0f, 1.0f)
                     .SetTarget(object);
    Frames(1);
    EXPECT_FLOAT_EQ(sprite.size().x, 2.0f);
    EXPECT_TRUE(IsTweening(object));
    Object::DestroyImmediate(&object);
    EXPECT_FALSE(size.IsActive());
    Frames(2);
}

TEST_F(LifetimeTest, DestroyingTheTargetInsideItsOwnCallback) {
    SceneObject& object = SceneObject::Create("object");
    SceneObject* doomed = &object;
    int updates = 0;
    DOMoveX(object.transform(), 1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        // The object dies while the pass is still working on its tween. The two frames after that
        // must bring neither another update nor a second kill.
        Object::DestroyImmediate(doomed);
    }).OnKill(Note("kill"));
    Frames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(journal, ElementsAre("kill"));
}

TEST_F(LifetimeTest, TargetAndIdLookups) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    struct Record {
        float value = 0;
    } record;
    Tween aMove = DOMoveX(a.transform(), 1.0f, 1.0f).SetId(7);
    Tween aScale = DOScale(a.transform(), 2.0f, 1.0f).SetId("pulse");
    Tween bMove = DOMoveX(b.transform(), 1.0f, 1.0f).SetId("pulse");
    Tween value = Tween::To([&] { return record.value; }, [&](float v) { record.value = v; }, 1.0f, 1.0f)
                      .SetTarget(&record);
    // This tween moves b too, but from inside a sequence, so lookups by target do not find it.
    Sequence s = Tween::Sequence().Append(DOMoveY(b.transform(), 1.0f, 1.0f));

    // A transform and its object are one target; a sequence is not found by its children's target.
    EXPECT_TRUE(IsTweening(a));
    EXPECT_TRUE(IsTweening(a.transform()));
    EXPECT_TRUE(IsTweening(&record));
    // Four free tweens and the sequence; the tween inside it is not counted.
    EXPECT_EQ(TotalPlayingTweens(), 5);
    EXPECT_EQ(Pause(b), 1);
    EXPECT_TRUE(IsTweening(b));
    // The second argument asks for playing tweens only, and b's one free tween is paused.
    EXPECT_FALSE(IsTweening(b, true));
    EXPECT_EQ(Play("pulse"), 1);  // only bMove was paused
    EXPECT_TRUE(IsTweening(b, true));

    // Both tweens with this id count here, since both still have something left to do.
    EXPECT_EQ(Complete("pulse"), 2);
    EXPECT_EQ(a.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(b.transform().position().x, 1.0f);
    EXPECT_EQ(Kill(7), 1);
    EXPECT_FALSE(aMove.IsActive());
    // The scale tween ended when it was completed and the move was killed by its number, so
    // nothing is left on a.
    EXPECT_FALSE(IsTweening(a));
    // With true the tween is completed before it goes, which is why the record reads 1.
    EXPECT_EQ(Kill(&record, true), 1);
    EXPECT_EQ(record.value, 1.0f);
    EXPECT_EQ(Kill(a), 0);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(KillAll(), 1);
    EXPECT_EQ(TotalPlayingTweens(), 0);
}

TEST_F(LifetimeTest, TweensMadeInsideAPassFirstMoveInTheNextFrame) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    // The first tween lasts exactly one frame, so its callback makes the second in the middle of
    // the pass. The new one must wait: b stays at 0 until the next frame gives it its first
    // quarter.
    DOMoveX(a, 1.0f, 0.25f).OnComplete([&] { DOMoveX(b, 1.0f, 1.0f); });
    Frames(1);
    EXPECT_EQ(b.position().x, 0.0f);
    EXPECT_EQ(manager().TotalActiveTweens(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(b.position().x, 0.25f);
}

TEST_F(LifetimeTest, KillingOthersAndItselfDuringThePass) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    auto& c = NewTransform("c");
    // Declared empty and filled in afterwards, because the lambda below holds it by reference. The
    // killer is made first and so has its turn first in the pass.
    Tween later;
    Tween killer = DOMoveX(a, 1.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    later = DOMoveX(b, 1.0f, 1.0f).OnKill(Note("later.kill"));
    Tween self;
    self = DOMoveX(c, 1.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete(Note("self.complete"));
    Frames(2);
    EXPECT_EQ(b.position().x, 0.0f);  // killed before its turn in the first pass
    // It moved once and then killed itself from its own update, without reporting a completion.
    EXPECT_FLOAT_EQ(c.position().x, 0.25f);
    EXPECT_THAT(journal, ElementsAre("later.kill"));
    EXPECT_TRUE(killer.IsActive());

    // Kills everything from within the pass, including itself and the tween made after it.
    DOMoveX(b, 2.0f, 1.0f).OnUpdate([] { KillAll(); });
    DOMoveX(c, 2.0f, 1.0f);
    Frames(1);
    EXPECT_EQ(manager().TotalActiveTweens(), 0);
}

TEST_F(LifetimeTest, RestartFromItsOwnCompletionLoopsTheTween) {
    auto& t = NewTransform();
    int completions = 0;
    Sequence s;
    // The callback needs the handle before the assignment is done, so it captures s by reference.
    s = Tween::Sequence().Append(DOMoveX(t, 1.0f, 0.5f)).OnComplete([&] {
        ++completions;
        s.Restart();
    });
    Frames(5);
    // A run takes two frames, so completions fall in frames 2 and 4. Frame 5 is half-way through
    // the third run: the restart wins over the ending that would normally follow a completion.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
}

// Ended tweens' cores serve later tweens: a handle of the old tween must not
// reach the new one, nor a handle of a tween inside an ended sequence.
TEST_F(LifetimeTest, AHandleOfAnEndedTweenNeverActsOnTheTweenThatReusesItsCore) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    Tween old = DOMoveX(a, 1.0f, 1.0f);
    Tween child = DOMoveX(a, 2.0f, 1.0f);
    Sequence sequence = Tween::Sequence().Append(child);
    old.Kill();
    sequence.Kill();
    Frames(1);  // the pass drops them
    std::vector<Tween> fresh;
    // Three new tweens, as many as the cores given back by old, child and the sequence, so that
    // they can take those over.
    for (int i = 0; i < 3; ++i) fresh.push_back(DOMoveX(b, 4.0f, 1.0f).SetId("fresh"));
    for (TweenRef* stale : std::initializer_list<TweenRef*>{&old, &child, &sequence}) {
        EXPECT_FALSE(stale->IsActive());
        stale->Kill();
        stale->Complete();
        stale->Goto(0.5f, true);
        for (const Tween& tween : fresh) EXPECT_FALSE(*stale == tween);
    }
    EXPECT_THROW(Tween::Sequence().Append(old), std::invalid_argument);
    // Setters on a stale handle do nothing and do not throw, whereas appending one to a sequence
    // does throw.
    old.SetEase(Ease::InBack).OnComplete(Note("stale.complete")).SetLoops(3);
    for (const Tween& tween : fresh) {
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(tween.Loops(), 1);
        EXPECT_EQ(tween.Elapsed(), 0.0f);
    }
    Frames(4);
    EXPECT_FLOAT_EQ(b.position().x, 4.0f);
    // The old tweens were killed before their first frame, so a never moved.
    EXPECT_EQ(a.position().x, 0.0f);
    EXPECT_TRUE(journal.empty());
}

// One destroy hook per object, kept while it lives: it ends only the tweens
// still bound to the object when it goes, in the order they were bound.
TEST_F(LifetimeTest, AnObjectTweenedAgainAndRetargetedTweensEndWithTheRightObject) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    for (int i = 0; i < 3; ++i) {
        // Each round lasts one frame, so three tweens have been bound to a and have ended before
        // the part that is checked.
        DOMoveX(a.transform(), 1.0f, 0.25f).OnKill(Note("ended"));
        Frames(1);
    }
    journal.clear();
    Tween moved = DOMoveY(a.transform(), 1.0f, 1.0f).OnKill(Note("moved.kill"));
    Tween value = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(a).OnKill(Note("value.kill"));
    // Moved from a to b, so it has to outlast a and end with b.
    value.SetTarget(b);
    Tween second = DOScale(a.transform(), 2.0f, 1.0f).OnKill(Note("second.kill"));
    Object::DestroyImmediate(&a);
    EXPECT_THAT(journal, ElementsAre("moved.kill", "second.kill"));
    EXPECT_TRUE(value.IsActive());
    Object::DestroyImmediate(&b);
    EXPECT_THAT(journal, ElementsAre("moved.kill", "second.kill", "value.kill"));
    Frames(1);
}

// A core is reset when its tween ends; the captures of its callbacks die
// then, and may make or kill tweens from their destructors.
TEST_F(LifetimeTest, ACaptureThatMakesATweenWhenItDiesWithItsEndedTween) {
    auto& a = NewTransform("a");
    auto& b = NewTransform("b");
    struct Farewell {
        explicit Farewell(Transform& next) : next(next) {}
        ~Farewell() {
            // Runs while the ended tween is being cleaned up, and both kills and makes tweens
            // there. KillAll comes first, so the new tween is the single one left.
            KillAll();
            DOMoveX(next, 1.0f, 0.5f);
        }
        Transform& next;
    };
    auto farewell = std::make_shared<Farewell>(b);
    DOMoveX(a, 1.0f, 0.25f).OnComplete([farewell] {});
    // The callback's copy is now the last owner, so the destructor runs when that callback is
    // freed.
    farewell.reset();
    Frames(1);  // completes; the core's reset frees the capture
    EXPECT_EQ(manager().TotalActiveTweens(), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(b.position().x, 1.0f);
}

TEST_F(LifetimeTest, TweensOfAHostEndWithIt) {
    // The newest host becomes the current one: objects and tweens made from here on belong to it.
    auto extra = std::make_unique<Host>();
    SceneObject& object = SceneObject::Create("on the extra host");
    Tween move = DOMoveX(object.transform(), 1.0f, 1.0f).OnKill(Note("kill"));
    // Has no object to be bound to, so it can end only with the host.
    Sequence free = Tween::Sequence().AppendInterval(1.0f);
    TweenManager::Current().SetDefaultEase(Ease::InBack);
    EXPECT_NE(&TweenManager::Current(), &manager());
    extra.reset();
    EXPECT_THAT(journal, ElementsAre("kill"));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(free.IsActive());
    EXPECT_EQ(&TweenManager::Current(), &manager());
    // The ease set on the extra host's manager did not reach this one.
    EXPECT_EQ(manager().defaultEase(), Ease::Linear);
    Frames(1);
}

}  // namespace
