/*
 * Runs a fireworks strike from the choice of targets to the collected drops. A start, by bonus
 * signal or by OnBoosterActivation, fills two lists: _chosen, the firing queue that Launch
 * empties, and _active, which keeps a target until its rocket lands, it is destroyed or the strike
 * is reset before launch. Tick drives the aiming and the drop timers, while landings, destructions
 * and game state changes arrive as bus signals and edit the same lists. Settings and booster mode
 * are set before the targets are activated and outlast the launch, because landing rockets still
 * read the settings. Level objects are held by references that can turn null.
 */
#include "meta/economy/fireworks/FireworksStrikeHandler.h"

#include "app/cameras/CameraSignals.h"
#include "app/flow/GameSignals.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "fx/effects/rockets/FXFireworkRocketManager.h"
#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/droppable/OccupiedStateController.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/spawn/SpawnRunnerWorkerState.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/ai/DropResources.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/EWorkerType.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/bonuses/Bonus.h"
#include "meta/economy/fireworks/BonusTargetsComparer.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/meta/CachedCast.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <string>

namespace meta {

namespace {
// Tags the signals of both modes: a booster strike also fires its stop, music and applied signals
// under this bonus type.
constexpr core::BonusType kType = core::BonusType::FireworksStrikeBonus;

// The level asks these casts of hundreds of objects per choice: kept per type.
bool IsHome(level::StateController* target) {
    return platform::meta::CachedCast<level::IWorkerProviderBuilding>(target) != nullptr;
}
level::StateController* AsController(level::IInteractableTarget* target) {
    return platform::meta::CachedCast<level::StateController>(target);
}
}  // namespace

// The weights are copied into the handler here, so later changes to the graph's table do not reach
// the sorting. The handlers below capture this, so the subscriptions must not outlive the object.
FireworksStrikeHandler::FireworksStrikeHandler(
    platform::signals::SignalBus& bus, level::IPathGraph& pathGraph, level::InteractableManager& interactables,
    app::GamePauseManager& pause, fx::FXFireworkRocketManager& rockets, platform::di::DiContainer& container,
    const FireworksStrikeSettings* bonusSettings, const FireworksStrikeSettings* boosterSettings,
    const IconPairs* iconPairs, const platform::engine::Template* tapResource, level::BuildingManager* buildings,
    level::GoalManager* goals, level::ResourceManager* resources, fx::FXFloatingResourcesManager* floatingResources,
    fx::AudioManager* audio, IBonusManager* bonuses, core::LogSystem* log)
    : _bus(bus),
      _pathGraph(pathGraph),
      _interactables(interactables),
      _pause(pause),
      _rockets(rockets),
      _container(container),
      _bonusSettings(bonusSettings),
      _boosterSettings(boosterSettings),
      _iconPairs(iconPairs),
      _tapResource(tapResource),
      _buildings(buildings),
      _goals(goals),
      _resources(resources),
      _floatingResources(floatingResources),
      _audio(audio),
      _bonuses(bonuses),
      _log(log),
      _weights(pathGraph.GetWaypointsWeightDictionary()) {
    _subscriptions.push_back(_bus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& s) { OnStartBonus(s); }));
    _subscriptions.push_back(_bus.Subscribe<fx::FXFireworkRocketHitsTargetSignal>(
        [this](const fx::FXFireworkRocketHitsTargetSignal& s) { OnRocketHit(s); }));
    _subscriptions.push_back(_bus.Subscribe<level::InteractableDestroyedSignal>(
        [this](const level::InteractableDestroyedSignal& s) { OnInteractableDestroyed(s); }));
    // The game state signal is optional: on a bus that does not declare it the handler still
    // works, but nothing resets a strike or collects drops early when the state changes.
    if (_bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _subscriptions.push_back(_bus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) { OnGameStateChanged(s); }));
    }
    // Goes through ChangeState rather than relying on the field's default, because entering Ready
    // also fires the stop signals.
    ChangeState(EBonusState::Ready);
}

