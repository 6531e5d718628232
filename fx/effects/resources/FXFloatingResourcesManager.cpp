/*
 * Turns lists of resource stacks into amounts that rise from a point, and answers two task signals
 * with such rises and spend flights. DropResources and SpendResources copy their stacks into a
 * Rise routine, which Start hands to AsyncManager and records in _routines so that Dispose can
 * stop it. Rise takes items from the pool of its sign, and the completion of each item's tween
 * gives it back. The signal handlers, active once Initialize has run, find a position and pass the
 * borrowed resources on.
 */
#include "fx/effects/resources/FXFloatingResourcesManager.h"

#include "app/async/AsyncManager.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "level/interactables/buildings/CustomWorkerBuilding.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace fx {

using platform::engine::Vector3;
namespace tween = platform::tween;
namespace routines = platform::routines;

FXFloatingResourcesManager::FXFloatingResourcesManager(
    platform::di::Lazy<FXFloatingResource::Pool> resourcePool,
    platform::di::Lazy<FXNegativeFloatingResource::Pool> resourceNegativePool,
    platform::signals::SignalBus& signalBus, app::AsyncManager& asyncManager,
    platform::di::Lazy<FXDropResourcesManager> fxDropResourcesManager, level::BuildingManager* buildingManager,
    level::LevelSettingsManager* levelSettingsManager, level::SubLevelManager* subLevelManager)
    : _resourcePool(resourcePool),
      _resourceNegativePool(resourceNegativePool),
      _signalBus(signalBus),
      _asyncManager(asyncManager),
      _fxDropResourcesManager(fxDropResourcesManager),
      _buildingManager(buildingManager),
      _levelSettingsManager(levelSettingsManager),
      _subLevelManager(subLevelManager) {}

FXFloatingResourcesManager::~FXFloatingResourcesManager() = default;

// A signal type that the bus does not declare is skipped, and direct calls work without it. The
// handlers capture this, so Dispose has to reset the tokens before the manager goes away.
void FXFloatingResourcesManager::Initialize() {
    if (_signalBus.IsDeclared<level::TaskFirstWorkerAssignedSignal>()) {
        _assignedToken = _signalBus.Subscribe<level::TaskFirstWorkerAssignedSignal>(
            [this](const level::TaskFirstWorkerAssignedSignal& signal) {
                if (signal.Task) OnFirstWorkerAssigned(*signal.Task);
            });
    }
    if (_signalBus.IsDeclared<level::TaskResourcesBorrowedSignal>()) {
        _borrowedToken = _signalBus.Subscribe<level::TaskResourcesBorrowedSignal>(
            [this](const level::TaskResourcesBorrowedSignal& signal) {
                if (signal.Task) OnResourcesBorrowed(*signal.Task);
            });
    }
}

// The tokens go first, so no signal can start a new routine while the old ones are being stopped.
// Stopping a Rise holds back only the stacks not yet spawned; items already rising are left to
// their tweens.
void FXFloatingResourcesManager::Dispose() {
    _assignedToken.Reset();
    _borrowedToken.Reset();
    for (const routines::RoutineHandle& handle : _routines) _asyncManager.StopRoutine(handle);
    _routines.clear();
}

void FXFloatingResourcesManager::DropResources(const Vector3& position, const level::ResourceStacks& resources,
                                               bool isGold) {
    (void)isGold;
    // The routine outlives this call, so it gets its own copy of the stacks.
    Start(Rise(position, level::CopyStacks(resources), ESign::Plus));
}

void FXFloatingResourcesManager::SpendResources(const Vector3& position, const level::ResourceStacks& resources) {
    Start(Rise(position, level::CopyStacks(resources), ESign::Minus));
}

void FXFloatingResourcesManager::Start(routines::Routine routine) {
    // Handles of ended routines are dropped at each start, which keeps the list from growing; a
    // routine already over when StartRoutine returns is not recorded.
    std::erase_if(_routines, [this](const auto& handle) { return !_asyncManager.IsRunning(handle); });
    routines::RoutineHandle handle = _asyncManager.StartRoutine(std::move(routine));
    if (_asyncManager.IsRunning(handle)) _routines.push_back(handle);
}

