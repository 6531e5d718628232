/*
 * Keeps a growing list of workers in step with the current state. CreateWorker gets a worker from
 * the worker manager, places it and passes it to CreatedWorker, which dresses, names and records
 * it in _workers. WorkerEnter and WorkerExit keep a second list, _workersInBuilding, of those
 * inside at the moment, and tell the icons by signal. An upgrade runs through UpgradeBuilding and
 * NextState first and StartDelayedWorker second, so the new worker is made when the state has
 * already moved on.
 */
#include "level/interactables/buildings/WorkerBuilding.h"

#include "level/interactables/components/workericons/WorkerIconSignals.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/supervan/SuperVan.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/view/WorkerSkinType.h"
#include "level/workers/worker/EAIAnimationState.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerFacade.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "app/flow/IGameStateSource.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <exception>

namespace level {
namespace {

using platform::engine::Vector3;

// The new worker shows itself one step later with its welcome animation.
platform::routines::Routine DelayedWorker(WorkerBuilding& building, WorkerFacade* worker) {
    if (worker == nullptr) co_return;
    // The worker may be destroyed during the wait, and the raw pointer would not show it; the
    // reference is what tells whether it still exists.
    platform::engine::ObjectRef<WorkerFacade> ref = worker;
    co_await platform::routines::NextFrame();
    if (ref.Get() == nullptr) co_return;
    worker->GetViewController().SetVisibility(true);
    worker->GetAnimationController().SetState(EAIAnimationState::Welcome, false);
    building.WorkerEnter(*worker);
}

}  // namespace

void WorkerBuilding::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("WorkerBuildingSettings", WorkerBuildingSettings);
    fields.Field("WorkerType", WorkerType);
    fields.Field("WorkerPrefab", WorkerPrefabName);
    fields.Field("MaximumState", MaximumState);
}

void WorkerBuilding::Construct(BuildingManager* buildingManager, WorkerManager* workerManager) {
    _buildingManager = buildingManager;
    _workerManager = workerManager;
}

void WorkerBuilding::Initialize() {
    // The original must exist before the loop below, because CreateWorker returns null without a
    // prefab. A prefab that is already set wins over the name.
    if (WorkerPrefab.Get() == nullptr && !WorkerPrefabName.empty()) MakeWorkerOriginal();
    // Runs before the controller's set-up so that MaximumState is already clamped and the states
    // carry their Interactable flags by then.
    UpdateState();
    StateController::Initialize();
    if (IsReverseIcon()) WorkerBuildingSettings.ReverseIcon();
    if (_buildingManager != nullptr) _buildingManager->RegisterBuilding(*this);
    if (StartState > 0) {
        // The loop index is also the start position: StartState 2 makes visible workers at
        // positions 0 and 1, and they enter at once, without the delayed welcome.
        for (int i = 0; i < StartState; ++i) {
            if (WorkerFacade* worker = CreateWorker(i, true)) WorkerEnter(*worker);
        }
        _signalBus->TryFire(BaseBuildingUpgrade{_currentState});
    }
    for (int i = 0; i < static_cast<int>(States.size()); ++i) {
        // The current state's object is left as the controller set it; the objects of the others
        // are switched off so that one level shows at a time.
        if (i == _currentState || States[i] == nullptr) continue;
        if (auto* object = States[i]->GetGameObject()) object->SetActive(false);
    }
}

void WorkerBuilding::MakeWorkerOriginal() {
    try {
        const platform::engine::Template worker = platform::engine::Template::Load(WorkerPrefabName);
        platform::engine::SceneObject& holder = platform::engine::SceneObject::Create("WorkerTemplates");
        // Switched off before the copy is made under it, so the original is never active in the
        // scene.
        holder.SetActive(false);
        WorkerPrefab = &platform::engine::Object::Instantiate(worker, &holder);
    } catch (const std::exception& error) {
        // A failed load is logged and not passed on. WorkerPrefab stays empty, so the building
        // still works through its levels but makes no workers.
        core::LogSystem::Error("[WorkerBuilding] " + core::GameObjectExtensions::GetScenePath(gameObject()) +
                               ": no worker template \"" + WorkerPrefabName + "\" (" + error.what() +
                               "); no worker is made");
    }
}

void WorkerBuilding::UpdateState() {
    const int count = static_cast<int>(States.size());
    // With four states, a MaximumState of 0 or 4 becomes 3, so states 0 to 2 are interactable and
    // state 3 is the end. A value of 2 is kept and leaves only 0 and 1 interactable. Without
    // states it becomes -1, and IsInteractable is then false.
    if (MaximumState == 0 || MaximumState >= count) MaximumState = count - 1;
    for (int i = 0; i < count; ++i) {
        if (auto* state = dynamic_cast<BaseState*>(States[i])) state->Interactable = i < MaximumState;
    }
}

