// The start pack's auras through the real effect player: one per object at
// its effect position moved along the depth axis, stopped by Hide and by the
// end of the level, and the developer hide, after which an object's aura
// comes back the next time it is asked for.

#include "app/flow/GameSignals.h"
#include "devtools/DevHideUISignal.h"
#include "fx/effects/aura/FXBoosterAuraInstaller.h"
#include "fx/effects/aura/FXBoosterAuraManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "platform/engine/scene/Template.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/StubFXSettingsProvider.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::engine::Vector3;

using AuraSettings = test_support::StubFXSettingsProvider;

class BoosterAuraTest : public fx_effects_test::EffectsWorld {
protected:
    void SetUp() override {
        Build({}, [this](platform::di::DiContainer& c) {
            c.DeclareSignal<app::GameStateChangedSignalPtr>();
            c.DeclareSignal<devtools::DevHideUISignal>();
            c.Install<fx::FXPlayerInstaller>(std::vector<platform::engine::Template>{}, &group);
            c.Install<fx::FXBoosterAuraInstaller>(platform::engine::Template::Load("fx/FXBoosterAura"));
        });
    }
    fx::FXBoosterAuraManager& Auras() { return container->Resolve<fx::FXBoosterAuraManager>(); }
    int Playing() {
        int playing = 0;
        for (const auto& playable : container->Resolve<fx::FXPlayer>().Playables()) {
            if (playable.Get() != nullptr && playable->IsPlaying()) ++playing;
        }
        return playing;
    }
    void ChangeState(save::GameState state) {
        container->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{state, save::GameState::Gameplay}));
    }

    platform::engine::SceneObject& group = platform::engine::SceneObject::Create("Effects");
};

TEST_F(BoosterAuraTest, OneLoopingAuraPerObjectBehindItUntilHidden) {
    AuraSettings tree({3, 4, 1}), field({-2, 0, 0});
    Auras().Show(tree);
    Auras().Show(tree);  // already has one
    Auras().Show(field);
    EXPECT_EQ(tree.reads, 1);
    EXPECT_EQ(Playing(), 2);
    Step(120);  // a loop with no time-out keeps playing
    EXPECT_EQ(Playing(), 2);
    const auto& playables = container->Resolve<fx::FXPlayer>().Playables();
    ASSERT_EQ(playables.size(), 2u);
    EXPECT_EQ(playables[0]->transform().position(), (Vector3{3, 4, 3}));

    Auras().Hide(tree);
    Auras().Hide(tree);  // none left: ignored
    EXPECT_FALSE(Auras().HasAura(tree));
    EXPECT_TRUE(Auras().HasAura(field));
    Step(30);
    EXPECT_EQ(Playing(), 1);
    Auras().Show(tree);
    EXPECT_TRUE(Auras().HasAura(tree));
}

class BoosterAuraEndTest : public BoosterAuraTest, public ::testing::WithParamInterface<save::GameState> {};

TEST_P(BoosterAuraEndTest, TheEndOfTheLevelStopsEveryAuraAndShowsNoMore) {
    AuraSettings tree({0, 0, 0});
    Auras().Show(tree);
    Step(10);  // its first particles are out
    ChangeState(save::GameState::Gameplay);
    EXPECT_TRUE(Auras().HasAura(tree));
    ChangeState(GetParam());
    EXPECT_FALSE(Auras().HasAura(tree));
    Step(30);
    EXPECT_EQ(Playing(), 0);
    Auras().Show(tree);
    EXPECT_FALSE(Auras().HasAura(tree));
    EXPECT_EQ(Playing(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, BoosterAuraEndTest, ::testing::Values(save::GameState::Victory, save::GameState::GameOver));

TEST_F(BoosterAuraTest, AfterTheDeveloperHideAnObjectsAuraComesBackWhenNextAsked) {
    AuraSettings tree({1, 0, 0}), field({2, 0, 0});
    Auras().Show(tree);
    container->Bus().Fire(devtools::DevHideUISignal{true});
    EXPECT_FALSE(Auras().HasAura(tree));  // the player took it back
    Auras().Show(field);                  // the player gives nothing meanwhile
    EXPECT_FALSE(Auras().HasAura(field));
    container->Bus().Fire(devtools::DevHideUISignal{false});

    Auras().Show(tree);
    Auras().Show(field);
    EXPECT_TRUE(Auras().HasAura(tree));
    EXPECT_TRUE(Auras().HasAura(field));
    EXPECT_EQ(Playing(), 2);
}

}  // namespace
