#pragma once
// A spawner with several end points that throws one enemy to each end point
// that has none. Entering makes the first throw at once: to every end point
// with AllowFirstDrop, to none without (the designer's enemies stand there).
// When one of its end-point enemies is removed, the timer restarts (once per
// throw, not while the spawner is worked on) and after FloatParam0 seconds
// the next throw refills the empty end points.
//
// Protocol: the controller ticks it in Gameplay; a task on the spawner holds
// the timer from its creation to its removal. The custom return state pauses
// it with PauseTimer. Boosters do not reach it. A missing enemy template is
// logged; the throw then creates nothing.

#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/states/enemy/ManyDropSettings.h"
#include "level/interactables/states/enemy/SpawnEnemyAnimation.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace fx {
class PlayableAudio;
}
namespace platform::di {
class DiContainer;
}

namespace level {

class Task;
struct InteractableDestroyedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class SpawnManyEnemyState : public ResourceProviderState {
public:
    using InjectBase = ResourceProviderState;
    void Construct(platform::di::DiContainer& container);

    // Designer.
    ManyDropSettings ResourceDropSettings;
    SpawnEnemyAnimation AnimationName;
    bool AllowFirstDrop = true;
    // Run-time.
    bool IsResourceDrop = false;
    platform::engine::ObjectRef<platform::engine::SceneObject> Resource;

    void SetResourcePrefab(platform::engine::Template prefab) { _resourcePrefab = std::move(prefab); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Init() override;
    void Enter() override;
    void Exit() override;
    void Tick() override;
    using ResourceProviderState::DropResources;
    void DropResources() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void OnInteractionCancelled() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void SetSpeedMultiplier(float multiplier) override;
    float GetLastTime() override;

    platform::engine::Vector3 GetStartResourceDropSettings();
    // End point `index`, or end point 0 for an index out of range.
    platform::engine::Vector3 GetEndResourceDropSettings(int index);
    void PauseTimer() { SetSpeedMultiplier(0); }
    void RestartProvider();

    bool IsTaskCreated() const { return _taskCreated; }

protected:
    void OnDestroy() override;

private:
    void Release(const std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>>& thrown);
    const platform::engine::Template* EnemyPrefab();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    bool IsOwnTask(const std::shared_ptr<Task>& task);
    void Subscribe(bool flag);
    void StopWaitingSound();

    platform::di::DiContainer* _container = nullptr;
    fx::PlayableAudioRef _playableAudio;
    bool _taskCreated = false;
    bool _isFirstDrop = true;
    bool _isProviderAlreadyRestarted = false;
    bool _isInteractionProcess = false;
    bool _subscribed = false;
    std::optional<platform::engine::Template> _resourcePrefab;
};

}  // namespace level