FireworksStrikeHandler::~FireworksStrikeHandler() = default;

// Settings of the latest strike, or default ones before the first strike or when that mode has
// none bound, so callers need no null check. _current is not cleared after launch: hits and drops
// that come later still read it.
const FireworksStrikeSettings& FireworksStrikeHandler::Current() const {
    static const FireworksStrikeSettings kNone;
    if (_current != nullptr) return *_current;
    return kNone;
}

// Entering Ready has side effects even if the state was Ready already: it fires the stop signals
// and rewinds the aiming. Entering Aim only sets the state and relies on that rewind. _chosen is
// left alone, because Tick enters Ready first and launches from the list afterwards.
void FireworksStrikeHandler::ChangeState(EBonusState state) {
    _state = state;
    if (state != EBonusState::Ready) return;
    if (_log != nullptr) {
        _log->LogDebug("[FireworksStrikeBonus] Ready, targets selected: " + std::to_string(_chosen.size()) +
                       ", active targets: " + std::to_string(_active.size()));
    }
    _bus.TryFire(fx::BonusAudioStopSignalMusicCrowdingIn{kType});
    _bus.TryFire(StopBonusSignal{kType});
    _aimCountdown = 0;
    _aimCount = 0;
}

// Expects a non-null target: a null one would match an entry whose object is gone.
bool FireworksStrikeHandler::IsActiveTarget(const level::StateController* target) const {
    return std::any_of(_active.begin(), _active.end(), [target](const Ref& ref) { return ref.Get() == target; });
}

// Holds from activation through the rockets' flight until the last living target is hit, not just
// while aims are drawn, since Launch leaves _active untouched. Entries whose object is gone do not
// count.
bool FireworksStrikeHandler::IsAimFirework() const {
    return std::any_of(_active.begin(), _active.end(), [](const Ref& ref) { return ref.Get() != nullptr; });
}

// Keeps the order of the interactable list, which the stable sorts later preserve among equal
// weights. Targets already under a strike are left out, so two overlapping strikes do not share
// one.
std::vector<level::StateController*> FireworksStrikeHandler::Candidates() const {
    std::vector<level::StateController*> found;
    for (level::IInteractableTarget* target : _interactables.GetInteractableTargets()) {
        auto* controller = AsController(target);
        if (controller == nullptr || !controller->CanBeFireworkRocketTarget() || IsActiveTarget(controller)) continue;
        // The registered list can yield the same controller more than once; a duplicate would take
        // two places and get two rockets.
        if (std::find(found.begin(), found.end(), controller) != found.end()) continue;
        found.push_back(controller);
    }
    return found;
}

// False while aiming. Once the rockets are launched the state is Ready again, so this can be true
// with rockets still in flight, provided some other target is free. It applies neither the runner
// rule nor the goal filter, so a true answer does not promise that a strike will find targets.
bool FireworksStrikeHandler::TargetExists() const {
    if (_state != EBonusState::Ready) return false;
    for (level::IInteractableTarget* target : _interactables.GetInteractableTargets()) {
        auto* controller = AsController(target);
        if (controller != nullptr && !IsHome(controller) && controller->CanBeFireworkRocketTarget() &&
            !IsActiveTarget(controller)) {
            return true;
        }
    }
    return false;
}

// Counts the controllers whose current state is the occupied one, whether or not a rocket could
// strike them. The result is the limit that PassesRunnerRule works with.
int FireworksStrikeHandler::CountOccupied() const {
    int count = 0;
    for (level::IInteractableTarget* target : _interactables.GetInteractableTargets()) {
        auto* controller = platform::meta::CachedCast<level::OccupiedStateController>(target);
        if (controller != nullptr && platform::meta::CachedCast<level::OccupiedState>(controller->CurrentState()) != nullptr) {
            ++count;
        }
    }
    return count;
}

