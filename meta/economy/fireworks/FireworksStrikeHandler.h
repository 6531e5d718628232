#pragma once
// The fireworks strike of a level scene, for the in-level bonus
// (FireworksStrikeBonus) and the pre-level booster alike: it picks targets,
// aims at them one by one, launches a rocket per target and, as each rocket
// lands, knocks its target on and drops a tap resource that the player taps
// or that collects itself after a while.
//
// Protocol: made by the level scene's booster installer (Ready, with the
// stop signals once). StartBonusSignal (FireworksStrikeBonus) in Ready
// starts a bonus strike; the booster show calls OnBoosterActivation. Tick
// draws an aim every AimTimeout seconds from the first tick on, then hides
// the aims, returns to Ready and launches; it stands still while the game is
// paused unless a booster strike switched booster mode on (a bonus start
// switches it off again). FXFireworkRocketHitsTargetSignal lands a rocket;
// InteractableDestroyedSignal drops a target from every list (a target
// destroyed before its aim or launch is skipped) and marks a tapped drop;
// leaving Gameplay or LevelLoading resets the strike and collects every
// waiting drop; targets not launched at by then are dropped from the
// active ones too. A bonus strike that finds no target stops the bonus at once
// and, on the next tick (whatever order the bonus object heard the start
// in), gives back the unit its start took. Without a home of Worker workers
// the picked targets are kept as they are (no path step). Dispose ends all.

#include "meta/economy/fireworks/FireworksStrikeSettings.h"
#include "meta/economy/fireworks/TapResourceTypeSpritePair.h"
#include "level/tasks/records/ResourceStack.h"
#include "meta/economy/IFireworksStrikeHandler.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/TweenBase.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class Template;
}
namespace core {
class LogSystem;
}
namespace app {
class GamePauseManager;
struct GameStateChangedSignal;
}  // namespace app
namespace fx {
class AudioManager;
class FXFireworkRocketManager;
class FXFloatingResourcesManager;
struct FXFireworkRocketHitsTargetSignal;
}  // namespace fx
namespace level {
class BuildingManager;
class GoalManager;
class IPathGraph;
class InteractableManager;
class ResourceManager;
class ResourceTap;
class StateController;
class WayPoint;
struct InteractableDestroyedSignal;
}  // namespace level

