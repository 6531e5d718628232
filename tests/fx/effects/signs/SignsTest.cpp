// The cancel signs, arrows and hammer icons of the map through frames:
// their lengths, pools, the one-per-frame removal of expired signs and their
// fade, and the hammer strike with its callback.

#include "fx/CancelTaskSignal.h"
#include "fx/effects/signs/FXArrowInstaller.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "fx/effects/signs/FXCancelTaskInstaller.h"
#include "fx/effects/signs/FXCancelTaskManager.h"
#include "fx/effects/signs/FXHammerManager.h"
#include "fx/effects/signs/FXHammerManagerInstaller.h"
#include "level/interactables/providers/IHammerBonusProvider.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Quaternion.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/StubWorker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Plays the cancel signs, arrows and hammers of the map frame by frame, with their real managers
// and pools and stub workers and targets. A cancel sign starts from a signal on the bus, while
// arrows and hammers are asked for directly. Leaving a manager and returning to the pool are
// separate moments: a sign is no longer found once it expires, yet stays active in its pool until
// its fade ends. The tests therefore check the manager's lookup and the pool's counts side by
// side, and step by frame lengths chosen to land just before or after a limit.
class Worker final : public test_support::StubWorker {
public:
    explicit Worker(Vector3 at) : _object(SceneObject::Create("Worker")) { _object.transform().SetPosition(at); }
    // The method is const but can hand out a mutable object, because the member is a reference.
    platform::engine::SceneObject& GetGameObject() const override { return _object; }

private:
    SceneObject& _object;
};

// A bonus target reduced to a position. Its bonus methods do nothing, so a finished strike shows
// up through the callback alone.
class Target final : public level::IHammerBonusProvider {
public:
    explicit Target(Vector3 at) : at(at) {}
    bool IsAvailableBonus() override { return true; }
    void ApplyHammerBonus(float) override {}
    void SetApplyingBonus(bool) override {}
    Vector3 GetHammerBonusIconPosition() override { return at; }
    platform::engine::SceneObject* GetGameObject() override { return nullptr; }
    // Public so that a test can move the target while its hammer is up.
    Vector3 at;
};

class SignsTest : public fx_effects_test::EffectsWorld {
protected:
    static constexpr float kDt = 0.05f;
    static constexpr float kEighth = 0.125f;
    void SetUp() override {
        // The names become groups on the game canvas: a sign is later found under "FXCancelTasks",
        // and the arrows are looked up under "FXArrow".
        Build({"FXCancelTasks", "FXArrow", "FXHammer"}, [](platform::di::DiContainer& c) {
            c.Install<fx::FXCancelTaskInstaller>(platform::engine::Template::Load("fx/FXCancelTask"));
            c.Install<fx::FXArrowInstaller>(platform::engine::Template::Load("fx/FXArrow"));
            c.Install<fx::FXHammerManagerInstaller>(platform::engine::Template::Load("fx/FXHammer"));
        });
    }
    fx::FXCancelTaskManager& Cancels() { return container->Resolve<fx::FXCancelTaskManager>(); }
    fx::FXCancelTask::Pool& CancelPool() { return container->Resolve<fx::FXCancelTask::Pool>(); }
    fx::FXArrowManager::Pool& ArrowPool() { return container->Resolve<fx::FXArrowManager::Pool>(); }
    fx::FXHammerManager& Hammers() { return container->Resolve<fx::FXHammerManager>(); }
    fx::FXHammerManager::Pool& HammerPool() { return container->Resolve<fx::FXHammerManager::Pool>(); }
    // Goes through the bus instead of the manager, which lets a test see that a disposed manager
    // has stopped listening.
    void Cancel(Worker& worker) { container->Bus().Fire(fx::CancelTaskSignal{&worker}); }
};

