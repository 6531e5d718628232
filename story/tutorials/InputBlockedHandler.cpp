/*
 * Passes the tutorial's input rules on as signals and keeps its own copy of the last object list,
 * step kind and block flag. Filter and block are independent: changing one leaves the other as it
 * was. OnGameStateChanged reads the flag to decide whether a state change has to release the
 * block.
 */
#include "story/tutorials/InputBlockedHandler.h"

#include "app/input/InputSignals.h"
#include "platform/signals/SignalBus.h"

namespace story {

using E = TutorialWindowEState;

InputBlockedHandler::InputBlockedHandler(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {
    // Where the signal is not declared there is no subscription, and the block then ends through
    // DisableBlocked calls alone.
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _stateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) { OnGameStateChanged(s); });
    }
}

void InputBlockedHandler::SetFilterObjects(std::vector<app::MapObjectRef> objects, TutorialWindowEState state) {
    _filterObjects = std::move(objects);
    _currentState = state;
    switch (state) {
        case E::TargetClick:
        case E::Goal:
        case E::TwoObjectTargetClick:
        case E::TwoObjectAnyClick:
        case E::DragAndDrop:
        case E::EmptyClick:
            _signalBus->TryFire(app::InputFilterSignal{_filterObjects});
            break;
        default:
            _signalBus->TryFire(app::InputFilterSignal{});
            _signalBus->TryFire(app::InputDelaySignal{kInputDelaySeconds});
            break;
    }
}

void InputBlockedHandler::SetFilterObjects() {
    _filterObjects.clear();
    _signalBus->TryFire(app::InputFilterSignal{});
}

void InputBlockedHandler::EnableBlocked() {
    _blocked = true;
    _signalBus->TryFire(app::InputUIBlockedSignal{this});
}

void InputBlockedHandler::DisableBlocked() {
    _blocked = false;
    _signalBus->TryFire(app::InputUIUnblockedSignal{this});
}

void InputBlockedHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    // Menu sends the unblock signal even when nothing is blocked; leaving Gameplay for another
    // state sends it only while _blocked is set.
    if (signal->NewGameState == app::GameState::Menu || (_blocked && signal->OldGameState == app::GameState::Gameplay)) {
        DisableBlocked();
    }
}

void InputBlockedHandler::Dispose() { _stateChanged.Reset(); }

}  // namespace story
