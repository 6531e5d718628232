#pragma once
// Level-wide signals of the interactables, declared by
// InteractableManagerInstaller. Senders and listeners are the interactables
// and their controllers; objects travel by pointer and live as long as the
// level scene.

#include "core/text/EnumInfo.h"
#include "level/tasks/records/ResourceStack.h"

#include <cstdint>
#include <memory>

namespace level {

class IInteractableTarget;
class StateController;
class TapableSwitchableState;
class WayPoint;
struct SpawnedEnemyData;

enum class ETruckType : int { Corn = 0, Bread = 1 };

// The building level a worker building reports when set up and when upgraded.
struct BaseBuildingUpgrade {
    std::int32_t State = 0;
};

struct InteractableDestroyedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

struct InteractableCreatedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

struct InteractableDeattachedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

struct FrozenStateChangedSignal {
    WayPoint* Point = nullptr;
    bool Flag = false;
};

struct FarmTruckStateChangedSignal {
    bool IsTruckFull = false;
};

struct CheckFreeTruckSignal {};

struct WoodpileStateChangedSignal {
    bool IsWoodpileFull = false;
};

struct CheckFreeWoodpileSignal {};

struct TruckStateChangedSignal {
    ETruckType TruckType = ETruckType::Corn;
    bool TruckIsFull = false;
};

struct DroppableTargetCreatedSignal {
    IInteractableTarget* InteractableTarget = nullptr;
};

struct IncubatorResetSignal {};

struct AnimationLoopSignal {};

struct FlyingStateControllerMoveCompleteSignal {
    level::StateController* StateController = nullptr;
};

struct StateChangedGlobalSignal {
    level::StateController* Controller = nullptr;
};

struct TapableSwitchableChangedSignal {
    TapableSwitchableState* Tapable = nullptr;
    bool Repaired = false;
};

struct SpawnEnemySignal {
    std::shared_ptr<SpawnedEnemyData> EnemyData;
};

struct DroppedResourcesCollectedSignal {
    IInteractableTarget* Spawner = nullptr;
    ResourceStack DroppedResource;
};

struct InteractionFinishedGlobalSignal {
    level::StateController* StateController = nullptr;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::ETruckType, Corn, Bread)
