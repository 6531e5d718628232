#pragma once
// Moves its own object, or the listed scene objects, in a straight line to a
// target point (an offset of the state object), then optionally advances the
// interactable.
//
// Protocol: Enter computes the world target, faces Bottom, starts moving
// when MoveOnEnter (else it waits until the interactable's path is
// available) and listens to the pause flag. Tick and PauseTick both move, so
// the objects also travel outside play; only the pause flag stops them. A
// list ends moving when its first object arrives.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/view/WorkerView.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"

#include <vector>

namespace app {
struct GamePauseChangedSignal;
}

namespace level {


class MovingObjectsState : public BaseState {
public:
    // Designer.
    bool MoveOnEnter = false;
    bool ToNextStateAfterMove = false;
    platform::engine::Vector2 _targetPoint;
    float _speed = 5.0f;
    WorkerView* _workerView = nullptr;
    std::vector<platform::engine::SceneObject*> ObjectsToMove;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Tick() override;
    void PauseTick() override;

    bool IsMoving() const { return _isMoving; }
    const platform::engine::Vector2& GetWorldTargetPoint() const { return _worldTargetPoint; }

protected:
    void OnDestroy() override;

private:
    void Move();
    void Finish();
    void FaceTarget();
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);

    platform::engine::Vector2 _worldTargetPoint;
    bool _isMoving = false;
    bool _isPaused = false;
    bool _subscribed = false;
    // The live entries of ObjectsToMove, taken on entry.
    std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>> _objects;
};

}  // namespace level
