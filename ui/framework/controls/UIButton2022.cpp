/*
 * Passes a toolkit button's click on to the button's own onClick, with a sound, unless interface
 * input is blocked. Signals set and clear one flag, and OnClick tests it before anything else
 * happens. Subclasses extend Initialize and OnClick and reuse the block test and sound helpers.
 */
#include "ui/framework/controls/UIButton2022.h"

#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"

#include <string>

namespace ui {

void UIButton2022::Construct(platform::signals::SignalBus& signalBus, core::LogSystem& logSystem) {
    _signalBus = &signalBus;
    _logSystem = &logSystem;
    _button = gameObject().GetComponent<platform::ui::Button>();
    // Replaces the list made with the object, so a listener added to onClick before injection is
    // lost.
    _onClick = std::make_unique<platform::engine::CallbackList<>>("UIButton2022.onClick");
    // Must come last: the virtual Initialize uses the bus and the button set above.
    Initialize();
}

void UIButton2022::Initialize() {
    _blocked = _signalBus->Subscribe<app::InputUIBlockedSignal>([this](const app::InputUIBlockedSignal&) { OnInputUIBlocked(); });
    _unblocked =
        _signalBus->Subscribe<app::InputUIUnblockedSignal>([this](const app::InputUIUnblockedSignal&) { OnInputUIUnblocked(); });
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _stateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            // Only leaving Gameplay lifts the block; other state changes, and a null signal
            // pointer, leave the flag as it is.
            if (s != nullptr && s->OldGameState == app::GameState::Gameplay) OnInputUIUnblocked();
        });
    }
    // Release gives up the handle, so this listener stays until Dispose clears the whole list.
    if (_button.Get() != nullptr) _button->onClick().Add([this] { OnClick(); }).Release();
}

void UIButton2022::Dispose() {
    if (_button.Get() != nullptr) _button->onClick().Clear();
    // Tokens: the bus may be gone already when the object is destroyed.
    _blocked.Reset();
    _unblocked.Reset();
    _stateChanged.Reset();
    // With the bus pointer cleared, a later PlayClickSound does nothing.
    _signalBus = nullptr;
}

bool UIButton2022::Interactable() const { return _button.Get() != nullptr && _button->interactable(); }

void UIButton2022::SetInteractable(bool value) {
    if (_button.Get() != nullptr) _button->SetInteractable(value);
}

bool UIButton2022::DropWhenBlocked(std::string_view className) {
    if (!_isInputUIBlocked) return false;
    // The log is set by now: the flag can only be raised through subscriptions made after
    // Construct stored it.
    _logSystem->LogDebug("[" + std::string(className) + "] OnClick detected, but input is blocked, return");
    return true;
}

void UIButton2022::PlayClickSound() {
    // Quiet until the audio system declares the signal in this context.
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
}

void UIButton2022::OnClick() {
    if (DropWhenBlocked("UIButton2022")) return;
    PlayClickSound();
    // Listeners run last, after the block test and the sound.
    _onClick->Invoke();
}

}  // namespace ui
