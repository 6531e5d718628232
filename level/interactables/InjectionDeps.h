#pragma once
// Everything the interactables' Construct steps take, complete, for the
// translation units that register, bind or inject them (the container names
// the types it resolves).

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "app/pause/GamePauseManager.h"
#include "fx/AudioManager.h"
#include "level/interactables/controller/IPathController.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/providers/ISubLevelProvider.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/kinds/AlignManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/WindowManagerMirrors.h"
