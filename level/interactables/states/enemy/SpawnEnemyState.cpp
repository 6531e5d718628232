/*
 * Carries one enemy from the timer to its release. DropResources creates the enemy inactive, keeps
 * it in Resource and passes PlayThrowAnimation a callback that ends in Release, which wakes the
 * enemy and sends it to the end point. Between the two _animationEventHappened is false, and
 * OnInteractionFinished uses that to tell a pending enemy from a released one. The task handlers
 * keep _taskCreated, which makes Tick skip the inherited timer; they are connected by Enter and
 * disconnected by Exit or OnDestroy.
 */
#include "level/interactables/states/enemy/SpawnEnemyState.h"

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
#include "level/tasks/registry/SpawnedEnemyData.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

namespace level {

using platform::engine::Vector3;

void DescribeFields(platform::engine::FieldVisitor& fields, SpawnEnemyAnimation& record) {
    fields.Field("DropAnimationName", record.DropAnimationName);
    fields.Field("IdleAnimationName", record.IdleAnimationName);
    fields.Field("SpawnOnEvent", record.SpawnOnEvent);
}

void SpawnEnemyState::DescribeFields(platform::engine::FieldVisitor& fields) {
    ResourceTapProviderState::DescribeFields(fields);
    fields.Field("AnimationName", AnimationName);
    fields.Field("IsForceSpawnOnStart", IsForceSpawnOnStart);
}

// _subscribed makes a repeated call do nothing, so Exit followed by OnDestroy unsubscribes once. A
// signal the bus does not declare is passed over, which is why the way out uses TryUnsubscribe.
void SpawnEnemyState::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    _subscribed = flag;
    auto& bus = *_signalBus;
    if (flag) {
        if (bus.IsDeclared<TaskCreatedSignal>()) bus.Subscribe<TaskCreatedSignal>(this, &SpawnEnemyState::OnTaskCreated);
        if (bus.IsDeclared<TaskRemovedSignal>()) bus.Subscribe<TaskRemovedSignal>(this, &SpawnEnemyState::OnTaskRemoved);
        return;
    }
    bus.TryUnsubscribe<TaskCreatedSignal>(this, &SpawnEnemyState::OnTaskCreated);
    bus.TryUnsubscribe<TaskRemovedSignal>(this, &SpawnEnemyState::OnTaskRemoved);
}

void SpawnEnemyState::Enter() {
    ResourceTapProviderState::Enter();
    Subscribe(true);
    // Set after the base Enter so that this delay stands whatever the entry left in the timer.
    // With a Period() of 30 the delay is drawn between 0 and 3.
    _currentTimeout =
        IsForceSpawnOnStart ? 0.0f : platform::random::GlobalRandom::Get().Range(0.0f, Period() / 10.0f);
}

void SpawnEnemyState::Exit() {
    ResourceTapProviderState::Exit();
    Subscribe(false);
}

void SpawnEnemyState::OnDestroy() {
    Subscribe(false);
    ResourceTapProviderState::OnDestroy();
}

void SpawnEnemyState::Tick() {
    // The base Tick is not called at all while held, so the timer keeps its value and later goes
    // on from there.
    if (IsInteractaion() || _taskCreated) return;
    ResourceTapProviderState::Tick();
}

Vector3 SpawnEnemyState::GetStartResourceDropSettings() {
    return transform().position() + FlipOnX(ResourceDropSettings.StartDropPosition);
}

Vector3 SpawnEnemyState::GetEndResourceDropSettings() {
    return transform().position() + ResourceDropSettings.EndDropPosition;
}

