// The level script's input toggles and camera shakes (each finishes in the
// step in which it acts; none restores anything later).

#include "app/cameras/CameraSignals.h"
#include "app/input/InputSignals.h"
#include "level/tasks/manager/TaskManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "story/scripts/actions/toggles/CameraShake.h"
#include "story/scripts/actions/toggles/CameraSmoothShake.h"
#include "story/scripts/actions/toggles/CancelToggle.h"
#include "story/scripts/actions/toggles/GameInputToggle.h"
#include "story/scripts/actions/toggles/InputBlockToggle.h"
#include "story/scripts/actions/toggles/InputToggle.h"
#include "story/scripts/actions/toggles/ToggleUIElements.h"
#include "ui/hud/bars/timers/CooldownBarManager.h"

namespace story {

// --- InputToggle
void InputToggle::ReadFields(const nlohmann::json& fields) { Read(_toggle, fields, "Toggle"); }
// The lookup may give null, and OnUpdate checks for that. The pointer is borrowed and is dropped
// again in OnDispose.
void InputToggle::OnSetOption(platform::di::DiContainer& c) { _taskPredictionProvider = c.TryResolve<level::TaskManager>(); }
void InputToggle::OnDispose() { _taskPredictionProvider = nullptr; }
void InputToggle::OnUpdate(float) {
    if (_taskPredictionProvider != nullptr) {
        if (_toggle.Value()) {
            _taskPredictionProvider->EnablePrediction();
        } else {
            _taskPredictionProvider->DisablePrediction();
        }
    }
    // Outside the null check on purpose: without a task manager the step changes nothing but still
    // finishes, so the script is not left waiting on it.
    Finish();
}

// --- CancelToggle
void CancelToggle::ReadFields(const nlohmann::json& fields) { Read(_toggle, fields, "Toggle"); }
// Looks up the same TaskManager type as InputToggle but drives a separate switch on it, so the two
// steps can be used independently.
void CancelToggle::OnSetOption(platform::di::DiContainer& c) { _taskCancelControl = c.TryResolve<level::TaskManager>(); }
void CancelToggle::OnDispose() { _taskCancelControl = nullptr; }
void CancelToggle::OnUpdate(float) {
    if (_taskCancelControl != nullptr) _taskCancelControl->ToggleCancel(_toggle.Value());
    Finish();
}

// --- GameInputToggle
void GameInputToggle::ReadFields(const nlohmann::json& fields) { Read(_inputBlocked, fields, "InputBlocked"); }
// Keeps the address of the container's own bus, so the bus has to stay alive until OnDispose
// clears the pointer.
void GameInputToggle::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void GameInputToggle::OnDispose() { _signalBus = nullptr; }
void GameInputToggle::OnEnter() {
    if (_signalBus != nullptr) {
        // The two states are separate signal types, so a listener has to handle both. A script
        // that blocks with true needs a later step with false to free the input.
        if (_inputBlocked.Value()) {
            _signalBus->TryFire(app::InputUIBlockedSignal{nullptr});
        } else {
            _signalBus->TryFire(app::InputUIUnblockedSignal{nullptr});
        }
    }
    Finish();
}

// --- InputBlockToggle
void InputBlockToggle::ReadFields(const nlohmann::json& fields) { Read(_toggle, fields, "Toggle"); }
void InputBlockToggle::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void InputBlockToggle::OnDispose() { _signalBus = nullptr; }
void InputBlockToggle::OnEnter() {
    // One signal carries either state as its bool. True means blocked here, although the signal's
    // name could be read as switching input on.
    if (_signalBus != nullptr) _signalBus->TryFire(app::InputToggleSignal{_toggle.Value()});
    Finish();
}

// --- ToggleUIElements
void ToggleUIElements::ReadFields(const nlohmann::json& fields) { Read(_toggleCooldownBars, fields, "ToggleCooldownBars"); }
// Stores the container, not the bar manager, so the lookup waits until OnUpdate and can find a
// manager registered after this call.
void ToggleUIElements::OnSetOption(platform::di::DiContainer& c) { _container = &c; }
void ToggleUIElements::OnDispose() { _container = nullptr; }
void ToggleUIElements::OnUpdate(float) {
    if (_container != nullptr) {
        if (auto* bars = _container->TryResolve<ui::CooldownBarManager>()) bars->ToggleVisibility(_toggleCooldownBars.Value());
    }
    Finish();
}

// --- CameraShake / CameraSmoothShake
void CameraShake::ReadFields(const nlohmann::json& fields) { Read(_shakeTime, fields, "ShakeTime"); }
void CameraShake::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void CameraShake::OnDispose() { _signalBus = nullptr; }
void CameraShake::OnEnter() {
    // Entering the step again sends a fresh signal, since no state is kept between runs.
    if (_signalBus != nullptr) _signalBus->TryFire(app::CameraShakedSignal{_shakeTime.Value()});
    Finish();
}

void CameraSmoothShake::ReadFields(const nlohmann::json& fields) {
    Read(_smoothShakeTime, fields, "SmoothShakeTime");
    Read(_smoothShakeIntensity, fields, "SmoothShakeIntensity");
}
void CameraSmoothShake::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void CameraSmoothShake::OnDispose() { _signalBus = nullptr; }
void CameraSmoothShake::OnEnter() {
    if (_signalBus != nullptr) {
        // Time goes first, then intensity. With the header's defaults this sends 3.0 and 0.5;
        // swapped, it would ask for half a second at intensity 3.
        _signalBus->TryFire(app::CameraSmoothShakedSignal{_smoothShakeTime.Value(), _smoothShakeIntensity.Value()});
    }
    // Finishes as soon as the signal is sent, so the next step may start while the camera is still
    // moving. A script that must wait out the shake needs its own delay.
    Finish();
}

}  // namespace story
