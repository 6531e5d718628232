#pragma once
// Turns exceptions and failed assertions that reach the engine's log feed
// into ExceptionOccured on the analytics group ("exception" or "assert", the
// condition, the stack trace and their MD5), once per distinct error between
// two visits of the menu: entering Menu empties the set of reported hashes.
//
// Bounds: at most MaxHashesPerMenuSpan distinct errors are reported between
// two menu visits, and a line logged while a report is on its way (a failed
// report writes its own exception to the log) is not reported again.
// Listens to the log feed from construction and to the game state from
// Initialize (the state signal is declared by a later installer of the same
// context); both end on Dispose. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/log/LogFeed.h"

namespace platform::signals {
class SignalBus;
}
namespace app {
struct GameStateChangedSignal;
}

namespace analytics {

class IGameAnalyticsGroup;

class AmplitudeCrashHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<IGameAnalyticsGroup&, platform::signals::SignalBus&>;
    static constexpr std::size_t MaxHashesPerMenuSpan = 1000;

    AmplitudeCrashHandler(IGameAnalyticsGroup& analytics, platform::signals::SignalBus& signalBus);
    ~AmplitudeCrashHandler() override;

    void Initialize() override;
    void Dispose() override;

    // The engine's log callback.
    void HandleLog(std::string_view condition, std::string_view stackTrace, platform::log::LogType type);
    // The MD5 of condition and stack trace, 32 upper-case digits.
    static std::string Hash(std::string_view condition, std::string_view stackTrace);

private:
    void OnGameStateChanged(const app::GameStateChangedSignal& signal);

    IGameAnalyticsGroup& _analytics;
    platform::signals::SignalBus& _signalBus;
    std::unordered_set<std::string> _existingErrors;
    int _logListener = 0;
    bool _subscribed = false;
    bool _reporting = false;
};

}  // namespace analytics
