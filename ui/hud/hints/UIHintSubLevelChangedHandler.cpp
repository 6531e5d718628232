/*
 * Links two services it holds by reference, so the signal bus and the hint manager must both
 * outlive the subscription.
 */
#include "ui/hud/hints/UIHintSubLevelChangedHandler.h"

#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/UIHintManager.h"

namespace ui {

UIHintSubLevelChangedHandler::UIHintSubLevelChangedHandler(platform::signals::SignalBus& signalBus,
                                                           UIHintManager& hintManager)
    : _signalBus(signalBus), _hintManager(hintManager) {
    // Where the context does not declare the signal, the handler stays idle.
    if (_signalBus.IsDeclared<level::SubLevelChangedSignal>()) {
        _signalBus.Subscribe<level::SubLevelChangedSignal>(this, &UIHintSubLevelChangedHandler::OnSubLevelChanged);
    }
}

void UIHintSubLevelChangedHandler::Dispose() {
    // Mirrors the constructor's test, so nothing is undone that was never set up.
    if (_signalBus.IsDeclared<level::SubLevelChangedSignal>()) {
        _signalBus.TryUnsubscribe<level::SubLevelChangedSignal>(this, &UIHintSubLevelChangedHandler::OnSubLevelChanged);
    }
}

void UIHintSubLevelChangedHandler::OnSubLevelChanged(const level::SubLevelChangedSignal&) {
    _hintManager.RemoveAllHint();
}

}  // namespace ui
