/*
 * Watches the engine's log and forwards exceptions and failed assertions to the analytics group,
 * leaving out those already seen. The log listener calls HandleLog, which hashes the error,
 * records the hash and then reports. The game state signal empties the record on entering the
 * menu. The set of hashes thus serves both to find duplicates and to limit the volume.
 */
#include "analytics/sinks/AmplitudeCrashHandler.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameSignals.h"
#include "online/web/MD5.h"
#include "platform/signals/SignalBus.h"

namespace analytics {

AmplitudeCrashHandler::AmplitudeCrashHandler(IGameAnalyticsGroup& analytics, platform::signals::SignalBus& signalBus)
    : _analytics(analytics), _signalBus(signalBus) {
    // The callback captures this, so the listener has to be removed before the object goes away.
    // Its id is kept for that, with 0 meaning none.
    _logListener = platform::log::LogFeed::AddLogMessageReceived(
        [this](std::string_view condition, std::string_view stackTrace, platform::log::LogType type) {
            HandleLog(condition, stackTrace, type);
        });
}

void AmplitudeCrashHandler::Initialize() {
    // A context without the game flow (tools, reduced test rigs) has no state to follow.
    if (_subscribed || !_signalBus.IsDeclared<app::GameStateChangedSignal>()) return;
    _signalBus.Subscribe<app::GameStateChangedSignal>(this, &AmplitudeCrashHandler::OnGameStateChanged);
    _subscribed = true;
}

AmplitudeCrashHandler::~AmplitudeCrashHandler() {
    if (_logListener != 0) platform::log::LogFeed::RemoveLogMessageReceived(_logListener);
}

void AmplitudeCrashHandler::Dispose() {
    if (_logListener != 0) platform::log::LogFeed::RemoveLogMessageReceived(_logListener);
    // Resetting the id and the flag lets Dispose run again, and the destructor after it, without
    // removing anything twice.
    _logListener = 0;
    if (_subscribed) _signalBus.TryUnsubscribe<app::GameStateChangedSignal>(this, &AmplitudeCrashHandler::OnGameStateChanged);
    _subscribed = false;
}

std::string AmplitudeCrashHandler::Hash(std::string_view condition, std::string_view stackTrace) {
    std::string text;
    text.reserve(condition.size() + stackTrace.size());
    text.append(condition).append(stackTrace);
    return online::MD5::ComputeMD5(text);
}

void AmplitudeCrashHandler::HandleLog(std::string_view condition, std::string_view stackTrace,
                                      platform::log::LogType type) {
    if (type != platform::log::LogType::Exception && type != platform::log::LogType::Assert) return;
    if (_reporting) return;
    // Once the limit is reached nothing more is hashed or stored until the menu clears the set.
    if (_existingErrors.size() >= MaxHashesPerMenuSpan) return;
    std::string hash = Hash(condition, stackTrace);
    // The hash is stored before the report is sent, so an error whose report fails is not tried
    // again before the next menu visit.
    if (!_existingErrors.insert(hash).second) return;
    _reporting = true;
    try {
        _analytics.ExceptionOccured(type == platform::log::LogType::Exception ? "exception" : "assert",
                                    std::string(condition), std::string(stackTrace), hash);
    } catch (...) {
        // Without this reset a single failed report would leave the flag set and silence all later
        // ones.
        _reporting = false;
        throw;
    }
    _reporting = false;
}

void AmplitudeCrashHandler::OnGameStateChanged(const app::GameStateChangedSignal& signal) {
    // Also makes room again under the limit, since that counts the stored hashes.
    if (signal.NewGameState == app::GameState::Menu) _existingErrors.clear();
}

}  // namespace analytics