// Lets through at most as many runner-spawning targets as there are occupied objects; with none
// occupied there is no limit. With occupied = 2 the first two runner spawners pass and the third
// is refused, while other targets pass without being counted. The caller owns the counter and must
// reset it before each new pass.
bool FireworksStrikeHandler::PassesRunnerRule(level::StateController& target, int occupied, int& runners) const {
    if (occupied <= 0) return true;
    if (platform::meta::CachedCast<level::SpawnRunnerWorkerState>(target.CurrentState()) == nullptr) return true;
    ++runners;
    return runners <= occupied;
}

// Fisher-Yates from the last slot down: slot i - 1 swaps with a random slot from 0 to i - 1. This
// relies on Next(i) staying below i. Lists of zero or one target draw no random number.
void FireworksStrikeHandler::Shuffle(std::vector<level::StateController*>& targets) const {
    platform::random::IRandomSource& random = platform::random::GlobalRandom::Get();
    for (std::size_t i = targets.size(); i > 1; --i) {
        const int j = random.Next(static_cast<int>(i));
        std::swap(targets[i - 1], targets[static_cast<std::size_t>(j)]);
    }
}

// Works in three steps: pick up to RocketTargets targets, widen them to what stands along the ways
// from the home, then cancel the tasks of the result. RocketTargets therefore limits the picks and
// not the rockets: the path step can return more targets than that, or fewer when ways are
// missing.
std::vector<level::StateController*> FireworksStrikeHandler::ChooseBonusTargets() {
    const int rocketTargets = _bonusSettings != nullptr ? _bonusSettings->RocketTargets : 0;
    // Clamped before the cast, since a negative setting would turn into a huge unsigned count.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, rocketTargets));
    const std::vector<level::StateController*> candidates = Candidates();
    const int occupied = CountOccupied();
    int runners = 0;

    std::vector<level::StateController*> picked;
    // First choice: targets that consume resources, homes excluded, within the runner limit.
    for (level::StateController* candidate : candidates) {
        if (candidate->GetAllConsumedResources().empty() || IsHome(candidate)) continue;
        if (PassesRunnerRule(*candidate, occupied, runners)) picked.push_back(candidate);
    }
    // Lightest first, so that the cut to the wanted number keeps the targets with the fewest
    // objects between them and the home.
    std::stable_sort(picked.begin(), picked.end(), BonusTargetsComparer(_weights, true));
    // Too few consumers: fill up with targets that consume nothing, this time heaviest first. With
    // 5 wanted, 3 picked and 4 others, missing is min(2, 4) = 2 and the two heaviest others join.
    // The runner rule is not applied to these.
    if (picked.size() < wanted) {
        std::vector<level::StateController*> others;
        for (level::StateController* candidate : candidates) {
            if (candidate->GetAllConsumedResources().empty() && !IsHome(candidate)) others.push_back(candidate);
        }
        std::stable_sort(others.begin(), others.end(), BonusTargetsComparer(_weights, false));
        const std::size_t missing = std::min(wanted - picked.size(), others.size());
        picked.insert(picked.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(missing));
    }
    if (picked.size() > wanted) picked.resize(wanted);
    // Shuffled only after the cut, so the weights decide who is picked and chance decides the
    // order in which the ways are walked.
    Shuffle(picked);

    // The path step counts runners afresh, because its result is built from nothing and picked
    // targets must pass the rule again to enter it.
    runners = 0;
    std::vector<level::StateController*> result;
    level::IWorkerProviderBuilding* home =
        _buildings != nullptr ? _buildings->GetBuildingForWorkerType(level::EWorkerType::Worker, level::ESubLevelType::Main)
                              : nullptr;
    // Casting a null home gives null, so a missing building manager, a missing home and a home
    // without a waypoint all end in the branch below.
    auto* homeController = dynamic_cast<level::StateController*>(home);
    level::WayPoint* homePoint = homeController != nullptr ? homeController->GetWayPoint() : nullptr;
    if (homePoint == nullptr) {
        // No way to search from: the picked targets themselves are struck.
        if (_log != nullptr) _log->LogError("[FireworksStrikeBonus] No Worker home with a waypoint: no path step");
        result = picked;
    } else {
        const int homeIndex = _pathGraph.GetWayPointIndex(homePoint);
        for (level::StateController* target : picked) {
            // By waypoint: the graph keeps found ways until an attachment changes.
            const int end = _pathGraph.GetWayPointIndex(target->GetWayPoint());
            // A negative index on either side means there is no waypoint to search with, and is
            // handled like a way that was not found: the pick is skipped and the others go on.
            const level::PathPtr path = end >= 0 && homeIndex >= 0 ? _pathGraph.SearchPath(homeIndex, end) : nullptr;
            if (path == nullptr || path->PathStatus == level::Path::EPathStatus::NotFound) {
                if (_log != nullptr) {
                    _log->LogDebug("[FireworksStrikeBonus] Path not found, target: " + target->gameObject().name());
                }
                continue;
            }
            // Walks the way from the home outwards and takes what a rocket can strike at each
            // point, so obstacles nearer the home come earlier in the firing order. A picked
            // target gets in only by being attached to a point of some way. Ways often share their
            // first points, hence the search in result for duplicates.
            for (level::WayPoint* point : path->WayPoints) {
                if (point == nullptr) continue;
                // A copy: a runner rule never changes attachments, but stay safe.
                const std::vector<level::WayPoint::ObjectHandle> attached = point->ConnectedGameObjects;
                for (const level::WayPoint::ObjectHandle& handle : attached) {
                    platform::engine::SceneObject* object = handle.Get();
                    auto* controller = object != nullptr ? object->GetComponent<level::StateController>() : nullptr;
                    if (controller == nullptr || !controller->CanBeFireworkRocketTarget() ||
                        IsActiveTarget(controller) ||
                        std::find(result.begin(), result.end(), controller) != result.end()) {
                        continue;
                    }
                    if (PassesRunnerRule(*controller, occupied, runners)) result.push_back(controller);
                }
            }
        }
    }
    // CancelTask acts on the target, so it is called just for the final list and once per target.
    // A target that refuses is dropped from the strike, which can leave the result empty.
    std::erase_if(result, [](level::StateController* target) { return !target->CancelTask(); });
    return result;
}

