#pragma once
// The base of drag-and-drop states: the interactable is a drop target while
// such a state is current; the state keeps the workers that are inside and
// says where they appear again (spawn position) and where they leave
// (exit positions, cycled).

#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/settings/ObjectSettings.h"

#include <vector>

namespace level {

class IAIFacade;

class DroppableBaseState : public BaseState, public IDroppableTarget, public IWorkerHandlerProvider {
public:
    // Offsets from the state's position.
    level::DroppableSettings DroppableSettings;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    bool IsDroppableState() const override { return true; }
    app::EInputType GetInputType() override { return app::EInputType::Droppable; }

    int GetCurrentWorkerCount() override { return _currentWorkerCount; }
    // Takes the most recently arrived worker out of the list; nullptr when none.
    IWorker* GetWorker() override;
    platform::engine::Vector3 GetWorkerSpawnPosition() override;
    // The exit position at index modulo their number; the spawn position without any.
    platform::engine::Vector3 GetWorkerExitPosition(int index);

protected:
    int _currentWorkerCount = 0;
    std::vector<IAIFacade*> _workers;
};

}  // namespace level
