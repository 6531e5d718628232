#pragma once
// The controller-kinds test level plus what the state families use: the
// level stock, the sound and effect stand-ins, the HUD bar signals (recorded
// where a test asks) and the per-object signals a family fires.

#include "level/decoration/depth/AlignManagerInstaller.h"
#include "app/cameras/CameraSignals.h"
#include "tests/support/AudioRig.h"
#include "tests/support/ResourceEffectsRig.h"
#include "tests/support/EffectsRig.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"
#include "ui/hud/bars/workers/TapableBarSignals.h"

#include <functional>
#include <string>
#include <vector>

namespace states_test {

using kinds_test::ProbeState;
using platform::engine::SceneObject;
using platform::engine::Vector3;
using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;

class StateFamilyFixture : public kinds_test::KindsFixture {
protected:
    // `more` adds bindings or declarations before the container is built.
    void BuildFamilyLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        BuildKindsLevel([this, more](platform::di::DiContainer& c) {
            auto& bus = c.Bus();
            bus.DeclareSignal<level::ResourceChangedSignal>();
            bus.DeclareSignal<level::SubLevelChangedSignal>();
            bus.DeclareSignal<app::CameraShakedSignal>();
            bus.DeclareSignal<ui::TapableBarStartedSignal>();
            bus.DeclareSignal<ui::TapableBarUpdatedSignal>();
            bus.DeclareSignal<ui::TapableBarStopedSignal>();
            bus.DeclareSignal<ui::RoundBarStartSignal>();
            bus.DeclareSignal<ui::RoundBarStopSignal>();
            bus.DeclareSignal<ui::RoundBarSpeedChangedSignal>();
            c.Bind<level::LevelSettingsManager>().AsSingle();
            c.Bind<level::ResourceManager>().AsSingle();
            c.Bind<fx::AudioManager>().FromInstance(audio.Manager());
            fxPlayer.Install(c);
            resourceEffects.Install(c);
            // A level's context sorts its map objects.
            c.Install<level::AlignManagerInstaller>();
            if (more) more(c);
        });
    }

    level::ResourceManager& Stock() { return scene->Resolve<level::ResourceManager>(); }

    // Clip names still held by the sound stand-in (single plays stay), in order.
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const auto& playing : audio.Playing()) clips.push_back(playing.Clip);
        return clips;
    }

    static std::shared_ptr<level::BalanceSettings> Balanced(float floatParam0, ResourceStacks cost = {},
                                                            ResourceStacks give = {}) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->FloatParam0 = floatParam0;
        balance->Cost = std::move(cost);
        balance->Give = std::move(give);
        return balance;
    }

    test_support::AudioRig audio;
    test_support::EffectsRig fxPlayer;
    test_support::ResourceEffectsRig resourceEffects;
    const test_support::ResourceEffectsJournal& floating = resourceEffects;
    const test_support::ResourceEffectsJournal& drops = resourceEffects;
};

}  // namespace states_test
