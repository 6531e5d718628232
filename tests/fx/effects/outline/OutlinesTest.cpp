// The level's outlines through the real pool and manager: one outline per
// object, the sound signal on turning green, sprite requests only on
// change, the latest image winning, sizes, the end of the level, the
// developer command and comics bubbles.

#include "app/flow/GameSignals.h"
#include "devtools/DevHideUISignal.h"
#include "fx/OutlineUpdatedSignal.h"
#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/effects/outline/FXOutlineManager.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Template.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/StubOutlineProvider.h"
#include "ui/windows/installers/ComicsSignals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using fx::EOutlineType;
using fx::FXOutline;
using level::EOutlineThickness;
using platform::engine::Vector3;
using Provider = test_support::StubOutlineProvider;

// Drives the real outline manager and its pool through a container that the fixture builds for the
// test, with a fake icon source recording the image keys asked for. A Show call takes an outline
// from the pool or reuses the one the object already has, then the tests look at its sprite,
// transform, alpha and the number of sounds. Level end, developer hide and comics arrive as
// signals on the bus, so the subscriptions are covered too. Hide gives the outline back to the
// pool, and several tests keep the raw pointer to see what state it was left in.
class OutlinesTest : public fx_effects_test::EffectsWorld {
protected:
    void SetUp() override {
        Build({}, [](platform::di::DiContainer& c) {
            c.DeclareSignal<app::GameStateChangedSignalPtr>();
            c.DeclareSignal<level::OutlineShowSignal>();
            c.DeclareSignal<devtools::DevHideUISignal>();
            c.Install<fx::FXOutlineInstaller>(platform::engine::Template::Load("fx/FXOutline"));
        });
        // The handler writes to the fixture through this, so the subscription must not outlive the
        // fixture.
        token = container->Bus().Subscribe<level::OutlineShowSignal>([this](const level::OutlineShowSignal&) { ++sounds; });
    }
    // Resolved on every call rather than cached, because one test disposes the container and
    // builds another halfway through.
    fx::FXOutlineManager& Outlines() { return container->Resolve<fx::FXOutlineManager>(); }
    FXOutline::Pool& Pool() { return container->Resolve<FXOutline::Pool>(); }
    void EndLevel(save::GameState state) {
        // The signal travels as a shared pointer, matching the pointer type declared in SetUp. The
        // second state is fixed to Gameplay, whatever the first one is.
        container->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{state, save::GameState::Gameplay}));
    }
    static float Alpha(const FXOutline& outline) { return outline.GetSprite()->color().a; }

    platform::signals::SubscriptionToken token;
    int sounds = 0;
};