// Frames of 1/8 s add up exactly: a countdown of 0.5 s is not below zero after four.
TEST_F(SignsTest, ACancelSignStandsHalfASecondOverItsWorkerThenFadesBackToThePool) {
    EXPECT_EQ(CancelPool().NumTotal(), 5);
    Worker worker({2, 3, 0});
    Cancel(worker);
    fx::FXCancelTask* sign = Cancels().GetMarker(&worker);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->transform().position(), Vector3(2, 3, 0));
    EXPECT_FLOAT_EQ(sign->GetImage()->color().a, 1);
    EXPECT_EQ(sign->transform().parent()->gameObject().name(), "FXCancelTasks");

    // 4 x 0.125 s uses up the 0.5 s exactly and the sign stays; the fifth frame takes the
    // countdown below zero.
    Step(4, kEighth);
    EXPECT_EQ(Cancels().GetMarker(&worker), sign);
    Step(1, kEighth);
    EXPECT_EQ(Cancels().GetMarker(&worker), nullptr);
    EXPECT_EQ(CancelPool().NumActive(), 1);  // fading
    // 0.25 s, enough for the 0.2 s fade.
    Step(2, kEighth);
    EXPECT_EQ(CancelPool().NumActive(), 0);
    EXPECT_FALSE(sign->gameObject().activeSelf());
}

TEST_F(SignsTest, ASecondCancelWithinHalfASecondFadesTheFirstSignAndStartsANewOne) {
    Worker worker({0, 0, 0});
    Cancel(worker);
    fx::FXCancelTask* first = Cancels().GetMarker(&worker);
    Step(2, kEighth);
    Cancel(worker);
    fx::FXCancelTask* second = Cancels().GetMarker(&worker);
    ASSERT_NE(second, first);
    // The first sign is still fading in the pool, but the manager counts one sign per worker and
    // has replaced it.
    EXPECT_EQ(Cancels().Count(), 1u);
    Step(2, kEighth);  // the first has faded out over 0.2 s; the second stands
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(Cancels().GetMarker(&worker), second);
    // The second sign has now stood for four frames of its own, 0.5 s, so its countdown did not
    // carry on from the first sign's.
    Step(2, kEighth);
    EXPECT_EQ(Cancels().GetMarker(&worker), second);
    Step(1, kEighth);
    EXPECT_EQ(Cancels().GetMarker(&worker), nullptr);
}

TEST_F(SignsTest, ARemovedSignFadesOnTheTweensDefaultEaseAndDisposalReturnsItAtOnce) {
    Worker worker({0, 0, 0});
    Cancel(worker);
    fx::FXCancelTask* sign = Cancels().GetMarker(&worker);
    Step(5, kEighth);
    ASSERT_EQ(Cancels().GetMarker(&worker), nullptr);
    EXPECT_FLOAT_EQ(sign->GetImage()->color().a, 1) << "first moves in the next frame";
    Step(1, 0.1f);  // half of 0.2 s: 1 - OutQuad(0.5)
    // OutQuad(0.5) is 1 - 0.5 x 0.5 = 0.75, which leaves an alpha of 0.25. A linear fade would
    // give 0.5 here.
    EXPECT_NEAR(sign->GetImage()->color().a, 0.25f, 1e-5f);
    EXPECT_EQ(CancelPool().NumActive(), 1);
    // Disposed in the middle of the fade: the sign must go back now, and its tween must not return
    // it again in the frames that follow.
    Cancels().Dispose();
    EXPECT_EQ(CancelPool().NumActive(), 0);
    EXPECT_FALSE(sign->gameObject().activeSelf());
    Step(3, kEighth);  // nothing is returned twice
    EXPECT_EQ(CancelPool().NumActive(), 0);
}

TEST_F(SignsTest, SignsExpiringInTheSameFrameGoOverConsecutiveFramesAndDisposalReturnsTheRest) {
    Worker a({0, 0, 0}), b({1, 0, 0}), c({2, 0, 0});
    Cancel(a);
    Cancel(b);
    Step(5, kEighth);  // both below zero in this frame: the later one goes
    EXPECT_NE(Cancels().GetMarker(&a), nullptr);
    EXPECT_EQ(Cancels().GetMarker(&b), nullptr);
    Step(1, kEighth);
    EXPECT_EQ(Cancels().GetMarker(&a), nullptr);

    // 0.5 s lets the fades of a and b finish, so the single active sign counted next is the one
    // for c.
    Step(4, kEighth);
    Cancel(c);
    // Disposal below is of the manager alone; the pool lives on in the container and can still be
    // counted.
    auto& pool = CancelPool();
    EXPECT_EQ(pool.NumActive(), 1);
    Cancels().Dispose();
    EXPECT_EQ(pool.NumActive(), 0);
    Cancel(c);  // no longer followed
    EXPECT_EQ(Cancels().Count(), 0u);
}

