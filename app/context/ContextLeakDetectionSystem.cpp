/*
 * Watches game state changes on the signal bus and logs when scene context markers outlive their
 * scene. Each kind is checked on entry to the opposite side: level markers on reaching the menu,
 * menu markers when a level starts loading. Initialize must run before signals are seen, and
 * Dispose ends the watch.
 */
#include "app/context/ContextLeakDetectionSystem.h"

#include "app/context/GameContextLeakDetection.h"
#include "app/context/MenuContextLeakDetection.h"
#include "core/logging/LogSystem.h"

#include <string>

namespace app {

namespace {
// The highest count that is still accepted: 2 live markers stay silent, 3 log an error.
constexpr int kExpectedMarkers = 2;

// Without an injected log system the text goes to the static log, so a report is not lost.
void Write(core::LogSystem* logSystem, core::ELogType level, const std::string& text) {
    if (logSystem != nullptr) {
        logSystem->Log(level, text);
    } else {
        core::LogSystem::LogStatic(level, text);
    }
}
}  // namespace

void ContextLeakDetectionSystem::Initialize() {
    _signalBus.Subscribe<GameStateChangedSignalPtr>(this, &ContextLeakDetectionSystem::OnGameStateChanged);
    _subscribed = true;
}

void ContextLeakDetectionSystem::Dispose() {
    // Makes Dispose harmless when called twice or without Initialize.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<GameStateChangedSignalPtr>(this, &ContextLeakDetectionSystem::OnGameStateChanged);
}

void ContextLeakDetectionSystem::OnGameStateChanged(const GameStateChangedSignalPtr& signal) {
    if (!signal) return;
    if (signal->NewGameState == save::GameState::Menu) {
        if (GameContextLeakDetection::GetInstanceCount() > kExpectedMarkers) {
            Write(_logSystem, core::ELogType::Error, "Game context leaking!");
        }
        return;
    }
    if (signal->NewGameState != save::GameState::LevelLoading) return;

    // Read once, so the error check and the report below use the same number.
    const int menuCount = MenuContextLeakDetection::GetInstanceCount();
    if (menuCount > kExpectedMarkers) Write(_logSystem, core::ELogType::Error, "Menu context leaking!");
    Write(_logSystem, core::ELogType::Trace,
          "Context report: Menu = " + std::to_string(menuCount) +
              ", Game = " + std::to_string(GameContextLeakDetection::GetInstanceCount()) +
              ", SignalBus Subscribers: " + std::to_string(_signalBus.SubscriberCount()));
    // The settings were copied at construction, so later changes to the caller's object have no
    // effect here.
    if (!_settings.SignalCounts) return;
    std::string report;
    for (const platform::signals::SignalSubscriberCount& line : _signalBus.SubscriberCounts()) {
        if (line.Count == 0) continue;
        report += std::string(line.TypeName) + " - " + std::to_string(line.Count) + "\n";
    }
    Write(_logSystem, core::ELogType::Trace, report);
}

}  // namespace app