TEST_F(OutlinesTest, RedThenGreenIsOneOutlineWhoseSpriteChangesAndOneSoundAtTheSwitch) {
    EXPECT_EQ(Pool().NumTotal(), 10);
    EXPECT_TRUE(container->Bus().IsDeclared<fx::OutlineUpdatedSignal>());
    Provider gate({3, 4, 0});
    Outlines().Show(gate, EOutlineType::Red);
    FXOutline* outline = Outlines().GetOutline(gate);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(sounds, 0);
    // The key reads colour, then thickness: red is 0 and green is 1, and the stub's default
    // thickness gives 1. The sprite is there right after Show because the icon source answers at
    // once unless Hold is set.
    EXPECT_EQ(outline->GetSprite()->sprite(), "outline:0:1");
    EXPECT_EQ(outline->transform().position(), Vector3(3, 4, 0));

    // The provider moves between the two calls, so the second Show has to read its position again.
    gate.at = {5, 4, 0};
    Outlines().Show(gate, EOutlineType::Green);
    EXPECT_EQ(Outlines().GetOutline(gate), outline);
    EXPECT_EQ(Pool().NumActive(), 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(outline->GetSprite()->sprite(), "outline:1:1");
    EXPECT_EQ(outline->transform().position(), Vector3(5, 4, 0));

    // The counter is shared by all transforms, so an equal value afterwards means that no
    // transform was written, not even with the same position.
    const std::uint64_t moves = platform::engine::Transform::ChangeCounter();
    Outlines().Show(gate, EOutlineType::Green);  // same again: no sound, no new image asked, nothing moved
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(platform::engine::Transform::ChangeCounter(), moves);
    EXPECT_EQ(icons.asked, (std::vector<std::string>{"outline:0:1", "outline:1:1"}));

    Provider cart({0, 0, 0});
    Outlines().Show(cart, EOutlineType::Green);  // new and green: a sound
    EXPECT_EQ(sounds, 2);

    Outlines().Hide(gate);
    Outlines().Hide(gate);  // harmless
    EXPECT_EQ(Outlines().GetOutline(gate), nullptr);
    EXPECT_FALSE(outline->gameObject().activeSelf());
    // The pointer is still good after Hide, since the outline is switched off and kept by the
    // pool. Its position is reset there, away from the gate's last place at (5, 4, 0).
    EXPECT_EQ(outline->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(Outlines().Count(), 1u);
}

TEST_F(OutlinesTest, CustomSetsAndThicknessesAskTheirImagesAndOnlyTheLatestRequestIsApplied) {
    // A custom set has a key of its own, "custom:" with colour, thickness and set: red 0, Thin 0,
    // Thief 1.
    Provider thief({0, 0, 0}, 1, EOutlineThickness::Thin, level::CustomOutlineType::Thief);
    Outlines().Show(thief, EOutlineType::Red);
    EXPECT_EQ(icons.asked.back(), "custom:0:0:1");

    // Holding the answers leaves two requests open for the same outline, red first and green
    // second.
    icons.Hold = true;
    Provider hut({1, 0, 0}, 1, EOutlineThickness::Middle);
    Outlines().Show(hut, EOutlineType::Red);
    Outlines().Show(hut, EOutlineType::Green);
    icons.ReleaseReversed();  // the green answer comes first, the older red one after it
    // If the late red answer were applied, the sprite would end as "outline:0:2" on an object that
    // is shown green.
    EXPECT_EQ(Outlines().GetOutline(hut)->GetSprite()->sprite(), "outline:1:2");
}

TEST_F(OutlinesTest, AnImageIsAskedOnceWhileOnItsWayAndALookWithoutOneIsNotAskedAgainByAnyOutline) {
    // These two keys are answered without an image, which must count as an answer and not as a
    // reason to ask again.
    icons.missing = {"outline:1:1", "custom:1:1:1"};
    Provider gate({0, 0, 0});
    Provider thief({1, 0, 0}, 1, EOutlineThickness::Fat, level::CustomOutlineType::Thief);
    // The gate goes through the pool in each pass while the thief stays shown, so both a reused
    // outline and a repeated Show are tried against the missing image.
    for (int i = 0; i < 3; ++i) {
        Outlines().Show(gate, EOutlineType::Green);
        Outlines().Show(thief, EOutlineType::Green);
        Outlines().Hide(gate);  // back in the pool, handed out again with the same look
    }
    EXPECT_EQ(icons.asked, (std::vector<std::string>{"outline:1:1", "custom:1:1:1"}));
    EXPECT_FALSE(Outlines().GetOutline(thief)->GetSprite()->hasSprite());

    icons.Hold = true;
    Outlines().Show(thief, EOutlineType::Red);  // a new look asks, even after an empty answer
    Outlines().Show(thief, EOutlineType::Red);
    Outlines().Show(thief, EOutlineType::Red);
    // Two keys from the loop plus "custom:0:1:1". The second and third red calls find that request
    // still open and add nothing.
    EXPECT_EQ(icons.asked.size(), 3u);
    icons.Release();
    EXPECT_EQ(Outlines().GetOutline(thief)->GetSprite()->sprite(), "custom:0:1:1");
    Outlines().Show(thief, EOutlineType::Green);  // and back: the pool knows there is none, nothing is asked
    EXPECT_EQ(icons.asked.size(), 3u);
    // The red image has to be cleared as well; otherwise the thief would look red while its state
    // is green.
    EXPECT_FALSE(Outlines().GetOutline(thief)->GetSprite()->hasSprite());

    // Another outline of the pool, never shown, asks nothing for a look answered empty.
    Outlines().Show(gate, EOutlineType::Green);
    Provider well({2, 0, 0});
    Outlines().Show(well, EOutlineType::Green);
    // Two different outlines are needed here: with the same one, its own memory of the empty
    // answer would be enough to pass.
    ASSERT_NE(Outlines().GetOutline(well), Outlines().GetOutline(gate));
    EXPECT_EQ(icons.asked.size(), 3u);
    EXPECT_FALSE(Outlines().GetOutline(well)->GetSprite()->hasSprite());
}

TEST_F(OutlinesTest, SizeScalesTheTemplateAndAReusedOutlineGetsItsOwnScale) {
    Provider big({0, 0, 0}, 2);
    Outlines().Show(big, EOutlineType::Green);
    FXOutline* outline = Outlines().GetOutline(big);
    EXPECT_EQ(outline->transform().localScale(), Vector3(2, 2, 2));
    Outlines().Hide(big);
    // The scale is undone when the outline is hidden, not when it is next shown.
    EXPECT_EQ(outline->transform().localScale(), Vector3(1, 1, 1));

    Provider small({0, 0, 0}, 1);
    Outlines().Show(small, EOutlineType::Green);
    // Stops the test if another outline is handed out, as the scale check below would then say
    // nothing about reuse.
    ASSERT_EQ(Outlines().GetOutline(small), outline);  // the pool hands the same one out again
    EXPECT_EQ(outline->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(OutlinesTest, AfterGameOverOrVictoryNothingIsShownForTheRestOfTheLevel) {
    for (save::GameState end : {save::GameState::GameOver, save::GameState::Victory}) {
        // Each end state needs a fresh level, because the block on showing outlasts the end
        // signal. SetUp is called by hand to build the new container and subscribe to its bus.
        container->Dispose();
        SetUp();
        // Show takes a reference, and unique pointers keep each provider at its address while the
        // vector grows.
        std::vector<std::unique_ptr<Provider>> providers;
        for (int i = 0; i < 3; ++i) {
            providers.push_back(std::make_unique<Provider>(Vector3{float(i), 0, 0}));
            Outlines().Show(*providers.back(), EOutlineType::Green);
        }
        EndLevel(save::GameState::Comics);  // any other state keeps them
        EXPECT_EQ(Outlines().Count(), 3u);
        EndLevel(end);
        EXPECT_EQ(Outlines().Count(), 0u);
        EXPECT_EQ(Pool().NumActive(), 0);
        // Going back to Gameplay does not lift the block, so the Show after it still adds nothing.
        EndLevel(save::GameState::Gameplay);
        Outlines().Show(*providers[0], EOutlineType::Green);
        EXPECT_EQ(Outlines().Count(), 0u);
    }
}

TEST_F(OutlinesTest, TheDeveloperHideDropsEveryOutlineUntilTheInterfaceIsBackAndAHandlerShowsAgain) {
    Provider a({0, 0, 0}), b({1, 0, 0});
    Outlines().Show(a, EOutlineType::Green);
    Outlines().Show(b, EOutlineType::Red);
    container->Bus().Fire(devtools::DevHideUISignal{true});
    EXPECT_EQ(Outlines().Count(), 0u);
    // A Show while hidden is dropped rather than remembered, which the count after the interface
    // returns confirms.
    Outlines().Show(a, EOutlineType::Green);
    EXPECT_EQ(Outlines().Count(), 0u);
    container->Bus().Fire(devtools::DevHideUISignal{false});
    EXPECT_EQ(Outlines().Count(), 0u);  // nothing restored
    Outlines().Show(a, EOutlineType::Green);
    EXPECT_EQ(Outlines().Count(), 1u);
}

TEST_F(OutlinesTest, OutlinesAreTransparentWhileAComicsIsOpenPooledOnesTooButNotOnesMadeDuringIt) {
    std::vector<std::unique_ptr<Provider>> providers;
    // Ten matches the pool's starting size, so these providers use up exactly the outlines that
    // existed when the comics opened.
    for (int i = 0; i < 10; ++i) providers.push_back(std::make_unique<Provider>(Vector3{float(i), 0, 0}));
    Outlines().Show(*providers[0], EOutlineType::Green);
    FXOutline* shown = Outlines().GetOutline(*providers[0]);

    container->Bus().Fire(ui::ComicsOpenSignal{});
    // No frame is stepped in between: the alpha changes within the signal.
    EXPECT_FLOAT_EQ(Alpha(*shown), 0);
    for (int i = 1; i < 10; ++i) Outlines().Show(*providers[i], EOutlineType::Red);  // the other nine pooled ones
    for (int i = 1; i < 10; ++i) EXPECT_FLOAT_EQ(Alpha(*Outlines().GetOutline(*providers[i])), 0) << i;
    Provider extra({20, 0, 0});
    Outlines().Show(extra, EOutlineType::Red);  // the pool grows: a new outline keeps the template's alpha
    EXPECT_EQ(Pool().NumTotal(), 11);
    EXPECT_FLOAT_EQ(Alpha(*Outlines().GetOutline(extra)), 1);

    container->Bus().Fire(ui::ComicsCloseSignal{});
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(Alpha(*Outlines().GetOutline(*providers[i])), 1) << i;
}

TEST_F(OutlinesTest, RepeatedShowsAndHidesOfKnownObjectsAllocateNothingOnceWarm) {
    std::vector<std::unique_ptr<Provider>> providers;
    // Twenty objects are twice the pool's starting size, so the growth happens in the uncounted
    // first round.
    for (int i = 0; i < 20; ++i) providers.push_back(std::make_unique<Provider>(Vector3{float(i), 0, 0}));
    // A round mixes first shows, hides of every second object and shows again, and ends with
    // nothing shown, so the next one starts from the same state.
    auto round = [&] {
        for (auto& p : providers) Outlines().Show(*p, EOutlineType::Green);
        for (int i = 0; i < 20; i += 2) Outlines().Hide(*providers[i]);
        for (int i = 0; i < 20; i += 2) Outlines().Show(*providers[i], EOutlineType::Green);
        for (auto& p : providers) Outlines().Hide(*p);
    };
    round();
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  // Five rounds make 150 shows and 150 hides, so even a rare allocation, such as a
                  // container growing now and then, has a chance to show up.
                  for (int i = 0; i < 5; ++i) round();
              }),
              0);
}

}  // namespace
