/*
 * Counts the level's time-outs and opens one fail window for each, as long as the subscription
 * made by Initialize stands.
 */
#include "level/tasks/timer/TimeoutHandler.h"

#include "level/tasks/timer/TimerSignals.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/level/FailWindow.h"

namespace level {

void TimeoutHandler::Initialize() {
    _signalBus.Subscribe<TimeoutSignal>(this, &TimeoutHandler::OnTimeoutSignal);
    _subscribed = true;
}

void TimeoutHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<TimeoutSignal>(this, &TimeoutHandler::OnTimeoutSignal);
}

void TimeoutHandler::OnTimeoutSignal() {
    // A time-out in another state is dropped uncounted, so the first window shown gets 1.
    if (_gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    ++_timeoutCount;
    _windowManager.Show<ui::FailWindow>({ui::FailWindow::WindowParams{_timeoutCount}});
}

}  // namespace level
