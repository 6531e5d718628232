/*
 * Creates one worker from template 0, takes it through the base's joining, placing and registering
 * steps, hands it TargetController when its controller is a FloodedController, and announces the
 * path change last.
 */
#include "level/interactables/states/spawn/SpawnFloodedState.h"

#include "level/interactables/controller/StateController.h"
#include "level/workers/kinds/flooded/FloodedController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void SpawnFloodedState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) return;
    JoinWorkerHome(*worker);
    Place(*worker);
    RegisterWhenAsked(*worker);
    SetSubLevel(*worker);
    // A worker with another controller is still spawned, only without the target.
    if (auto* flooded = dynamic_cast<FloodedController*>(worker->GetWorkerController())) {
        flooded->TargetController = TargetController;
    }
    FirePathChanged();
}

void SpawnFloodedState::DescribeFields(platform::engine::FieldVisitor& fields) {
    SpawnWorkerState::DescribeFields(fields);
    fields.Field("TargetController", TargetController);
}

}  // namespace level
