/*
 * Turns the Lost command from the signal bus into a level that is about to run out of time,
 * listening only between Initialize and Dispose.
 */
#include "level/tasks/timer/DevModeLoseHandler.h"

#include "devtools/DevModeCommandSignal.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/level/PauseWindow.h"

namespace level {

void DevModeLoseHandler::Initialize() {
    _signalBus.Subscribe<devtools::DevModeCommandSignal>(this, &DevModeLoseHandler::OnDevModeCommand);
    _subscribed = true;
}

void DevModeLoseHandler::Dispose() {
    // Makes a second Dispose, or one without Initialize, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<devtools::DevModeCommandSignal>(this, &DevModeLoseHandler::OnDevModeCommand);
}

void DevModeLoseHandler::OnDevModeCommand(const devtools::DevModeCommandSignal& signal) {
    // Other developer commands arrive through the same signal and are ignored here.
    if (signal.Command != devtools::DevModeCommandSignal::ECommand::Lost) return;
    _timeManager.SetTimeToZero();
    if (_windowManager.IsShowingWindow<ui::PauseWindow>()) _windowManager.Hide<ui::PauseWindow>();
}

}  // namespace level
