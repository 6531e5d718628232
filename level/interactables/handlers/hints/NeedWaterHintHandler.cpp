/*
 * Links three signals: the game state signal fills the select provider, a drag reads it to decide
 * on a bubble, and a drop takes the bubble down. Before the first PreGameplay there is no
 * provider, so a drag shows nothing. _currentHint carries the bubble from drag to drop.
 */
#include "level/interactables/handlers/hints/NeedWaterHintHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/buttons/ISelectStateProvider.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/UIHintManager.h"

namespace level {

NeedWaterHintHandler::NeedWaterHintHandler(platform::signals::SignalBus& signalBus,
                                           platform::di::Lazy<StateController> stateController,
                                           ui::UIHintManager* hintManager)
    : _signalBus(signalBus), _stateController(stateController), _hintManager(hintManager) {}

void NeedWaterHintHandler::Initialize() {
    _subscriptions.Add<app::WorkerDragedSignal>(_signalBus,
                                                [this](const app::WorkerDragedSignal& s) { OnWorkerDraged(s); });
    _subscriptions.Add<app::WorkerDropedSignal>(_signalBus, [this](const app::WorkerDropedSignal&) { OnWorkerDroped(); });
    _subscriptions.Add<app::GameStateChangedSignalPtr>(
        _signalBus, [this](const app::GameStateChangedSignalPtr& s) { OnGameStateChanged(s); });
}

void NeedWaterHintHandler::Dispose() { _subscriptions.Clear(); }

void NeedWaterHintHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::PreGameplay) return;
    // Clearing first means a search that finds nothing leaves no provider from an earlier one.
    _selectStateProvider = nullptr;
    _selectObject.Reset();
    for (WayPoint* point : _stateController->GetWayPoints()) {
        if (point == nullptr) continue;
        for (const auto& handle : point->ConnectedGameObjects) {
            platform::engine::SceneObject* object = handle.Get();
            if (object == nullptr) continue;
            // The provider is a raw pointer, so its object is kept beside it in an ObjectRef;
            // GetSelectStateProvider tests that reference before it hands the provider out.
            if (auto* provider = object->GetComponent<ISelectStateProvider>()) {
                _selectStateProvider = provider;
                _selectObject = object;
                return;
            }
        }
    }
}

void NeedWaterHintHandler::OnWorkerDraged(const app::WorkerDragedSignal& signal) {
    auto* worker = dynamic_cast<WorkerFacade*>(signal.Facade);
    if (worker == nullptr || _hintManager == nullptr) return;
    if (worker->WorkerType != _stateController->GetWorkerType()) return;
    ISelectStateProvider* select = GetSelectStateProvider();
    // Blocking is checked only as the drag starts; a change during the drag does not touch the
    // bubble.
    if (select == nullptr || select->IsBlocked()) return;
    _currentHint = &_hintManager->GetHint(*_stateController, ui::UIHintType::NeedWater);
    _currentHint->FitToScreen();
}

// Runs for a drop of any worker, also when this target showed no bubble, hence the null test.
void NeedWaterHintHandler::OnWorkerDroped() {
    if (_currentHint != nullptr && _hintManager != nullptr) _hintManager->RemoveHint(*_currentHint);
    _currentHint = nullptr;
}

}  // namespace level
