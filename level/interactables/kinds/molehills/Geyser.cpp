/*
 * Runs a worker's rest as a countdown that WorkerEnter loads and Tick runs down. Starting in state
 * 1 or later and finishing a task in state 0 both lead to MakeWorker, which stores the worker in
 * _workers. Its index in that list picks its start position, and Tick acts on the first entry
 * alone. _isIgnoreInitial lets the first enter and exit pass without touching the state.
 */
#include "level/interactables/kinds/molehills/Geyser.h"

#include "app/flow/IGameStateSource.h"
#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IAIAnimationController.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/producing/ProducingSignals.h"

#include <algorithm>

namespace level {

using platform::engine::Vector3;

void Geyser::Construct(BuildingManager& buildingManager, WorkerManager* workerManager) {
    _buildingManager = &buildingManager;
    _workerManager = workerManager;
}

void Geyser::Initialize() {
    StateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    // A geyser that starts active has no task to finish in state 0, so its worker has to be made
    // here.
    if (StartState >= 1) MakeWorker();
}

void Geyser::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // A finish in a later state ends with the base handling, so it makes no second worker.
    if (_currentState != 0) return;
    NextState();
    BonusRecheck::Hammer(*_signalBus);
    MakeWorker();
}

void Geyser::MakeWorker() {
    if (_workerManager == nullptr || WorkerPrefab == nullptr) return;
    WorkerFacade* worker = _workerManager->CreateWorker(*WorkerPrefab, 0);
    if (worker == nullptr) return;
    // In other game states the worker is still created and kept in _workers, but this method does
    // not register it.
    const auto state = _gameManager->GetCurrentState();
    if (state == save::GameState::BoosterApplying || state == save::GameState::PreGameplay ||
        state == save::GameState::Gameplay) {
        _workerManager->RegisterWorker(*worker);
    }
    // Taken before the push, so it is the new worker's own index: the first gets 0 and the name
    // Cloud0.
    const int number = static_cast<int>(_workers.size());
    const bool hasPositions = WorkerBuildingSettings != nullptr && !WorkerBuildingSettings->WorkerStartPositions.empty();
    worker->GetGameObject().transform().SetPosition(hasPositions ? GetWorkerPosition(number) : transform().position());
    worker->GetGameObject().SetName("Cloud" + std::to_string(number));
    _workers.push_back(worker);
    // Both calls run while _isIgnoreInitial is set for the first worker: the enter tells the
    // worker its building and returns, the exit clears the flag. No bar starts here, and the next
    // enter begins a real rest.
    WorkerEnter(*worker);
    WorkerExit(*worker);
}

void Geyser::WorkerEnter(IWorker& worker) {
    worker.WorkerEnter(this);
    if (_isIgnoreInitial) return;
    // The state changes first, so the balance read below belongs to the resting state. Without a
    // balance the timeout is 0 and the rest is over almost at once.
    SetState(2);
    auto* state = dynamic_cast<BaseState*>(CurrentState());
    auto balance = state != nullptr ? state->GetBalanceSettings() : nullptr;
    _timeout = balance != nullptr ? balance->InteractionTime : 0.0f;
    _signalBus->TryFire(ui::ProducingStartSignal{state, _boosterMultiplier, _timeout});
}

void Geyser::WorkerExit(IWorker& worker) {
    (void)worker;
    if (_isIgnoreInitial) {
        _isIgnoreInitial = false;
        return;
    }
    // Fired before SetState so that the signal carries the resting state whose bar was started,
    // not state 1.
    _signalBus->TryFire(ui::ProducingStopSignal{dynamic_cast<BaseState*>(CurrentState())});
    SetState(1);
}

void Geyser::Tick() {
    StateController::Tick();
    if (!IsLastState() || _workers.empty()) return;
    IWorker* first = _workers.front();
    // Tested before the subtraction, so a Reset to 0 still shows the appearing animation before a
    // later tick finds the timeout negative. The inner check avoids setting the animation again on
    // each tick.
    if (_timeout < 0.1f) {
        if (auto* facade = dynamic_cast<IAIFacade*>(first)) {
            auto& animation = facade->GetAnimationController();
            if (animation.GetState() != EAIAnimationState::Appearing) animation.SetState(EAIAnimationState::Appearing, false);
        }
    }
    // The worker is asked to leave; the state goes back to 1 in WorkerExit above. The request
    // repeats each tick while the last state and the negative timeout persist.
    if (_timeout < 0) first->WorkerExit();
    _timeout -= platform::engine::Time::deltaTime() * _boosterMultiplier;
}

WorkerSkinType Geyser::GetWorkerSkinType() const {
    const auto* boosters = const_cast<Geyser*>(this)->GetAppliedBoosters();
    if (boosters != nullptr && std::any_of(boosters->begin(), boosters->end(), [](const auto& booster) {
            return booster.BoosterType == core::BoosterType::SuperWorker;
        })) {
        return WorkerSkinType::SuperWorker;
    }
    return WorkerSkinType::Simple;
}

platform::engine::SceneObject& Geyser::GetGameObject() const { return const_cast<Geyser*>(this)->gameObject(); }

std::vector<Vector3> Geyser::GetWorkerPositions() {
    std::vector<Vector3> positions;
    if (WorkerBuildingSettings == nullptr) return positions;
    for (const auto& start : WorkerBuildingSettings->WorkerStartPositions) {
        // Start positions are offsets from the building: (1, 0, 0) on a geyser at (4, 2, 0) gives
        // (5, 2, 0).
        positions.push_back(start.position + transform().position());
    }
    return positions;
}

Vector3 Geyser::GetWorkerPosition(int index) {
    // An index outside the list falls back to the geyser's own position, as index 2 does with two
    // entries.
    if (WorkerBuildingSettings != nullptr && index >= 0 &&
        index < static_cast<int>(WorkerBuildingSettings->WorkerStartPositions.size())) {
        return WorkerBuildingSettings->WorkerStartPositions[index].position + transform().position();
    }
    return transform().position();
}

Vector3 Geyser::GetWorkerPosition(IWorker& worker) {
    auto it = std::find(_workers.begin(), _workers.end(), &worker);
    return it == _workers.end() ? transform().position()
                                : GetWorkerPosition(static_cast<int>(std::distance(_workers.begin(), it)));
}

void Geyser::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("WorkerBuildingSettings", WorkerBuildingSettings);
    fields.Field("WorkerType", WorkerType);
    fields.Field("WorkerPrefab", WorkerPrefab);
}

}  // namespace level