// Last means the allowed maximum, which may lie below the end of States; NextState tests the end
// of the list instead.
bool WorkerBuilding::IsLastState() { return _currentState == MaximumState; }

bool WorkerBuilding::IsInteractable() { return StateController::IsInteractable() && _currentState < MaximumState; }

bool WorkerBuilding::IsAvailableBonus() { return StateController::IsAvailableBonus() && IsInteractable(); }

bool WorkerBuilding::IsShowingHint() { return !IsLastState() && StateController::IsShowingHint(); }

bool WorkerBuilding::IsReady() {
    // Only a SuperVan state can hold the building back; in any other state it counts as ready.
    auto* van = StateAs<SuperVan>();
    return van == nullptr || van->IsReady();
}

WorkerSkinType WorkerBuilding::GetWorkerSkinType() const {
    // Either source is enough for the super skin: an applied booster or the bonus flag. The skin
    // is worked out on demand, so workers made or entering later get it too.
    if (auto* boosters = const_cast<WorkerBuilding*>(this)->GetAppliedBoosters()) {
        for (const auto& booster : *boosters) {
            if (booster.BoosterType == core::BoosterType::SuperWorker) return WorkerSkinType::SuperWorker;
        }
    }
    return _isSuperWorkerBonus ? WorkerSkinType::SuperWorker : WorkerSkinType::Simple;
}

void WorkerBuilding::WorkerEnter(IWorker& worker) {
    worker.UpdateWorkerSkins(WorkerBuildingSettings.SimpleSkin, WorkerBuildingSettings.SuperSkin);
    // Workers of other types wear the simple skin on entering, whatever boosters or bonuses apply.
    worker.SetSkin(worker.GetWorkerType() == EWorkerType::Worker ? GetWorkerSkinType() : WorkerSkinType::Simple);
    _workersInBuilding.push_back(&worker);
    worker.WorkerEnter(this);
    // The icons and the worker counter follow the workers inside.
    if (_signalBus != nullptr) _signalBus->TryFire(WorkerIcons::WorkerEnterSignal{&worker});
}

void WorkerBuilding::WorkerExit(IWorker& worker) {
    auto it = std::find(_workersInBuilding.begin(), _workersInBuilding.end(), &worker);
    // A worker that is not listed leaves the list as it is, but the exit signal is still fired.
    if (it != _workersInBuilding.end()) _workersInBuilding.erase(it);
    if (_signalBus != nullptr) _signalBus->TryFire(WorkerIcons::WorkerExitSignal{&worker});
}

std::vector<Vector3> WorkerBuilding::GetWorkerPositions() {
    std::vector<Vector3> positions;
    for (const auto& start : WorkerBuildingSettings.WorkerStartPositions) {
        // Start positions are offsets from the building. They are only added, so its scale and
        // rotation do not change them.
        positions.push_back(start.position + transform().position());
    }
    return positions;
}

Vector3 WorkerBuilding::GetWorkerPosition(int index) {
    const auto& starts = WorkerBuildingSettings.WorkerStartPositions;
    // An index without a start position falls back to the building's own position, so more workers
    // than positions is allowed.
    if (index < 0 || index >= static_cast<int>(starts.size())) return transform().position();
    return starts[index].position + transform().position();
}

Vector3 WorkerBuilding::GetWorkerPosition(IWorker& worker) {
    // The position follows from the order of creation: the third worker made gets index 2. A
    // worker this building did not create gets the building's position.
    auto it = std::find(_workers.begin(), _workers.end(), &worker);
    if (it == _workers.end()) return transform().position();
    return GetWorkerPosition(static_cast<int>(it - _workers.begin()));
}

std::vector<Vector3> WorkerBuilding::GetPositionWorkerIcons() {
    std::vector<Vector3> positions;
    for (const auto& icon : WorkerBuildingSettings.WorkerIcons) positions.push_back(icon + transform().position());
    return positions;
}

Vector3 WorkerBuilding::GetPositionWorkerIcon(int index) {
    const auto& icons = WorkerBuildingSettings.WorkerIcons;
    if (index < 0 || index >= static_cast<int>(icons.size())) return transform().position();
    return icons[index] + transform().position();
}

// A negative x scale means the building is mirrored.
bool WorkerBuilding::IsReverseIcon() const { return transform().localScale().x < 0; }

WorkerFacade* WorkerBuilding::CreateWorker(int index, bool isEnable) {
    if (_workerManager == nullptr || WorkerPrefab.Get() == nullptr) return nullptr;
    WorkerFacade* worker = _workerManager->CreateWorker(*WorkerPrefab.Get(), index);
    if (worker == nullptr) return nullptr;
    worker->GetViewController().SetVisibility(isEnable);
    const save::GameState state = _gameManager->GetCurrentState();
    // Only in these phases does the building register the worker itself; in any other state the
    // worker is still made and returned, but not registered here.
    if (state == save::GameState::LevelLoading || state == save::GameState::BoosterApplying ||
        state == save::GameState::PreGameplay || state == save::GameState::Gameplay) {
        _workerManager->RegisterWorker(*worker);
    }
    worker->transform().SetPosition(WorkerBuildingSettings.WorkerStartPositions.empty() ? transform().position()
                                                                                        : GetWorkerPosition(index));
    CreatedWorker(*worker);
    return worker;
}