bool FXFloatingResourcesManager::IsShown(level::EResourceType type) const {
    // These types pass before the level is asked, so they rise even while no level settings exist;
    // other types are then hidden.
    if (level::ResourceDescription::IsMetaResource(type) || level::ResourceDescription::IsCustomPipelineResource(type)) {
        return true;
    }
    if (_levelSettingsManager == nullptr || !_levelSettingsManager->IsInitialized()) return false;
    const auto& visible = _levelSettingsManager->GetLevelSettings().VisibleResourceTypes;
    return std::find(visible.begin(), visible.end(), type) != visible.end();
}

routines::Routine FXFloatingResourcesManager::Rise(Vector3 position, level::ResourceStacks resources, ESign sign) {
    // The signed index lets an empty list start at -1 and spawn nothing. With three shown stacks,
    // indexes 2, 1 and 0 rise 4, 3 and 2 units, starting at about 0, 0.2 and 0.4 seconds. A hidden
    // stack costs no wait, but the others keep the height of their own index.
    for (int i = static_cast<int>(resources.size()) - 1; i >= 0; --i) {
        const level::ResourceStack& stack = resources[static_cast<std::size_t>(i)];
        if (!IsShown(stack.ResourceType)) continue;
        const float rise = static_cast<float>(i + 2);
        // The tween may finish after the manager is destroyed. _alive goes with the manager, so an
        // expired weak pointer keeps the completion away from this and its pools.
        std::weak_ptr<int> alive = _alive;
        if (sign == ESign::Minus) {
            FXNegativeFloatingResource* item = _resourceNegativePool->Spawn(position, stack);
            platform::engine::Transform& t = item->transform();
            tween::DOMoveY(t, t.position().y + rise, 2.0f).OnComplete([this, alive, item] {
                if (!alive.expired()) _resourceNegativePool->Despawn(item);
            });
        } else {
            FXFloatingResource* item = _resourcePool->Spawn(position, stack);
            platform::engine::Transform& t = item->transform();
            tween::Sequence sequence = tween::Tween::Sequence();
            // A step of zero length sets the scale to 1 before the one-second move begins.
            sequence.Append(tween::DOScale(t, 1.0f, 0.0f));
            sequence.Append(tween::DOMoveY(t, t.position().y + rise, 1.0f));
            sequence.OnComplete([this, alive, item] {
                if (!alive.expired()) _resourcePool->Despawn(item);
            });
        }
        co_await routines::WaitForSeconds(0.2);
    }
}

void FXFloatingResourcesManager::OnFirstWorkerAssigned(const level::Task& task) {
    level::ITaskTarget& target = task.GetTarget();
    // With neither a marker provider nor a scene object, position keeps its default value and both
    // effects below still start.
    Vector3 position;
    if (auto* provider = dynamic_cast<level::ITaskMarkerPositionProvider*>(&target)) {
        position = provider->GetTaskMarkerPosition();
    } else if (platform::engine::SceneObject* object = target.GetGameObject()) {
        position = object->transform().position();
    }
    SpendResources(position, task.GetBorrowedResources());
    _fxDropResourcesManager->SpendResources(position, task.GetBorrowedResources(), 0.5f);
}

void FXFloatingResourcesManager::OnResourcesBorrowed(const level::Task& task) {
    // Without a sub-level manager the borrowing counts as one in the main sub-level.
    if (_subLevelManager != nullptr && _subLevelManager->GetSubLevelType() != level::ESubLevelType::Main) return;
    if (_buildingManager == nullptr) return;
    level::IWorkerProviderBuilding* building =
        _buildingManager->GetBuildingForWorkerType(task.GetTarget().GetWorkerType(), level::ESubLevelType::Main);
    // No building provides these workers: nothing to fly to.
    if (building == nullptr) return;
    Vector3 position = building->GetGameObject().transform().position();
    // A custom worker building supplies its own home point, which replaces the position of its
    // object.
    if (auto* custom = dynamic_cast<level::CustomWorkerBuilding*>(building)) position = custom->GetCustomHomePosition();
    _fxDropResourcesManager->SpendResources(position, task.GetBorrowedResources(), 0.25f);
}

}  // namespace fx
