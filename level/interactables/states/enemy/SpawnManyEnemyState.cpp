/*
 * Keeps a set of end points filled with enemies in a cycle of throw, wait and throw. DropResources
 * creates an enemy for each end point that needs one and sets IsResourceDrop, which stops Tick.
 * Release then activates the enemies and gives each its end point. When one of them is destroyed,
 * OnInteractableDestroyed calls RestartProvider, which clears IsResourceDrop and starts a full
 * period, and Tick counts it down to the next throw. Tasks stop the countdown through
 * _taskCreated, and freezing or PauseTimer through a multiplier of 0.
 */
#include "level/interactables/states/enemy/SpawnManyEnemyState.h"

#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "level/interactables/states/enemy/EnemyContainer.h"
#include "level/interactables/states/enemy/EnemyThrow.h"
#include "level/interactables/states/enemy/SpawnEnemyFields.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/producing/ProducingSignals.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

#include <exception>
#include <limits>

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using Thrown = std::vector<platform::engine::ObjectRef<SceneObject>>;

// Only a pointer is kept, so the container must outlive this state's throws. While it is null
// DropResources creates no enemies.
void SpawnManyEnemyState::Construct(platform::di::DiContainer& container) { _container = &container; }

void DescribeFields(platform::engine::FieldVisitor& fields, EndObjectSettings& record) {
    fields.Field("Resource", record.Resource);
    fields.Field("Position", record.Position);
}

void DescribeFields(platform::engine::FieldVisitor& fields, ManyDropSettings& record) {
    fields.Field("ResourcePrefab", record.ResourcePrefab);
    fields.Field("StartPositionOffset", record.StartPositionOffset);
    fields.Field("EndObjects", record.EndObjects);
}

void SpawnManyEnemyState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ResourceProviderState::DescribeFields(fields);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
    fields.Field("AnimationName", AnimationName);
    fields.Field("AllowFirstDrop", AllowFirstDrop);
}

void SpawnManyEnemyState::Init() {
    ResourceProviderState::Init();
    for (EndObjectSettings& end : ResourceDropSettings.EndObjects) end.SetResourcePosition();
}

// The destroyed signal matters as much as the task signals: it is what restarts the timer after a
// throw. _subscribed lets Exit and OnDestroy both call this without unsubscribing twice.
void SpawnManyEnemyState::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    _subscribed = flag;
    auto& bus = *_signalBus;
    if (flag) {
        if (bus.IsDeclared<TaskCreatedSignal>()) bus.Subscribe<TaskCreatedSignal>(this, &SpawnManyEnemyState::OnTaskCreated);
        if (bus.IsDeclared<TaskRemovedSignal>()) bus.Subscribe<TaskRemovedSignal>(this, &SpawnManyEnemyState::OnTaskRemoved);
        if (bus.IsDeclared<InteractableDestroyedSignal>()) {
            bus.Subscribe<InteractableDestroyedSignal>(this, &SpawnManyEnemyState::OnInteractableDestroyed);
        }
        return;
    }
    bus.TryUnsubscribe<TaskCreatedSignal>(this, &SpawnManyEnemyState::OnTaskCreated);
    bus.TryUnsubscribe<TaskRemovedSignal>(this, &SpawnManyEnemyState::OnTaskRemoved);
    bus.TryUnsubscribe<InteractableDestroyedSignal>(this, &SpawnManyEnemyState::OnInteractableDestroyed);
}

void SpawnManyEnemyState::Enter() {
    ResourceProviderState::Enter();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::ProducingStopSignal{this});
    Subscribe(true);
}

// Clearing the reference makes a second call do nothing, so each caller may stop the sound without
// knowing whether it plays.
void SpawnManyEnemyState::StopWaitingSound() {
    if (_audioManager != nullptr && _playableAudio != nullptr) _audioManager->Stop(_playableAudio);
    _playableAudio = nullptr;
}

void SpawnManyEnemyState::Exit() {
    ResourceProviderState::Exit();
    Subscribe(false);
    // Neither the waiting loop nor the timer bar outlives the state.
    StopWaitingSound();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

void SpawnManyEnemyState::OnDestroy() {
    Subscribe(false);
    if (_signalBus != nullptr) {
        // Subscribe(false) does not cover this signal, so it is dropped separately; otherwise the
        // bus could keep a handler on a destroyed object.
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &SpawnManyEnemyState::OnFrozenStateChanged);
    }
    ResourceProviderState::OnDestroy();
}

