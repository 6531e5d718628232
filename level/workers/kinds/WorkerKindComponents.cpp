#include "level/workers/kinds/WorkerKindComponents.h"

#include "level/workers/kinds/CitizenController.h"
#include "level/workers/kinds/FloodedController.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/kinds/WorkerKindInstaller.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterWorkerKindComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<WorkerKindInstaller<RunnerController>>(registry, "RunnerWorkerInstaller");
    platform::di::RegisterComponentOnce<WorkerKindInstaller<FloodedController>>(registry, "FloodedWorkerInstaller");
    platform::di::RegisterComponentOnce<WorkerKindInstaller<CitizenController>>(registry, "CitizenWorkerInstaller");
}

}  // namespace level