namespace meta {

class IBonusManager;
struct StartBonusSignal;

// One dropped tap resource waiting to be collected.
struct TapResourceSettings {
    platform::engine::ObjectRef<level::ResourceTap> Resource;
    float Timeout = 0;
    platform::tween::TweenRef ScaleSequence;
    platform::tween::TweenRef RotateSequence;
    bool GrabbedByPlayer = false;
};

class FireworksStrikeHandler final : public IFireworksStrikeHandler,
                                     public platform::di::ITickable,
                                     public platform::di::IDisposable {
public:
    enum class EBonusState : int { Ready = 0, Aim = 1 };

    using IconPairs = std::vector<TapResourceTypeSpritePair>;
    using Interfaces = platform::di::Interfaces<IFireworksStrikeHandler, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<
        platform::signals::SignalBus&, level::IPathGraph&, level::InteractableManager&, app::GamePauseManager&,
        fx::FXFireworkRocketManager&, platform::di::DiContainer&,
        platform::di::Id<"FireworksBonusSettings", const FireworksStrikeSettings*>,
        platform::di::Id<"FireworksBoosterSettings", const FireworksStrikeSettings*>,
        platform::di::Id<"TapResourceSettings", const IconPairs*>,
        platform::di::Id<"TapResource", const platform::engine::Template*>, level::BuildingManager*,
        level::GoalManager*, level::ResourceManager*, fx::FXFloatingResourcesManager*, fx::AudioManager*,
        IBonusManager*, core::LogSystem*>;

    FireworksStrikeHandler(platform::signals::SignalBus& bus, level::IPathGraph& pathGraph,
                           level::InteractableManager& interactables, app::GamePauseManager& pause,
                           fx::FXFireworkRocketManager& rockets, platform::di::DiContainer& container,
                           const FireworksStrikeSettings* bonusSettings, const FireworksStrikeSettings* boosterSettings,
                           const IconPairs* iconPairs, const platform::engine::Template* tapResource,
                           level::BuildingManager* buildings = nullptr, level::GoalManager* goals = nullptr,
                           level::ResourceManager* resources = nullptr,
                           fx::FXFloatingResourcesManager* floatingResources = nullptr,
                           fx::AudioManager* audio = nullptr, IBonusManager* bonuses = nullptr,
                           core::LogSystem* log = nullptr);
    ~FireworksStrikeHandler() override;

    void Tick() override;
    void Dispose() override;

    bool IsAimFirework() const override;
    bool TargetExists() const override;
    void OnBoosterActivation();

    EBonusState State() const { return _state; }
    bool IsBoosterMode() const { return _isBoosterMode; }
    // Alive chosen targets not launched at yet, in firing order.
    std::vector<level::StateController*> ChosenTargets() const;
    std::size_t WaitingTapResources() const { return _tapResources.size(); }

    // The bonus strike's choice, without side effects on the strike's state
    // beyond cancelling the chosen targets' tasks (the bench times it).
    std::vector<level::StateController*> ChooseBonusTargets();

private:
    using Ref = platform::engine::ObjectRef<level::StateController>;

    void ChangeState(EBonusState state);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnRocketHit(const fx::FXFireworkRocketHitsTargetSignal& signal);
    void OnInteractableDestroyed(const level::InteractableDestroyedSignal& signal);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    std::vector<level::StateController*> Candidates() const;
    std::vector<level::StateController*> ChooseBoosterTargets() const;
    void Activate(std::vector<level::StateController*> targets);
    void Launch();
    // A strike reset before its launch: its targets will get no rocket, so
    // they stop counting as aimed at (else IsAimFirework would hold for ever).
    void DropUnlaunched();
    struct Drop {
        level::ResourceStacks Provided;
        level::ResourceStacks Consumed;
        platform::engine::Vector3 Position;
    };
    void DropTapResource(const Drop& drop);
    void CheckTapResources(bool force);
    void GiveUnitBackIfDue();
    bool IsActiveTarget(const level::StateController* target) const;
    void Shuffle(std::vector<level::StateController*>& targets) const;
    const FireworksStrikeSettings& Current() const;
    int CountOccupied() const;
    bool PassesRunnerRule(level::StateController& target, int occupied, int& runners) const;

    platform::signals::SignalBus& _bus;
    level::IPathGraph& _pathGraph;
    level::InteractableManager& _interactables;
    app::GamePauseManager& _pause;
    fx::FXFireworkRocketManager& _rockets;
    platform::di::DiContainer& _container;
    const FireworksStrikeSettings* _bonusSettings;
    const FireworksStrikeSettings* _boosterSettings;
    const IconPairs* _iconPairs;
    const platform::engine::Template* _tapResource;
    level::BuildingManager* _buildings;
    level::GoalManager* _goals;
    level::ResourceManager* _resources;
    fx::FXFloatingResourcesManager* _floatingResources;
    fx::AudioManager* _audio;
    IBonusManager* _bonuses;
    core::LogSystem* _log;
    // Taken at construction, as the graph filled it.
    std::unordered_map<const level::WayPoint*, int> _weights;

    const FireworksStrikeSettings* _current = nullptr;
    EBonusState _state = EBonusState::Ready;
    float _aimCountdown = 0;
    std::size_t _aimCount = 0;
    std::vector<Ref> _chosen;
    std::vector<Ref> _active;
    std::vector<TapResourceSettings> _tapResources;
    int _activations = 0;
    bool _isBoosterMode = false;
    bool _unitDue = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace meta
