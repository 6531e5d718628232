/*
 * Steps through a list of objects, showing one at a time, as its buttons are clicked. Next and
 * Previous work out an index, SetState applies it, and Clicked then plays the sound and tells
 * listeners, who therefore already see the new state. The current state is stored counting from 1,
 * while SetState and CurrentStateIndex count from 0.
 */
#include "ui/framework/controls/UIButtonMultiState.h"

#include "core/runtime/Exceptions.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"

namespace ui {

void UIButtonMultiState::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _onClick = std::make_unique<platform::engine::CallbackList<>>("UIButtonMultiState.onClick");
    if (_nextState == nullptr || (_twoButtonsMode && _prevState == nullptr)) {
        throw core::InvalidOperationException("[UIButtonMultiState] Empty multi state button");
    }
    // One button serving both directions would step forward and back on the same click, so the
    // previous role is dropped.
    if (_prevState == _nextState || !_twoButtonsMode) {
        _prevState = nullptr;
        _twoButtonsMode = false;
    }
    _nextRef = _nextState;
    _prevRef = _prevState;
    // Shows the first state before any listener is attached, so setup raises no click.
    SetState(0);
    _nextState->onClick().Add([this] { Next(); }).Release();
    if (_prevState != nullptr) _prevState->onClick().Add([this] { Previous(); }).Release();
}

void UIButtonMultiState::SetState(int index) {
    _currentState = index + 1;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        // Empty entries are skipped but still count as a step, and an index without an entry
        // switches every object off.
        if (_states[i] != nullptr) _states[i]->SetActive(static_cast<int>(i) == index);
    }
}

void UIButtonMultiState::Next() {
    const int count = static_cast<int>(_states.size());
    // Counted from 1, the current state is also the index of the next one. With three states, 1
    // leads to index 1, and 3 wraps to index 0.
    SetState(_currentState < count ? _currentState : 0);
    Clicked();
}

void UIButtonMultiState::Previous() {
    // Minus one for the count from 1 and one more to step back: of three states, 3 leads to index
    // 1, while 1 gives -1 and wraps to index 2.
    int index = _currentState - 2;
    if (index < 0) index = static_cast<int>(_states.size()) - 1;
    SetState(index);
    Clicked();
}

void UIButtonMultiState::Clicked() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    _onClick->Invoke();
}

void UIButtonMultiState::Dispose() {
    if (_nextRef.Get() != nullptr) _nextRef->onClick().Clear();
    if (_prevRef.Get() != nullptr) _prevRef->onClick().Clear();
}

void UIButtonMultiState::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_nextState", _nextState);
    fields.Field("_twoButtonsMode", _twoButtonsMode);
    fields.Field("_prevState", _prevState);
    fields.Field("_states", _states);
}

}  // namespace ui
