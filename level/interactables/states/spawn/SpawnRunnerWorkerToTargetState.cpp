/*
 * Creates a runner, places it and copies the designer's goal onto its RunnerController before
 * announcing the path change. Unlike the base SpawnWorker, it neither registers the worker, joins
 * it to a home nor sets its sub-level.
 */
#include "level/interactables/states/spawn/SpawnRunnerWorkerToTargetState.h"

#include "level/interactables/controller/StateController.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void SpawnRunnerWorkerToTargetState::DescribeFields(platform::engine::FieldVisitor& fields) {
    SpawnWorkerState::DescribeFields(fields);
    fields.Field("TargetController", TargetController);
    fields.Field("GoToTargetPoint", GoToTargetPoint);
    fields.Field("TargetPoint", TargetPoint);
    fields.Field("WithGoalEventEnd", WithGoalEventEnd);
}

void SpawnRunnerWorkerToTargetState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) return;
    Place(*worker);
    // A template whose controller is not a RunnerController still gives a placed worker and the
    // path signal, only without a goal.
    if (auto* runner = dynamic_cast<RunnerController*>(worker->GetWorkerController())) {
        runner->TargetController = TargetController;
        runner->WithGoalEventEnd = WithGoalEventEnd;
        if (GoToTargetPoint) {
            runner->GoToTargetPoint = true;
            runner->TargetPoint = TargetPoint;
        }
    }
    FirePathChanged();
}

}  // namespace level
