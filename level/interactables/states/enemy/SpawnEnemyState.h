#pragma once
// A spawner that throws one enemy at a time from its resource template (the
// enemy template): after a short random delay (none with
// IsForceSpawnOnStart) it creates the enemy inactive at its start offset,
// plays the throw, and releases the enemy towards its end offset on the
// throw's event (or its completion). While the enemy lives the timer stands;
// once it is gone the timer runs FloatParam0 seconds for the next one.
//
// Protocol: the controller ticks it in Gameplay. The first drop that the tap
// provider's entry makes is swallowed. A task on the spawner holds the timer
// from its creation to its removal (an enemy out or not), and so does work
// on it. Finishing the work before the thrown enemy was released finishes
// that enemy too. Boosters do not reach it.

#include "level/interactables/states/enemy/SpawnEnemyAnimation.h"
#include "level/interactables/states/providers/ResourceTapProviderState.h"

#include <functional>
#include <memory>

namespace level {

class Task;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class SpawnEnemyState : public ResourceTapProviderState {
public:
    // Designer.
    SpawnEnemyAnimation AnimationName;
    bool IsForceSpawnOnStart = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Exit() override;
    void Tick() override;
    using ResourceTapProviderState::DropResources;
    void DropResources() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;

    platform::engine::Vector3 GetStartResourceDropSettings() override;
    platform::engine::Vector3 GetEndResourceDropSettings() override;

    bool IsTaskCreated() const { return _taskCreated; }
    bool IsReleased() const { return _animationEventHappened; }

protected:
    void OnDestroy() override;
    // Plays the throw and runs `release` on its event or completion; false
    // when nothing could be played (the caller then releases at once).
    virtual bool PlayThrowAnimation(std::function<void()> release);
    virtual void Release(platform::engine::SceneObject* enemy);

private:
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    bool IsOwnTask(const std::shared_ptr<Task>& task);
    void Subscribe(bool flag);

    bool _animationEventHappened = false;
    bool _ignoreFirstDrop = true;
    bool _taskCreated = false;
    bool _subscribed = false;
};

}  // namespace level
