// The bonus-apply effect through the real effect player: played once at the
// target's effect position read at the call, left there when the target
// moves, emitting for 2 s, then back to the pool when its particles die.

#include "devtools/DevHideUISignal.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "fx/effects/tasks/FXBonusApplyHandler.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/scene/Template.h"
#include "tests/fx/effects/EffectsWorld.h"
#include "tests/support/StubFXSettingsProvider.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::engine::Vector3;

using BonusTarget = test_support::StubFXSettingsProvider;

// A stream of sparks living 0.5 s each, for as long as it emits.
platform::engine::Template BonusSparks() {
    // Looping keeps the stream going past its 1 s duration, so the end of emission has to come
    // from the effect's own time-out. At 60 sparks a second living 0.5 s, about 30 are alive at a
    // time.
    return platform::engine::Template::Parse(
        R"({"objects": [{"name": "BonusSparks", "components": [{"type": "FXPlayable"},
            {"type": "ParticleSystem", "playOnAwake": false, "loop": true, "duration": 1, "rateOverTime": 60,
             "startLifetime": 0.5}]}]})",
        "bonus-apply-test:BonusSparks");
}

// Wires the handler to the real player, with the spark template as the sole effect.
class BonusApplyTest : public fx_effects_test::EffectsWorld {
protected:
    void SetUp() override {
        Build({}, [this](platform::di::DiContainer& c) {
            c.DeclareSignal<devtools::DevHideUISignal>();
            // The player gets the same template as the handler below, which lets the handler's
            // effect come from a pool the player has already filled under the group object.
            c.Install<fx::FXPlayerInstaller>(std::vector<platform::engine::Template>{sparks}, &group);
            c.BindInstance(fx::FXBonusApplyHandler::BonusApplyTemplate{sparks})
                .WhenInjectedInto<fx::FXBonusApplyHandler>();
            c.Bind<fx::FXBonusApplyHandler>().AsSingle();
        });
    }
    fx::FXBonusApplyHandler& Handler() { return container->Resolve<fx::FXBonusApplyHandler>(); }
    const std::vector<platform::engine::ObjectRef<fx::FXPlayable>>& Playing() {
        return container->Resolve<fx::FXPlayer>().Playables();
    }

    // Both members are initialised before SetUp runs, which needs them for the bindings.
    platform::engine::Template sparks = BonusSparks();
    platform::engine::SceneObject& group = platform::engine::SceneObject::Create("Effects");
};

TEST_F(BonusApplyTest, PlaysAtTheTargetsPlaceReadOnceAndEmitsForTwoSeconds) {
    BonusTarget tree({3, 4, 1});
    Handler().FXBonusApply(tree);
    // The stub counts how often its position is read.
    EXPECT_EQ(tree.reads, 1);
    ASSERT_EQ(Playing().size(), 1u);
    fx::FXPlayable* effect = Playing()[0].Get();
    EXPECT_EQ(effect->transform().position(), (Vector3{3, 4, 1}));
    // Two children are what the group holds with the effect playing, so no further copy was made
    // for it.
    EXPECT_EQ(group.childCount(), 2) << "played from the warmed-up pool";

    tree.at = {-5, 0, 0};
    // Just short of the 2 s, so emission must still be on.
    StepSeconds(1.9f);
    EXPECT_EQ(tree.reads, 1);
    EXPECT_EQ(effect->transform().position(), (Vector3{3, 4, 1})) << "a fixed point: it does not follow the target";
    auto* particles = effect->gameObject().GetComponent<platform::engine::ParticleSystem>();
    EXPECT_TRUE(particles->emissionEnabled());
    EXPECT_GT(effect->ParticleCount(), 0);

    // 2.1 s in total: emission has stopped, but sparks born shortly before 2 s live until about
    // 2.5 s.
    StepSeconds(0.2f);
    EXPECT_FALSE(particles->emissionEnabled()) << "the 2 s time-out ran out";
    EXPECT_EQ(Playing().size(), 1u) << "its sparks live on";
    // 2.7 s in total, past the death of the last spark.
    StepSeconds(0.6f);
    EXPECT_TRUE(Playing().empty()) << "back in the pool once the last spark died";
    EXPECT_FALSE(effect->gameObject().activeSelf());
}

}  // namespace
