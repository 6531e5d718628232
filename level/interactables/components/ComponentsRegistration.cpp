#include "level/interactables/components/ComponentsRegistration.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/controllers/DroppableProducingBuilding.h"
#include "level/interactables/components/controllers/LadderPlaceStateController.h"
#include "level/interactables/components/controllers/RandomStateController.h"
#include "level/interactables/components/counters/StorageCounter.h"
#include "level/interactables/components/counters/StorageCounterInstaller.h"
#include "level/interactables/components/counters/TextStorageCounter.h"
#include "level/interactables/components/counters/TextStorageCounterInstaller.h"
#include "level/interactables/components/counters/TradeCounter.h"
#include "level/interactables/components/counters/TradeCounterInstaller.h"
#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/components/counters/WoodpileCounterComponent.h"
#include "level/interactables/components/counters/WorkerCounter.h"
#include "level/interactables/components/counters/WorkerCounterInstaller.h"
#include "level/interactables/components/queue/CameraAccumulatesQueueComponent.h"
#include "level/interactables/components/workericons/WorkerIcon.h"
#include "level/interactables/components/workericons/WorkerIconController.h"
#include "level/interactables/components/workericons/WorkerIconControllerInstaller.h"
#include "level/interactables/handlers/consumers/ConsumersChecker.h"
#include "level/interactables/kinds/queue/QueueAccumulateStateController.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace level {

using platform::di::RegisterComponentOnce;

void RegisterInteractableViewComponents(platform::engine::ComponentRegistry& registry) {
    RegisterComponentOnce<RandomStateController>(registry, "RandomStateController");
    RegisterComponentOnce<LadderPlaceStateController>(registry, "LadderPlaceStateController");
    RegisterComponentOnce<DroppableProducingBuilding>(registry, "DroppableProducingBuilding");
    RegisterComponentOnce<ConsumersChecker>(registry, "ConsumersChecker");
    RegisterComponentOnce<CameraAccumulatesQueueComponent>(registry, "CameraAccumulatesQueueComponent");
    RegisterComponentOnce<WorkerIcon>(registry, "WorkerIcon");
    RegisterComponentOnce<WorkerIconController>(registry, "WorkerIconController");
    RegisterComponentOnce<WorkerIconControllerInstaller>(registry, "WorkerIconControllerInstaller");
    RegisterComponentOnce<WorkerCounter>(registry, "WorkerCounter");
    RegisterComponentOnce<WorkerCounterInstaller>(registry, "WorkerCounterInstaller");
    RegisterComponentOnce<StorageCounter>(registry, "StorageCounter");
    RegisterComponentOnce<StorageCounterInstaller>(registry, "StorageCounterInstaller");
    RegisterComponentOnce<TextStorageCounter>(registry, "TextStorageCounter");
    RegisterComponentOnce<TextStorageCounterInstaller>(registry, "TextStorageCounterInstaller");
    RegisterComponentOnce<TradeCounter>(registry, "TradeCounter");
    RegisterComponentOnce<TradeCounterInstaller>(registry, "TradeCounterInstaller");
    RegisterComponentOnce<TruckCounterComponent>(registry, "TruckCounterComponent");
    RegisterComponentOnce<WoodpileCounterComponent>(registry, "WoodpileCounterComponent");
}

}  // namespace level
