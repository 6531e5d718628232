/*
 * Turns pack start and end signals into the host's sleep setting. Initialize subscribes to both
 * signals, the handlers keep a list of pack numbers still loading, and each handler finishes with
 * CheckScreenState, which derives the setting from that list alone. The subscription tokens are
 * kept until Dispose clears them.
 */
#include "online/packs/ScreenUnsleepHandler.h"

#include "core/logging/LogSystem.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/engine/host/Screen.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace online {

void ScreenUnsleepHandler::Initialize() {
    // Each signal is checked separately, as a context may declare only one of them; an undeclared
    // one is left out without an error.
    if (_signalBus.IsDeclared<LoadedLevelPackSignal>()) {
        _subscriptions.push_back(_signalBus.Subscribe<LoadedLevelPackSignal>(
            [this](const LoadedLevelPackSignal& signal) { OnLoaded(signal); }));
    }
    if (_signalBus.IsDeclared<StartedLoadingLevelPackSignal>()) {
        _subscriptions.push_back(_signalBus.Subscribe<StartedLoadingLevelPackSignal>(
            [this](const StartedLoadingLevelPackSignal& signal) { OnStartedLoading(signal); }));
    }
}

void ScreenUnsleepHandler::OnStartedLoading(const StartedLoadingLevelPackSignal& signal) {
    // A repeated start must not add a second entry: pack 3 started twice is listed once.
    if (std::find(_loadingPacks.begin(), _loadingPacks.end(), signal.Number) == _loadingPacks.end()) {
        _loadingPacks.push_back(signal.Number);
    }
    CheckScreenState();
}

void ScreenUnsleepHandler::OnLoaded(const LoadedLevelPackSignal& signal) {
    // An end for a pack that was not listed leaves the list as it is, but the sleep setting is
    // still applied again.
    std::erase(_loadingPacks, signal.Number);
    CheckScreenState();
}

void ScreenUnsleepHandler::CheckScreenState() {
    // Several packs can load at once, so one end is not enough: with packs 1 and 2 listed, the end
    // of 1 keeps the screen awake and the end of 2 lets it sleep.
    if (_loadingPacks.empty()) {
        platform::engine::Screen::SetSleepTimeout(platform::engine::SleepTimeout::SystemSetting);
        _logSystem.LogTrace("Screen can sleep");
    } else {
        platform::engine::Screen::SetSleepTimeout(platform::engine::SleepTimeout::NeverSleep);
        _logSystem.LogTrace("Screen never sleep");
    }
}

}  // namespace online
