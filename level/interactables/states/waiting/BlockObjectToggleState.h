#pragma once
// Makes another interactable untappable (once it is idle: no task on it and,
// when its state regrows, regrown) or tappable again, then advances its own
// interactable and tells the level the paths changed.
//
// Protocol: Enter frees at once; blocking runs a routine on this state that
// checks each frame (the kind of the target's state is taken when it
// starts). A missing target is logged with the scene path and the state
// stays; a target removed while waited for is not waited for any more.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/RoutineHandle.h"

namespace level {

class StateController;
class TaskManager;

class BlockObjectToggleState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(TaskManager* taskManager);

    // Designer: the interactable to block or free, and which of the two.
    platform::engine::ObjectRef<StateController> _targetObject;
    bool _blockObjectToggle = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Exit() override;

    // For the autoplay bot.
    IInteractableTarget* GetTarget();

    // Sets the target's current state's Interactable (when it is a base state).
    void SetTargetInteractable(bool flag);
    // Advances the own interactable and announces the changed paths.
    void Advance();
    bool IsTargetBusy() const;

private:
    TaskManager* _taskManager = nullptr;
    platform::routines::RoutineHandle _routine;
};

}  // namespace level