void SpawnManyEnemyState::Tick() {
    if (_taskCreated || IsResourceDrop) return;
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    // At a multiplier of 2 a period of 30 seconds passes in 15; at 0 the timer stands still.
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    // The throw needs a value below zero, so a timer at exactly 0 waits one more tick.
    if (_currentTimeout >= 0) return;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
    DropResources();
}

// Loads the template on first need and keeps it; one given through SetResourcePrefab is used in
// place of the path. A failed load clears the path, so it is logged once and not tried again on
// later throws.
const platform::engine::Template* SpawnManyEnemyState::EnemyPrefab() {
    if (!_resourcePrefab && !ResourceDropSettings.ResourcePrefab.empty()) {
        try {
            _resourcePrefab = platform::engine::Template::Load(ResourceDropSettings.ResourcePrefab);
        } catch (const std::exception& error) {
            core::LogSystem::Error("[SpawnManyEnemyState] Can't load enemy template \"" +
                                   ResourceDropSettings.ResourcePrefab + "\" of " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()) + ": " + error.what());
            ResourceDropSettings.ResourcePrefab.clear();
        }
    }
    return _resourcePrefab ? &*_resourcePrefab : nullptr;
}

Vector3 SpawnManyEnemyState::GetStartResourceDropSettings() {
    return transform().position() + FlipOnX(ResourceDropSettings.StartPositionOffset);
}

Vector3 SpawnManyEnemyState::GetEndResourceDropSettings(int index) {
    const auto& ends = ResourceDropSettings.EndObjects;
    // Without end points there is no point 0 to fall back to either, so the spawner's own position
    // is given.
    if (ends.empty()) return transform().position();
    if (index < 0 || index >= static_cast<int>(ends.size())) index = 0;
    return ends[static_cast<std::size_t>(index)].Position;
}

void SpawnManyEnemyState::DropResources() {
    StopWaitingSound();
    auto& ends = ResourceDropSettings.EndObjects;
    // One slot per end point, left null where nothing is thrown, because Release uses the slot
    // number as the end point. With three points and only the middle one empty the slots are null,
    // enemy, null, and the enemy goes to point 1.
    Thrown thrown(ends.size());
    bool wanted = false;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // On the first drop either every point is skipped (AllowFirstDrop off) or every point gets
        // an enemy, even one whose Resource is already set. On later drops a point is skipped
        // while its enemy still exists.
        if ((!AllowFirstDrop && _isFirstDrop) || (!_isFirstDrop && ends[i].Resource.Get() != nullptr)) continue;
        wanted = true;
        const platform::engine::Template* prefab = EnemyPrefab();
        // The template and the container are the same for every point, so the remaining ones could
        // not be filled either.
        if (prefab == nullptr || _container == nullptr) break;
        const Vector3 start = GetStartResourceDropSettings();
        auto& enemy = EnemyContainer(*_container).InstantiatePrefab(*prefab, nullptr, start);
        auto& placed = enemy.transform();
        placed.SetParent(nullptr);
        placed.SetPosition(start);
        placed.SetEulerAngles(Vector3(0, 0, 0));
        placed.SetLocalScale(Vector3(1, 1, 1));
        enemy.SetActive(false);
        // Marks the point as taken, which both the next throw and OnInteractableDestroyed go by.
        // Resource, below, ends up holding just the last enemy created.
        ends[i].Resource = &enemy;
        thrown[i] = &enemy;
        Resource = &enemy;
    }
    // Reported only if some point needed an enemy, so a throw that had nothing to create is not
    // logged as a failure.
    if (wanted && _resourcePrefab == std::nullopt) {
        core::LogSystem::Error("[SpawnManyEnemyState] No enemy template on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    platform::engine::ObjectRef<SpawnManyEnemyState> self(this);
    // The callback holds its own copy of the slots, since it may run after this method has
    // returned.
    const bool played = PlayThrow(
        _animator, AnimationName.DropAnimationName, AnimationName.SpawnOnEvent,
        [self, thrown] {
            if (SpawnManyEnemyState* alive = self.Get()) alive->Release(thrown);
        },
        gameObject());
    QueueIdle(_animator, AnimationName.IdleAnimationName, gameObject());
    _isFirstDrop = false;
    // Arms RestartProvider for one restart after this throw.
    _isProviderAlreadyRestarted = false;
    IsResourceDrop = true;
    if (!played) Release(thrown);
}

void SpawnManyEnemyState::Release(const Thrown& thrown) {
    if (_signalBus != nullptr) _signalBus->TryFire(PathChangedSignal{});
    PlayOnce(AudioSettings.Special1);
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        SceneObject* enemy = thrown[i].Get();
        // Skips points that got no enemy as well as enemies destroyed before the release.
        if (enemy == nullptr) continue;
        enemy->SetActive(true);
        if (auto* mover = enemy->GetComponent<IMovingProvider>()) {
            mover->SetTargetPoint(GetEndResourceDropSettings(static_cast<int>(i)));
        }
    }
}

