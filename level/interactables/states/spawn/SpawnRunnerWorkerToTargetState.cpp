#include "level/interactables/states/spawn/SpawnRunnerWorkerToTargetState.h"

#include "level/workers/kinds/RunnerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/json/Json.h"

namespace level {

void SpawnRunnerWorkerToTargetState::ReadFields(const nlohmann::json& fields) {
    SpawnWorkerState::ReadFields(fields);
    constexpr std::string_view where = "SpawnRunnerWorkerToTargetState";
    GoToTargetPoint = platform::json::Optional<bool>(fields, "GoToTargetPoint", GoToTargetPoint, where);
    WithGoalEventEnd = platform::json::Optional<bool>(fields, "WithGoalEventEnd", WithGoalEventEnd, where);
}

void SpawnRunnerWorkerToTargetState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) return;
    Place(*worker);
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
