#pragma once
// The configuration of the publisher's own event pipeline, built once by the
// process context; the facade keeps it for its log callbacks and its user-id
// switch. The queue and retry limits are fixed: no constructor argument
// changes them.
//
// WhiteListedEvents always holds the common level events, plus the extra
// names given; it matters only while WhiteListAllEvents is off. Without a
// reachability function the record answers through
// Defaults::InternetReachabilityCallback.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/time/TimeSpan.h"
#include "core/orvex/LogCallbacks.h"

namespace platform::engine {
class SceneObject;
}

namespace Orvex::Analytics::Custom {

// Whether the device can reach the internet, and how.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class CustomAnalyticsSettings {
public:
    using FlagSelector = std::function<bool()>;
    using ReachabilitySelector = std::function<NetworkReachability()>;

    struct Defaults {
        // "level_start", "level_won", "level_losed", "level_quit".
        static const std::set<std::string>& CommonWhiteListedEvents();
        // The platform's current reachability, as the device's network
        // interfaces show it.
        static NetworkReachability InternetReachabilityCallback();
    };

    CustomAnalyticsSettings(platform::engine::SceneObject* context, std::string store, std::string endpoint,
                            std::string appId, std::string apiKey, std::string appVersion, FlagSelector isEnabled,
                            Init::LogCallback logCallback, Init::LogFormatCallback logFormatCallback,
                            Init::LogExceptionCallback logExceptionCallback, bool sendCustomUserIdToAmplitude,
                            bool useObsoleteIpResolver, const std::optional<std::set<std::string>>& whiteListedEvents,
                            bool whiteListAllEvents, ReachabilitySelector internetReachabilityCallback = {});

    // The persistent host object the pipeline runs on (not owned).
    platform::engine::SceneObject* Context;
    std::string Store;
    std::string Endpoint;
    std::string AppId;
    std::string ApiKey;
    std::string AppVersion;
    FlagSelector IsEnabled;
    bool SendCustomUserIdToAmplitude;
    bool UseObsoleteIpResolver;
    Init::LogCallback LogCallback;
    Init::LogFormatCallback LogFormatCallback;
    Init::LogExceptionCallback LogExceptionCallback;
    std::set<std::string> WhiteListedEvents;
    bool WhiteListAllEvents;
    ReachabilitySelector InternetReachabilityCallback;

    const std::int32_t MaxBatchSize = 30;
    const std::int32_t QueueSizeHardLimit = 2000;
    const std::int32_t HardLimitTrimSize = 50;
    const core::TimeSpan DefaultFlushInterval = std::chrono::seconds(30);
    const std::int32_t ConnectionErrorRetryCount = 10;
    const std::int32_t ServerErrorRetryCount = 5;
    const std::int32_t ValidationRetryCount = 2;
    const core::TimeSpan BaseRetryDelay = std::chrono::seconds(2);
};

}  // namespace Orvex::Analytics::Custom
