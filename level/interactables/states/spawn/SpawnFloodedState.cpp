#include "level/interactables/states/spawn/SpawnFloodedState.h"

#include "level/workers/kinds/FloodedController.h"
#include "level/workers/worker/WorkerFacade.h"

namespace level {

void SpawnFloodedState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) return;
    JoinWorkerHome(*worker);
    Place(*worker);
    RegisterWhenAsked(*worker);
    SetSubLevel(*worker);
    if (auto* flooded = dynamic_cast<FloodedController*>(worker->GetWorkerController())) {
        flooded->TargetController = TargetController;
    }
    FirePathChanged();
}

}  // namespace level
