/*
 * Listens for floor changes between Initialize and Dispose and writes each one to the debug log.
 */
#include "level/tasks/sublevels/SubLevelChangedHandler.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "platform/signals/SignalBus.h"

namespace level {

void SubLevelChangedHandler::Initialize() {
    _signalBus.Subscribe<SubLevelChangedSignal>(this, &SubLevelChangedHandler::OnSubLevelChanged);
    _subscribed = true;
}

void SubLevelChangedHandler::Dispose() {
    // Makes Dispose harmless before Initialize or when called twice. The flag is cleared before
    // unsubscribing, so a repeated call returns here.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<SubLevelChangedSignal>(this, &SubLevelChangedHandler::OnSubLevelChanged);
}

void SubLevelChangedHandler::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    core::LogSystem::Debug("new sub level " + core::EnumToString(signal.SubLevelType));
}

}  // namespace level
