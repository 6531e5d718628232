#pragma once
// The entry point of the publisher's own event pipeline. Its owner (the
// process context) builds it once from the settings record, with the
// callback that learns each server-assigned user id, and hands it events,
// revenue and user properties; the session handler calls
// EndPreviousSession, StartNewSession and TryLogUpdateVersion once per run.
//
// Construction loads "Analytics/state.json", places AnalyticsUpdateTrigger
// on the settings' context object (it drives the scheduler every frame) and
// calls the callback at once when the state already holds a user id. Each
// accepted event carries the run's user properties: the device's, filled in
// once per run where the owner has not set that key, and the session index,
// queue size and last upload error of the moment. Nothing here throws to the
// caller: failures go to the settings' exception log. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/core/ParameterMap.h"
#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/IpResolver.h"
#include "analytics/publisher/custom/StringSerializer.h"
#include "core/time/TimeSpan.h"
#include "platform/engine/objects/ObjectRef.h"

namespace Orvex::Analytics::Custom {

class AnalyticsUpdateTrigger;
class EventQueue;
class EventScheduler;
class IEventLogger;
class UserIdTracker;

class CustomAnalytics {
public:
    static constexpr const char* RevenueSuccessEvent = "Revenue (Verified)";
    static constexpr const char* RevenueFailedEvent = "Revenue (Unverified)";
    static constexpr const char* ServerUsagePreference = "CustomAnalytics_ServerUsage";

    using UserIdChangedCallback = std::function<void(const std::string& userId)>;
    struct Options {
        // Empty: the device's UTC clock.
        AnalyticsStateManager::UtcClock Clock;
        // Empty: the app's persistent data folder.
        std::filesystem::path DataFolder;
        // The preference integer "CustomAnalytics_ServerUsage" (inside the
        // editor, at most 0 picks the empty logger); empty: 0.
        std::function<int()> ServerUsage;
        // The public-address echo (with UseObsoleteIpResolver); empty: the
        // endpoint + "/ip", the local server's echo.
        std::string IpEchoUrl;
        IpResolver::Environment IpEnvironment;
    };

    CustomAnalytics(CustomAnalyticsSettings settings, UserIdChangedCallback onUserIdChanged);
    CustomAnalytics(CustomAnalyticsSettings settings, UserIdChangedCallback onUserIdChanged, Options options);
    ~CustomAnalytics();
    CustomAnalytics(const CustomAnalytics&) = delete;
    CustomAnalytics& operator=(const CustomAnalytics&) = delete;

    std::optional<std::string> UserId() const;
    core::TimeSpan TimeToFlush() const;
    // Event files on disk (the folder is listed on each call).
    std::int32_t QueueSize();

    void SetUserProperty(std::string_view name, const std::optional<analytics::AnalyticsValue>& value);
    // Empty identifiers mean none.
    void LogEvent(std::string_view eventName, const analytics::ParameterMap* eventProperties,
                  std::string_view customSessionId = {}, std::string_view customCorrelationId = {});
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, std::string_view revenueType,
                    const analytics::ParameterMap* eventProperties, bool verified);
    void StartNewSession(core::DateTime time, std::string_view correlationId = {});
    void EndPreviousSession(core::DateTime time, std::string_view correlationId = {});
    void TryLogUpdateVersion();
    void OnIpDetected(std::string_view address);

    // Called each frame by the trigger.
    void Update();

    const CustomAnalyticsSettings& Settings() const { return _settings; }
    AnalyticsStateManager& StateManager() { return *_stateManager; }
    EventQueue& Queue() { return *_queue; }
    bool UsesEmptyLogger() const { return _usesEmptyLogger; }
    IpResolver* Resolver() const { return _ipResolver.get(); }

private:
    void CompleteUserProperties();
    bool Enabled() const;

    CustomAnalyticsSettings _settings;
    std::unique_ptr<AnalyticsStateManager> _stateManager;
    std::unique_ptr<EventQueue> _queue;
    std::unique_ptr<UserIdTracker> _userIdTracker;
    StringSerializer _stringSerializer;
    platform::engine::ObjectRef<AnalyticsUpdateTrigger> _trigger;
    std::unique_ptr<IEventLogger> _logger;
    std::unique_ptr<EventScheduler> _eventScheduler;
    std::unique_ptr<IpResolver> _ipResolver;
    bool _usesEmptyLogger = false;
};

}  // namespace Orvex::Analytics::Custom