// Unlike the bonus choice this searches no paths, cancels no tasks and applies no runner rule.
// Targets of the current goals are left out, and without a goal manager nothing is excluded on
// that ground.
std::vector<level::StateController*> FireworksStrikeHandler::ChooseBoosterTargets() const {
    std::vector<level::IGoalTarget*> goalTargets;
    if (_goals != nullptr) {
        for (level::IGoal* goal : _goals->GetCurrentGoals()) {
            if (goal == nullptr) continue;
            for (level::IGoalTarget* target : goal->GetGoalTargets()) goalTargets.push_back(target);
        }
    }
    auto choose = [&](bool withoutProvided) {
        std::vector<level::StateController*> found;
        for (level::StateController* candidate : Candidates()) {
            if (IsHome(candidate)) continue;
            if (withoutProvided && !candidate->GetProvidedResources().empty()) continue;
            // Converted to the goal interface before the comparison, so that both sides are
            // pointers to the same base of the object.
            const level::IGoalTarget* asGoal = candidate;
            if (std::find(goalTargets.begin(), goalTargets.end(), asGoal) != goalTargets.end()) continue;
            found.push_back(candidate);
        }
        return found;
    };
    std::vector<level::StateController*> targets = choose(true);
    // The second pass admits targets that provide resources, but only if the first found nothing
    // at all. It does not top up: one target from the first pass with three wanted still gives a
    // strike of one.
    if (targets.empty()) targets = choose(false);
    std::stable_sort(targets.begin(), targets.end(), BonusTargetsComparer(_weights, true));
    const int rocketTargets = _boosterSettings != nullptr ? _boosterSettings->RocketTargets : 0;
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, rocketTargets));
    if (targets.size() > wanted) targets.resize(wanted);
    return targets;
}