void SpawnEnemyState::DropResources() {
    // Swallows one drop in the object's life, not one per entry: nothing sets the flag again.
    if (_ignoreFirstDrop) {
        _ignoreFirstDrop = false;
        return;
    }
    if (_audioManager != nullptr && _playableAudio != nullptr) _audioManager->Stop(_playableAudio);
    _playableAudio = nullptr;
    const platform::engine::Template* prefab = ResourcePrefab();
    if (prefab == nullptr || _container == nullptr) {
        core::LogSystem::Error("[SpawnEnemyState] No enemy template on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Try again a period later rather than every frame.
        _currentTimeout = Period();
        return;
    }
    const Vector3 start = GetStartResourceDropSettings();
    auto& enemy = EnemyContainer(*_container).InstantiatePrefab(*prefab, nullptr, start);
    auto& placed = enemy.transform();
    // Detached first, so the values below are not relative to a parent. They replace whatever
    // rotation and scale the template brought along.
    placed.SetParent(nullptr);
    placed.SetPosition(start);
    placed.SetEulerAngles(Vector3(0, 0, 0));
    placed.SetLocalScale(Vector3(1, 1, 1));
    enemy.SetActive(false);
    Resource = &enemy;
    _animationEventHappened = false;

    // The callback may run when the spawner or the enemy is already gone. The references then give
    // null, where raw pointers would dangle.
    platform::engine::ObjectRef<SpawnEnemyState> self(this);
    platform::engine::ObjectRef<platform::engine::SceneObject> thrown(&enemy);
    const bool played = PlayThrowAnimation([self, thrown] {
        if (SpawnEnemyState* alive = self.Get()) alive->Release(thrown.Get());
    });
    QueueIdle(_animator, AnimationName.IdleAnimationName, gameObject());
    // Fired before the fallback release below, so when no throw could be played listeners hear of
    // the enemy while it is still inactive. Enemy is null in the data if the template has no
    // StateController.
    if (_signalBus != nullptr) {
        auto data = std::make_shared<SpawnedEnemyData>();
        data->Enemy = enemy.GetComponent<StateController>();
        data->Spawner = dynamic_cast<StateController*>(&_stateController.Get());
        _signalBus->TryFire(SpawnEnemySignal{std::move(data)});
    }
    IsResourceDrop = true;
    if (!played) Release(&enemy);
}

// The result says whether PlayThrow returned a track entry; without one the callback cannot be
// counted on, and DropResources releases the enemy itself.
bool SpawnEnemyState::PlayThrowAnimation(std::function<void()> release) {
    return PlayThrow(_animator, AnimationName.DropAnimationName, AnimationName.SpawnOnEvent, std::move(release),
                     gameObject()) != nullptr;
}

// A null enemy, one destroyed during the throw, still plays the sound and sets the flag, so the
// throw counts as over either way.
void SpawnEnemyState::Release(platform::engine::SceneObject* enemy) {
    PlayOnce(AudioSettings.Special1);
    if (enemy != nullptr) {
        enemy->SetActive(true);
        if (auto* mover = enemy->GetComponent<IMovingProvider>()) mover->SetTargetPoint(GetEndResourceDropSettings());
    }
    _animationEventHappened = true;
}

void SpawnEnemyState::OnInteractionStarted() {
    ResourceTapProviderState::OnInteractionStarted();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

void SpawnEnemyState::OnInteractionFinished(int multiplier) {
    ResourceTapProviderState::OnInteractionFinished(multiplier);
    // After the release the enemy is on its own and is not touched. Before it, the enemy's
    // controller is finished with 1, not with the multiplier given here.
    if (_animationEventHappened) return;
    if (platform::engine::SceneObject* enemy = Resource.Get()) {
        if (auto* controller = enemy->GetComponent<StateController>()) controller->OnInteractionFinished(1);
    }
}

void SpawnEnemyState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) { (void)settings; }

// Both sides are cast to StateController so that pointers of one type are compared. True also
// implies a signal bus, which lets the two handlers below use it unchecked.
bool SpawnEnemyState::IsOwnTask(const std::shared_ptr<Task>& task) {
    if (task == nullptr || _signalBus == nullptr) return false;
    return dynamic_cast<StateController*>(&task->GetTarget()) == dynamic_cast<StateController*>(&_stateController.Get());
}

void SpawnEnemyState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (!IsOwnTask(signal.Task)) return;
    _taskCreated = true;
    _signalBus->TryFire(ui::RoundBarStopSignal{this});
}

void SpawnEnemyState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnTask(signal.Task)) return;
    // Cleared with an enemy out too: else the timer would never run again.
    _taskCreated = false;
    // With an enemy out no timer is running, so there is no bar to bring back. Otherwise the bar
    // resumes where the task stopped it: held at 12 of 30, the signal carries 12 and 30.
    if (IsResourceDrop) return;
    _signalBus->TryFire(ui::RoundBarStartSignal{this, EResourceType::Food, _currentTimeout, Period(), _currentMultiplier});
}

}  // namespace level
