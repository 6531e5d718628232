/*
 * This fixture builds a level container with everything the states ask for, then offers helpers to
 * make one state and to read what it did. A test may first change the profile, then calls
 * `BuildStatesLevel`, then makes states with `Single` and drives them. Results come back through
 * the stock, the sound and effect rigs, and signal logs. The profile and the rigs belong to the
 * fixture and are bound into the container, so a test can set them up or inspect them directly.
 */
#pragma once
// A level for the state families: the kinds' level plus the stock, the
// sound and effect recorders, a profile (level group, return home), and the
// bar, bonus, goal, time and achievement signals the states fire. States
// are built on interactables of the plain controller unless a test picks
// another kind.

#include "core/enums/GameLevelGroup.h"
#include "tests/support/AudioRig.h"
#include "tests/support/ResourceEffectsRig.h"
#include "tests/support/EffectsRig.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/timer/IncreaseLevelTimeSignal.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/hud/bars/timers/CooldownSignals.h"
#include "ui/hud/bars/producing/ProducingSignals.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

#include <algorithm>
#include <string>
#include <vector>

namespace states_test {

using interactables_test::SceneObject;
using interactables_test::Vector3;
using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;

class StatesFixture : public kinds_test::KindsFixture {
protected:
    // `more` adds bindings before the container is built.
    // Level group D by default: the states drop their yield themselves.
    StatesFixture() { saveManager.profile.SetLevelGroup(core::GameLevelGroup::D); }

    // Call this before using `Stock` or making states. The extra bindings run inside the same
    // setup, so a test can also declare a signal there that this list does not have, as the
    // accumulation tests do for goal events.
    void BuildStatesLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        BuildKindsLevel([this, more](platform::di::DiContainer& c) {
            c.DeclareSignal<level::ResourceChangedSignal>();
            c.DeclareSignal<ui::ProducingStartSignal>();
            c.DeclareSignal<ui::ProducingStopSignal>();
            c.DeclareSignal<ui::ProducingSpeedChangedSignal>();
            c.DeclareSignal<ui::RestoreableStartRestoreSignal>();
            c.DeclareSignal<ui::RestoreableStopRestoreSignal>();
            c.DeclareSignal<ui::RestoreableSpeedChangedSignal>();
            c.DeclareSignal<ui::CooldownStartSignal>();
            c.DeclareSignal<ui::CooldownStopSignal>();
            c.DeclareSignal<ui::CooldownUpdatedSignal>();
            c.DeclareSignal<meta::StartBonusSignal>();
            c.DeclareSignal<meta::StopBonusSignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<level::IncreaseLevelTimeSignal>();
            c.DeclareSignal<level::TapableSwitchableChangedSignal>();
            // The settings manager takes the signal bus in its constructor, so it is built by hand
            // from the container's own bus.
            c.Bind<level::LevelSettingsManager>().FromMethod([](platform::di::DiContainer& container) {
                return std::make_unique<level::LevelSettingsManager>(container.Bus());
            }).AsSingle();
            c.Bind<level::ResourceManager>().AsSingle();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
            c.Bind<fx::AudioManager>().FromInstance(audio.Manager());
            effects.Install(c);
            resourceEffects.Install(c);
            // This runs last, after the fixture's own bindings, and is skipped when no function
            // was given.
            if (more) more(c);
        });
    }

    // The stock is resolved from the built scene, so the level has to exist first.
    level::ResourceManager& Stock() { return scene->Resolve<level::ResourceManager>(); }
    int Count(EResourceType type) { return Stock().GetResourceCount(type); }

    // Clips started so far (playing or stopped), in order.
    std::vector<std::string> PlayingClips() const {
        std::vector<std::string> clips;
        for (const auto& sound : audio.Playing()) clips.push_back(sound.Clip);
        return clips;
    }
    // Counts exact name matches among the started clips: with "a", "b", "a" the answer for "a" is
    // 2. A stopped clip still counts.
    int Plays(const std::string& clip) const {
        const auto clips = PlayingClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // Names stay in playing order and repeats are kept, so a test can check both sequence and
    // number.
    std::vector<std::string> EffectTemplates() const {
        std::vector<std::string> names;
        for (const auto& effect : effects.Played()) names.push_back(effect.Template);
        return names;
    }

    // Records signals from a bus the test picks, such as a controller's own one. Signals sent
    // before the call are not in the log. The handler shares ownership of the log, and the kept
    // token holds on to the subscription.
    template <class TSignal>
    std::shared_ptr<std::vector<TSignal>> RecordOn(platform::signals::SignalBus& bus) {
        auto log = std::make_shared<std::vector<TSignal>>();
        tokens.push_back(bus.Subscribe<TSignal>([log](const TSignal& s) { log->push_back(s); }));
        return log;
    }

    // Each pair is the amount first, then the type. Entries keep their order and equal types are
    // not added up here.
    static ResourceStacks Stacks(std::initializer_list<std::pair<int, EResourceType>> entries) {
        ResourceStacks stacks;
        for (auto [count, type] : entries) stacks.push_back(ResourceStack(count, type));
        return stacks;
    }
    // Here the gives come first and the cost last, the reverse of `Costing`, so take care when
    // swapping one for the other.
    static std::shared_ptr<level::BalanceSettings> Gives(ResourceStacks give, float floatParam0 = 0,
                                                         ResourceStacks cost = {}) {
        auto balance = Costing(std::move(cost), std::move(give));
        balance->FloatParam0 = floatParam0;
        return balance;
    }

    // One interactable of the plain controller with one state of kind T.
    template <class T, class TController = level::StateController>
    T& Single(std::function<void(T&)> setup = {}, const Vector3& position = {0, 0, 0}) {
        // The running number keeps object names apart when a test makes several: "Obj0", "Obj1"
        // and so on.
        auto& controller = MakeInteractable<TController>("Obj" + std::to_string(objects++), position, {State<T>(setup)});
        // The caller gets the state itself; `ControllerOf` leads back to the controller.
        return *dynamic_cast<T*>(controller.States.front());
    }

    // A state sits on a child object of its controller, so the way back is exactly one parent up.
    // Do not call it for a state without such a parent.
    static level::StateController& ControllerOf(level::BaseState& state) {
        return *state.transform().parent()->gameObject().GetComponent<level::StateController>();
    }

    test_support::ProfileSaveManager saveManager;
    test_support::AudioRig audio;
    test_support::EffectsRig effects;
    test_support::ResourceEffectsRig resourceEffects;
    // Both names refer to the same journal, so a test can use the one that reads better. They are
    // declared after the rig because members are initialised in declaration order.
    const test_support::ResourceEffectsJournal& drops = resourceEffects;
    const test_support::ResourceEffectsJournal& floating = resourceEffects;
    int objects = 0;
};

}  // namespace states_test