// Replaces the firing queue but adds to _active, since rockets of an earlier strike may still be
// flying at their targets. The caller must have set _current and booster mode, and must have
// dropped unlaunched targets, or those would stay active with no rocket coming.
void FireworksStrikeHandler::Activate(std::vector<level::StateController*> targets) {
    _chosen.clear();
    for (level::StateController* target : targets) {
        _chosen.emplace_back(target);
        _active.emplace_back(target);
    }
    ChangeState(EBonusState::Aim);
}

void FireworksStrikeHandler::OnStartBonus(const StartBonusSignal& signal) {
    // A start that arrives while a strike is aiming is ignored, so the running strike keeps its
    // targets.
    if (signal.BonusType != kType || _state != EBonusState::Ready) return;
    // A bonus strike is the player's: it waits while the game is paused.
    _isBoosterMode = false;
    _current = _bonusSettings;
    ++_activations;
    std::vector<level::StateController*> targets = ChooseBonusTargets();
    if (targets.empty()) {
        if (_log != nullptr) {
            _log->LogError("[FireworksStrikeBonus] NO TARGETS FOUND, activation number: " + std::to_string(_activations));
        }
        _bus.TryFire(StopBonusSignal{kType});
        // The unit is only marked as due here and given back on the next tick, when the bonus
        // object has heard the start whatever its place among the subscribers.
        _unitDue = true;
        return;
    }
    // Counted before the move, which leaves the local list unusable for the log.
    const std::size_t count = targets.size();
    Activate(std::move(targets));
    if (_log != nullptr) {
        _log->LogDebug("[FireworksStrikeBonus] Activated, activation number: " + std::to_string(_activations) +
                       ", targets selected: " + std::to_string(count) + ", active targets: " +
                       std::to_string(_active.size()));
    }
}

void FireworksStrikeHandler::DropUnlaunched() {
    // Rockets in flight are unaffected: Launch has emptied _chosen by then, so their targets are
    // found only in _active.
    for (const Ref& ref : _chosen) {
        std::erase_if(_active, [&ref](const Ref& active) { return active == ref; });
    }
    _chosen.clear();
}

// Takes over at once, even from a strike that is still aiming. The unlaunched targets go first, so
// that they can be candidates again, and the pass through Ready rewinds the aiming. If nothing is
// found, booster mode stays on until the next bonus start.
void FireworksStrikeHandler::OnBoosterActivation() {
    DropUnlaunched();
    ChangeState(EBonusState::Ready);
    _isBoosterMode = true;
    _current = _boosterSettings;
    std::vector<level::StateController*> targets = ChooseBoosterTargets();
    if (targets.empty()) {
        if (_log != nullptr) _log->LogError("[FireworksStrikeBooster] NO TARGETS FOUND");
        return;
    }
    Shuffle(targets);
    const std::size_t count = targets.size();
    Activate(std::move(targets));
    if (_log != nullptr) {
        _log->LogDebug("[FireworksStrikeBooster] Activated, targets selected: " + std::to_string(count) +
                       ", active targets: " + std::to_string(_active.size()));
    }
}

void FireworksStrikeHandler::GiveUnitBackIfDue() {
    if (!_unitDue) return;
    // Cleared before anything is fired, so one failed start gives back one unit at most. If the
    // bonus cannot be found, the debt is dropped and not retried.
    _unitDue = false;
    auto* bonus = _bonuses != nullptr ? dynamic_cast<Bonus*>(_bonuses->GetBonus(kType)) : nullptr;
    if (bonus == nullptr) return;
    // The bonus object may have heard the start after this handler did: it
    // is running then, and the stop is told again.
    if (bonus->IsActive()) _bus.TryFire(StopBonusSignal{kType});
    bonus->GiveUnitBack();
}

