#pragma once
// An ordinary task whose work sets a new interactable travelling from the
// state to an end point: spawned at the worker's first work beat, or at the
// end of the work when no beat came. When its trip is complete (or a
// firework rocket hits), it and this interactable advance.
//
// Protocol: Enter listens for FlyingStateControllerMoveCompleteSignal, Exit
// stops. The spawn clears Interactable, so the state takes no more taps.

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/spawnmove/SpawnedMovingObject.h"

namespace platform::di {
class DiContainer;
}

namespace level {

struct FlyingStateControllerMoveCompleteSignal;

class SpawnAndMoveObjectState : public BaseState {
public:
    using InjectBase = BaseState;

    // Designer: ResourcePrefab and the two offsets from the state's position.
    level::ResourceDropSettings ResourceDropSettings;

    void Construct(platform::di::DiContainer& container);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SetResourcePrefab(platform::engine::Template prefab) { _object.SetPrefab(std::move(prefab)); }

    void Enter() override;
    void Exit() override;
    void OnInteractionProcessed(std::string_view eventName) override;
    void OnInteractionFinished(int multiplier) override;
    bool TryChangeStateAfterFireworkRocketHit() override;

    void SpawnObject();
    bool IsSpawned() const { return spawned; }
    platform::engine::SceneObject* GetSpawnedObject() const { return _object.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnMovementComplete(const FlyingStateControllerMoveCompleteSignal& signal);
    void Subscribe(bool flag);

    platform::di::DiContainer* _container = nullptr;
    SpawnedMovingObject _object;
    bool spawned = false;
    bool _subscribed = false;
};

}  // namespace level
