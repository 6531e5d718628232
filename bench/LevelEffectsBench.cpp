// A frame of the level's effects: the effect player with its running
// effects and the reward icons in flight, stepped by the whole host frame
// (particles, tweens, routines, ticks, late updates). Each part of the scene
// is one Add... call of LevelEffectsWorld, so more effects join the same
// frame by adding one.

#include "BenchAllocations.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevHideUISignal.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "fx/effects/player/VectorPositionProvider.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/UIGlobalCanvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::Template;
using platform::engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

// A looping effect with one stream of particles, as the level's work effects are.
Template LoopEffect(const std::string& name) {
    return Template::Parse(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "LoopFXPlayable"},
        {"type": "ParticleSystem", "playOnAwake": false, "loop": true, "duration": 1, "rateOverTime": 20,
         "startLifetime": 0.5, "maxParticles": 20}]}]})",
                           "bench:" + name);
}

struct LevelEffectsWorld {
    LevelEffectsWorld() {
        platform::ui::RegisterComponents(harness.host().Components());
        fx::RegisterEffectComponents(harness.host().Components());
        runner = &platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        auto& c = container;
        c.DeclareSignal<devtools::DevHideUISignal>();
        c.DeclareSignal<fx::UIDisplayEffectRegisterSignal>();
        c.DeclareSignal<fx::UIDisplayEffectUnregisterSignal>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.Bind<app::AsyncManager>().FromInstance(*runner);
        for (int i = 0; i < 3; ++i) templates.push_back(LoopEffect("Work" + std::to_string(i)));
        c.Install<fx::FXPlayerInstaller>(templates, nullptr);
        c.BindMemoryPool<fx::FXDroppableItem::Pool>()
            .WithInitialSize(3)
            .FromComponentInNewPrefab(Template::Load("fx/FXDroppableItem"))
            .UnderTransformGroup("Icons");
        c.BindInterfacesAndSelfTo<fx::FXDroppableItemManager>().AsSingle();
        c.Build();
    }
    ~LevelEffectsWorld() { container.Dispose(); }

    // `count` running effects, spread over the templates and the map.
    void AddEffects(int count) {
        auto& player = container.Resolve<fx::FXPlayer>();
        for (int i = 0; i < count; ++i) {
            player.Play(templates[static_cast<std::size_t>(i) % templates.size()],
                        std::make_shared<fx::VectorPositionProvider>(Vector3(static_cast<float>(i), 0, 0)), -1);
        }
    }
    // `count` reward icons, to be flown by FlyIcons.
    void AddIcons(int count) {
        icons = container.Resolve<fx::FXDroppableItemManager>().SpawnItem({}, count, {}, true);
    }
    // Sends the icons to the other end of the screen and steps until every one is under way.
    void FlyIcons() {
        towardsRight = !towardsRight;
        container.Resolve<fx::FXDroppableItemManager>().MoveItem(icons, Vector3(towardsRight ? 1000.0f : 0.0f, 500, 0));
        Step(10);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) harness.Step(1, kDt);
    }

    test_support::HostHarness harness;
    app::AsyncManager* runner = nullptr;
    platform::di::DiContainer container;
    std::vector<Template> templates;
    std::vector<fx::FXDroppableItem*> icons;
    bool towardsRight = false;
};

// One frame with 30 running effects and 45 reward icons in flight. A flight
// lasts at least 36 frames: every 25 timed frames the icons are sent off
// again with the clock stopped, so each timed frame has all 45 in the air.
void BM_LevelEffectsFrame(benchmark::State& state) {
    LevelEffectsWorld world;
    world.AddEffects(30);
    world.AddIcons(45);
    world.FlyIcons();
    world.Step(30);  // pools and particle buffers warm
    world.FlyIcons();
    int framesOfFlight = 0;
    for (auto _ : state) {
        if (framesOfFlight == 25) {
            state.PauseTiming();
            world.FlyIcons();
            framesOfFlight = 0;
            state.ResumeTiming();
        }
        world.Step(1);
        ++framesOfFlight;
    }
    world.FlyIcons();
    bench_pairs::CountAllocations(state, 25, [&] { world.Step(1); });
    state.counters["effects"] = static_cast<double>(world.container.Resolve<fx::FXPlayer>().Playables().size());
    state.counters["icons"] = static_cast<double>(world.container.Resolve<fx::FXDroppableItemManager>().AliveCount());
}
BENCHMARK(BM_LevelEffectsFrame);

}  // namespace