void WorkerBuilding::CreatedWorker(WorkerFacade& worker) {
    worker.UpdateWorkerSkins(WorkerBuildingSettings.SimpleSkin, WorkerBuildingSettings.SuperSkin);
    if (worker.GetWorkerType() == EWorkerType::Worker) worker.SetSkin(GetWorkerSkinType());
    // The count is taken before the worker is added, so the first one is named "Worker0".
    worker.gameObject().SetName("Worker" + std::to_string(_workers.size()));
    if (_subLevelManager != nullptr) {
        // The sub-level comes from the building's position, not from where the worker stands.
        worker.SetSubLevelType(_subLevelManager->GetSubLevelTypeForObject(transform().position()));
    }
    if (!_workers.empty()) {
        // A worker made later runs as fast as the others under a lasting booster.
        for (const auto& multiplier : _workers.front()->GetAllSpeedMultipliers()) {
            if (!multiplier.timeLimited) worker.AddSpeedMultiplier(multiplier);
        }
    }
    // Added after the speed copy above, so that the front of the list is an earlier worker and
    // never this one.
    _workers.push_back(&worker);
    if (_signalBus != nullptr) _signalBus->TryFire(WorkerIcons::WorkerCreatedSignal{&worker});
}

void WorkerBuilding::StartDelayedWorker() {
    // The count so far is the next free index: with two workers the new one gets index 2, the
    // third start position. It stays hidden until DelayedWorker shows it.
    WorkerFacade* worker = CreateWorker(static_cast<int>(_workers.size()), false);
    if (worker != nullptr) platform::routines::StartRoutine(*this, DelayedWorker(*this, worker));
}

void WorkerBuilding::UpgradeBuilding() {
    NextState();
    // NextState has already run, so the signal carries the new level. Homes of special workers
    // stay silent here.
    if (WorkerType == EWorkerType::Worker) _signalBus->TryFire(BaseBuildingUpgrade{_currentState});
}

void WorkerBuilding::NextState() {
    // Must come before the index moves, while _currentState still names the state being left.
    ExitCurrent();
    // Leaving the very last state destroys the building: with four states, index 2 moves to 3, and
    // a call at index 3 ends it.
    if (_currentState >= static_cast<int>(States.size()) - 1) {
        SafeDestroy();
        return;
    }
    ++_currentState;
    EnterCurrent();
    _signalBus->Fire(StateChangedSignal{});
}

void WorkerBuilding::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    UpgradeBuilding();
    StartDelayedWorker();
    // Tested after the upgrade: with MaximumState 3, finishing the interaction of state 2 reaches
    // 3 and sends the event.
    if (IsLastState()) SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
}

void WorkerBuilding::SetAllSkins(WorkerSkinType skin) {
    for (IWorker* worker : _workers) worker->SetSkin(skin);
}

void WorkerBuilding::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    StateController::AppliedBooster(settings);
    if (settings.BoosterType == core::BoosterType::SuperWorker) {
        SetAllSkins(WorkerSkinType::SuperWorker);
    } else if (settings.BoosterType == core::BoosterType::ProductionVan) {
        // With StartState 0, MaximumState 3 and seven states the pair becomes 3 and 6. UpdateState
        // has to follow, since it makes states 3 to 5 interactable and clamps the maximum if there
        // are fewer states. A StartState above 3 gets no shift.
        if (StartState <= 3) {
            StartState += 3;
            MaximumState += 3;
            UpdateState();
            SetState(StartState);
        }
        // Bounded: every upgrade moves one state on.
        for (std::size_t guard = 0; guard < States.size() && !IsLastState() && !IsBeingDestroyed(); ++guard) {
            UpgradeBuilding();
            StartDelayedWorker();
            // Keeps the start level equal to the level reached.
            StartState = _currentState;
        }
    }
}

void WorkerBuilding::AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) {
    StateController::AppliedBonus(bonusType, stacks);
    if (bonusType == core::BonusType::SuperWorker) {
        // The flag outlasts this call: GetWorkerSkinType reads it for workers made while the bonus
        // runs, whereas SetAllSkins changes only those already there.
        _isSuperWorkerBonus = true;
        SetAllSkins(WorkerSkinType::SuperWorker);
    }
}

void WorkerBuilding::RemoveBonus(core::BonusType bonusType) {
    StateController::RemoveBonus(bonusType);
    if (bonusType == core::BonusType::SuperWorker) {
        _isSuperWorkerBonus = false;
        SetAllSkins(WorkerSkinType::Simple);
    }
}

}  // namespace level