void FireworksStrikeHandler::Tick() {
    // Ahead of the pause check, so the unit comes back even while the game is paused.
    GiveUnitBackIfDue();
    // While paused outside booster mode the drop timers stand still too, because CheckTapResources
    // is not reached.
    if (_pause.IsPaused() && !_isBoosterMode) return;
    if (_state == EBonusState::Aim) {
        // Targets destroyed since are already out of the list.
        _aimCountdown -= platform::engine::Time::deltaTime();
        // The countdown starts at 0, so the first tick draws the first aim. With three targets and
        // an AimTimeout of 0.5 the aims come at about 0, 0.5 and 1 second, and the launch at about
        // 1.5, as the last aim also gets its full time. At most one aim is drawn per tick, and the
        // countdown is set anew without carrying over any overshoot.
        if (_aimCountdown <= 0 && _aimCount < _chosen.size()) {
            level::StateController* target = _chosen[_aimCount].Get();
            if (target != nullptr) {
                _rockets.DrawAim(target->GetTapResourceSpawnPosition());
                const std::string& sound = Current().AimSound;
                if (_audio != nullptr && !sound.empty()) _audio->Play(sound);
            }
            _aimCountdown = Current().AimTimeout;
            ++_aimCount;
        } else if (_aimCountdown <= 0) {
            _bus.TryFire(fx::FXHideAllAimsSignal{});
            // Ready comes before Launch, so the stop signals go out before the first rocket and
            // the log still sees the full queue.
            ChangeState(EBonusState::Ready);
            Launch();
        }
    }
    CheckTapResources(false);
}

// Delays add up along the queue: the first living target gets 0, and each later one adds a random
// pause. With a range of 0.2 to 0.4 the third rocket starts 0.4 to 0.8 seconds after the call.
// Targets that are gone add no pause.
void FireworksStrikeHandler::Launch() {
    platform::random::IRandomSource& random = platform::random::GlobalRandom::Get();
    float delay = 0;
    bool first = true;
    // Moved to a local list first, so the loop does not depend on _chosen, which signal handlers
    // may edit.
    const std::vector<Ref> chosen = std::move(_chosen);
    _chosen.clear();
    for (const Ref& ref : chosen) {
        level::StateController* target = ref.Get();
        if (target == nullptr) continue;
        if (!first) delay += random.Range(Current().RocketTimeoutFrom, Current().RocketTimeoutTo);
        first = false;
        _rockets.LaunchRocket(&target->gameObject(), delay, _isBoosterMode);
    }
}

// A rocket whose target is gone lands without any effect: no drop, no camera shake and no applied
// signal.
void FireworksStrikeHandler::OnRocketHit(const fx::FXFireworkRocketHitsTargetSignal& signal) {
    if (signal.Rocket == nullptr) return;
    platform::engine::SceneObject* object = signal.Rocket->Target.Get();
    Ref target = object != nullptr ? object->GetComponent<level::StateController>() : nullptr;
    if (target.Get() == nullptr) return;
    // What the drop carries is read before the hit moves the target on:
    // afterwards its next state would answer.
    Drop drop{target->GetProvidedResources(), target->GetConsumedResources(), target->GetTapResourceSpawnPosition()};
    target->OnFireworkRocketHit();
    DropTapResource(drop);
    _bus.TryFire(app::CameraShakedSignal{Current().CameraShakeTime});
    _bus.TryFire(BonusAppliedSignal{kType, object});
    // Dead entries are cleared along with the struck target, so one that vanished unannounced does
    // not keep the list from becoming empty.
    std::erase_if(_active, [&](const Ref& ref) { return ref == target || ref.Get() == nullptr; });
    if (_active.empty() && _log != nullptr) _log->LogDebug("[FireworksStrikeBonus] Last rocket, active targets: EMPTY");
}