TEST_F(SignsTest, TwoArrowsShownApartEachHopTheirFullTimeAndGoBack) {
    Vector3 at{4, 1, 0};
    auto& manager = container->Resolve<fx::FXArrowManager>();
    manager.Show(at);
    Step(2, kDt);
    // The second arrow starts 0.1 s after the first, at the same point, so the two must not share
    // one timer.
    manager.Show(at);
    EXPECT_EQ(ArrowPool().NumActive(), 2);
    Step(10, kDt);  // 0.6 s of the first: faded in, in the air
    Step(12, kDt);  // the first's 1.2 s have passed, not the second's
    EXPECT_EQ(ArrowPool().NumActive(), 1);
    // Brings the second arrow from 1.1 s to its own 1.2 s.
    Step(2, kDt);
    EXPECT_EQ(ArrowPool().NumActive(), 0);
    // The arrows are looked up through the canvas because Show gives no handle to them. At rest
    // they are back at the shown point and transparent.
    for (auto* arrow : container->Resolve<ui::UIGameCanvas>().GetChildTransform("FXArrow")->GetComponentsInChildren<platform::ui::Image>(true)) {
        EXPECT_EQ(arrow->transform().position(), at);
        EXPECT_FLOAT_EQ(arrow->color().a, 0);
    }
}

TEST_F(SignsTest, AHammerShowsOnceStrikesAfterASwingThenIsGoneAndComesBackUnrotated) {
    Target target({1, 2, 0});
    Hammers().Show(target);
    platform::engine::SpriteRenderer* hammer = Hammers().GetHammer(target);
    ASSERT_NE(hammer, nullptr);
    Step(3, kDt);
    target.at = {9, 9, 0};
    Hammers().Show(target);  // already shown: not moved, not restarted
    EXPECT_EQ(HammerPool().NumActive(), 1);
    // 0.35 s since the first Show, and fully opaque. The position is still the first one, although
    // the target has since reported (9, 9, 0).
    Step(4, kDt);
    EXPECT_EQ(hammer->transform().position(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(hammer->color().a, 1);

    // Puts the target back where the hammer stands before the strike begins.
    target.at = {1, 2, 0};
    int applied = 0;
    Hammers().Apply(target, [&] { ++applied; });
    Step(8, kDt);  // 0.4 s: swung up to the left
    // The top of the swing is half a unit left of and one unit above the start at (1, 2), turned
    // by 45 degrees.
    EXPECT_NEAR(hammer->transform().position().x, 0.5f, 1e-3);
    EXPECT_NEAR(hammer->transform().position().y, 3.0f, 1e-3);
    EXPECT_NEAR(hammer->transform().eulerAngles().z, 45.0f, 1e-2);
    // 0.55 s into the strike, one frame before its end: the callback must not come early.
    Step(3, kDt);
    EXPECT_EQ(applied, 0);
    Step(1, kDt);  // 0.6 s
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(Hammers().IsShown(target));
    EXPECT_EQ(HammerPool().NumActive(), 0);

    Hammers().Show(target);
    // The strike turns the hammer, and that rotation must not be seen the next time one is shown.
    EXPECT_EQ(Hammers().GetHammer(target)->transform().rotation(), platform::engine::Quaternion::identity());
}

TEST_F(SignsTest, AStrikeOnAnObjectWithoutAHammerNeverCallsBackAndAHideMidStrikeLetsItEndOnce) {
    Target bare({0, 0, 0});
    int calls = 0;
    Hammers().Apply(bare, [&] { ++calls; });
    // Longer than the 0.6 s strike, so a callback that was merely late would be caught.
    StepSeconds(1.0f, kDt);
    EXPECT_EQ(calls, 0);

    Target target({0, 0, 0});
    Hammers().Show(target);
    Hammers().Apply(target, [&] { ++calls; });
    Step(4, kDt);
    Hammers().Hide(target);  // the bonus stops while the hammer swings
    // Hide does not cut off a running strike: the hammer stays known until the strike ends, and
    // the callback still comes.
    EXPECT_TRUE(Hammers().IsShown(target));
    EXPECT_NO_THROW(StepSeconds(1.0f, kDt));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Hammers().IsShown(target));
    EXPECT_EQ(HammerPool().NumActive(), 0);
    // All five are back, so the hide and the end of the strike returned the hammer once between
    // them.
    EXPECT_EQ(HammerPool().NumInactive(), 5);
}

}  // namespace