// Matches by scene object, so the signal must arrive while the end point's reference still gives
// the enemy. Other interactables match no end point and are ignored.
void SpawnManyEnemyState::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    if (signal.InteractableTarget == nullptr) return;
    SceneObject* gone = signal.InteractableTarget->GetGameObject();
    if (gone == nullptr) return;
    for (const EndObjectSettings& end : ResourceDropSettings.EndObjects) {
        if (end.Resource.Get() == gone) {
            RestartProvider();
            return;
        }
    }
}

// The first loss after a throw starts the period, and later ones do not lengthen it: if a second
// enemy goes 10 seconds into a period of 30, the throw still comes at 30 and refills both points.
void SpawnManyEnemyState::RestartProvider() {
    if (_isProviderAlreadyRestarted || _isInteractionProcess) return;
    IsResourceDrop = false;
    _currentTimeout = Period();
    // Stops any loop still playing before its reference is overwritten, after which nothing here
    // could stop it.
    StopWaitingSound();
    if (_audioManager != nullptr) {
        _playableAudio = _audioManager->Play(AudioSettings.Interaction, fx::AudioManager::EPlayMode::Loop, -1.0f, false,
                                             fx::AudioManager::EMixer::Sound, true);
    }
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::RoundBarStartSignal{this, EResourceType::Food, Period(), Period(), _currentMultiplier});
    }
    _isProviderAlreadyRestarted = true;
}

void SpawnManyEnemyState::OnInteractionStarted() {
    ResourceProviderState::OnInteractionStarted();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
    _isInteractionProcess = true;
}

void SpawnManyEnemyState::OnInteractionFinished(int multiplier) {
    ResourceProviderState::OnInteractionFinished(multiplier);
    // Cleared after the base call, so an enemy removed during that call still counts as removed
    // during the work.
    _isInteractionProcess = false;
}

void SpawnManyEnemyState::OnInteractionCancelled() {
    ResourceProviderState::OnInteractionCancelled();
    // A cancelled work ends the work too; left set, no removal would restart the timer again.
    _isInteractionProcess = false;
}

void SpawnManyEnemyState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) { (void)settings; }

// The requested speed is kept apart from the one in force: 1.5 set while frozen is stored in
// _speedMultiplier, while the timer and the bar get 0.
void SpawnManyEnemyState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0.0f : multiplier;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarSpeedChangedSignal{this, _currentMultiplier});
}

// Gives the largest float instead of the time left, so this timer never compares as shorter than
// another.
float SpawnManyEnemyState::GetLastTime() { return std::numeric_limits<float>::max(); }

bool SpawnManyEnemyState::IsOwnTask(const std::shared_ptr<Task>& task) {
    if (task == nullptr || _signalBus == nullptr) return false;
    return dynamic_cast<StateController*>(&task->GetTarget()) == dynamic_cast<StateController*>(&_stateController.Get());
}

// Only the bar is stopped here; _currentTimeout is left alone, and OnTaskRemoved shows the bar
// again from that value.
void SpawnManyEnemyState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (!IsOwnTask(signal.Task)) return;
    _taskCreated = true;
    _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

void SpawnManyEnemyState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnTask(signal.Task)) return;
    // Cleared with enemies out too: else the timer would never run again.
    _taskCreated = false;
    if (IsResourceDrop) return;
    // Sends the time left, unlike RestartProvider, which sends a full period twice.
    _signalBus->TryFire(ui::RoundBarStartSignal{this, EResourceType::Food, _currentTimeout, Period(), _currentMultiplier});
}

}  // namespace level