// Credits some provided resources directly, then spawns one tap resource. The direct credit comes
// before the checks on icons and template, so it happens even if nothing can be dropped.
void FireworksStrikeHandler::DropTapResource(const Drop& drop) {
    const level::ResourceStacks& provided = drop.Provided;
    const level::ResourceStacks& consumed = drop.Consumed;
    const platform::engine::Vector3& position = drop.Position;
    // Only the first stack's type is tested, yet the whole list is pushed. Meta resources, food
    // and wood are not credited here.
    if (!provided.empty()) {
        const level::EResourceType type = provided.front().ResourceType;
        if (!level::ResourceDescription::IsMetaResource(type) && type != level::EResourceType::Food &&
            type != level::EResourceType::Wood) {
            if (_resources != nullptr) _resources->Push(provided);
            if (_floatingResources != nullptr) _floatingResources->DropResources(position, provided);
        }
    }
    if (_iconPairs == nullptr || _iconPairs->empty()) {
        if (_log != nullptr) _log->LogError("[FireworksStrikeBonus] No tap resource icons: nothing dropped");
        return;
    }
    if (_tapResource == nullptr) {
        if (_log != nullptr) _log->LogError("[FireworksStrikeBonus] No tap resource template: nothing dropped");
        return;
    }
    // The fallback when no icon pair matches: 5 of the first pair's type.
    level::ResourceStack content(5, _iconPairs->front().Type);
    std::string sprite = _iconPairs->front().Sprite;
    // The first pair that matches wins, so the order of the icon list decides between consumed and
    // provided; consumed is tested first only within one pair. If the list holds A then B, and the
    // target consumed B and provided 3 of A, the drop is 3 of A. A consumed match gives the amount
    // from the settings, a provided match the stack's own count.
    for (const TapResourceTypeSpritePair& pair : *_iconPairs) {
        if (!consumed.empty() && pair.Type == consumed.front().ResourceType) {
            content = level::ResourceStack(Current().ResourcesAfterBlockCleaning, pair.Type);
            sprite = pair.Sprite;
            break;
        }
        if (!provided.empty() && pair.Type == provided.front().ResourceType) {
            content = level::ResourceStack(provided.front().ResourceCount, pair.Type);
            sprite = pair.Sprite;
            break;
        }
    }

    platform::engine::SceneObject& object = _container.InstantiatePrefab(*_tapResource, nullptr, position);
    object.transform().SetEulerAngles(platform::engine::Vector3(0, 0, 0));
    auto* tap = object.GetComponent<level::ResourceTap>();
    if (tap == nullptr) {
        if (_log != nullptr) _log->LogError("[FireworksStrikeBonus] The tap resource template has no ResourceTap");
        platform::engine::Object::Destroy(&object);
        return;
    }
    tap->SetOverrideIcon(sprite);
    const std::shared_ptr<level::DropResources> record = tap->GetDropResources();
    tap->SetResourceStack({content}, record != nullptr && record->AdditionalResources);

    // Finishes tweens already tied to the object. It must come before the two sequences below,
    // which use the same target and would be completed with them.
    platform::tween::Complete(platform::tween::TweenTarget(&object));
    platform::engine::Transform& shape = object.transform();
    TapResourceSettings entry;
    entry.Resource = tap;
    entry.Timeout = Current().ResourceGrabTimeout;
    // A single pulse of 0.9 seconds that ends at scale 1.
    entry.ScaleSequence = platform::tween::Tween::Sequence()
                              .Append(platform::tween::DOScale(shape, 1.2f, 0.3f))
                              .Append(platform::tween::DOScale(shape, 0.8f, 0.3f))
                              .Append(platform::tween::DOScale(shape, 1.0f, 0.3f))
                              .SetTarget(&object);
    platform::engine::ObjectRef<level::ResourceTap> ref = tap;
    // Loops without end, once every 0.4 seconds, so it has to be killed when the drop is collected
    // or the handler is disposed.
    entry.RotateSequence = platform::tween::Tween::Sequence()
                               .AppendInterval(0.2f)
                               .AppendCallback([ref] {
                                   // The callback holds a reference and not a raw pointer, because
                                   // the drop can be destroyed between two loops.
                                   if (level::ResourceTap* alive = ref.Get()) alive->NotifyHighlightEntity();
                               })
                               .AppendInterval(0.2f)
                               .SetLoops(-1)
                               .SetTarget(&object);
    _tapResources.push_back(std::move(entry));
}

