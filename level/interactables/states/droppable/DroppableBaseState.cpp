/*
 * Hands out stored workers and computes where they appear and leave, as offsets from the state's
 * own position.
 */
#include "level/interactables/states/droppable/DroppableBaseState.h"

#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

// Takes from the end of _workers. An entry that is no IWorker is removed too and gives null.
IWorker* DroppableBaseState::GetWorker() {
    if (_workers.empty()) return nullptr;
    IAIFacade* last = _workers.back();
    _workers.pop_back();
    return dynamic_cast<IWorker*>(last);
}

platform::engine::Vector3 DroppableBaseState::GetWorkerSpawnPosition() {
    return GetPosition() + DroppableSettings.SpawnPosition;
}

platform::engine::Vector3 DroppableBaseState::GetWorkerExitPosition(int index) {
    const auto& exits = DroppableSettings.ExitPositions;
    if (exits.empty()) return GetWorkerSpawnPosition();
    const int count = static_cast<int>(exits.size());
    // Wraps an index outside the list, negative ones too: with 3 exits, 4 gives 1 and -1 gives 2.
    return GetPosition() + exits[((index % count) + count) % count];
}

void DroppableBaseState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("DroppableSettings", DroppableSettings);
}

}  // namespace level