// Collects the drops whose time has run out or that were marked as grabbed; force treats all of
// them as run out, whatever time they had left.
void FireworksStrikeHandler::CheckTapResources(bool force) {
    if (_tapResources.empty()) return;
    const float dt = platform::engine::Time::deltaTime();
    std::vector<TapResourceSettings> finished;
    for (auto it = _tapResources.begin(); it != _tapResources.end();) {
        it->Timeout = force ? 0.0f : it->Timeout - dt;
        if (it->GrabbedByPlayer || it->Timeout <= 0) {
            finished.push_back(std::move(*it));
            it = _tapResources.erase(it);
        } else {
            ++it;
        }
    }
    // Collected after the list is settled: a collection destroys the drop,
    // and the destruction signal comes back here.
    for (TapResourceSettings& entry : finished) {
        // A drop that is already gone is not finished a second time, but its sequences are still
        // killed.
        if (level::ResourceTap* tap = entry.Resource.Get()) tap->OnInteractionFinished(1);
        entry.ScaleSequence.Kill();
        entry.RotateSequence.Kill();
    }
}

void FireworksStrikeHandler::OnInteractableDestroyed(const level::InteractableDestroyedSignal& signal) {
    auto* controller = dynamic_cast<level::StateController*>(signal.InteractableTarget);
    if (controller == nullptr) return;
    // Also purges entries whose object vanished earlier, so the list does not gather dead
    // references.
    std::erase_if(_active, [controller](const Ref& ref) { return ref.Get() == controller || ref.Get() == nullptr; });
    // With A, B, C chosen and two aims drawn, losing A leaves B, C and lowers _aimCount from 2 to
    // 1, so the next aim still goes to C. Without that step C would be passed over.
    for (std::size_t i = 0; i < _chosen.size();) {
        if (_chosen[i].Get() == controller || _chosen[i].Get() == nullptr) {
            // One already aimed at: the next aim keeps its place in the order.
            if (i < _aimCount) --_aimCount;
            _chosen.erase(_chosen.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (TapResourceSettings& entry : _tapResources) {
        // Only marked here: the entry leaves the list on the next CheckTapResources, which may be
        // running further up the call stack.
        if (entry.Resource.Get() == controller) entry.GrabbedByPlayer = true;
    }
}

void FireworksStrikeHandler::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal == nullptr) return;
    // Just the state being left matters, not the one entered.
    if (signal->OldGameState != save::GameState::Gameplay && signal->OldGameState != save::GameState::LevelLoading) {
        return;
    }
    // Before the change to Ready, so the queue is empty when the stop signals go out. Targets of
    // rockets in flight stay active.
    DropUnlaunched();
    ChangeState(EBonusState::Ready);
    CheckTapResources(true);
}

std::vector<level::StateController*> FireworksStrikeHandler::ChosenTargets() const {
    std::vector<level::StateController*> targets;
    for (const Ref& ref : _chosen) {
        if (level::StateController* target = ref.Get()) targets.push_back(target);
    }
    return targets;
}

// Subscriptions go first, so no signal can refill the lists while they are cleared. Waiting drops
// are let go without being collected; only their sequences are killed. A unit still due is not
// given back.
void FireworksStrikeHandler::Dispose() {
    _subscriptions.clear();
    for (TapResourceSettings& entry : _tapResources) {
        entry.ScaleSequence.Kill();
        entry.RotateSequence.Kill();
    }
    _tapResources.clear();
    _active.clear();
    _chosen.clear();
    _unitDue = false;
}

}  // namespace meta
