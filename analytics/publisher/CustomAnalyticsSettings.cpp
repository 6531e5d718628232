/*
 * Fills the pipeline's settings record and supplies its two fallbacks: the shared set of common
 * level events and the reachability function used when the caller gives none. The constructor
 * moves its arguments into the members, then widens its own copy of the common set with the
 * caller's extra names.
 */
#include "analytics/publisher/CustomAnalyticsSettings.h"

#include <utility>

#include "platform/net/DeviceReachability.h"

namespace Orvex::Analytics::Custom {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::set<std::string>& CustomAnalyticsSettings::Defaults::CommonWhiteListedEvents() {
    static const std::set<std::string> events = {"level_start", "level_won", "level_losed", "level_quit"};
    return events;
}

// The cast carries over only the number, so both enums must keep the same values for the same
// states.
NetworkReachability CustomAnalyticsSettings::Defaults::InternetReachabilityCallback() {
    return static_cast<NetworkReachability>(platform::net::DeviceReachability::ReadInterfaces());
}

CustomAnalyticsSettings::CustomAnalyticsSettings(
    platform::engine::SceneObject* context, std::string store, std::string endpoint, std::string appId,
    std::string apiKey, std::string appVersion, FlagSelector isEnabled, Init::LogCallback logCallback,
    Init::LogFormatCallback logFormatCallback, Init::LogExceptionCallback logExceptionCallback,
    bool sendCustomUserIdToAmplitude, bool useObsoleteIpResolver,
    const std::optional<std::set<std::string>>& whiteListedEvents, bool whiteListAllEvents,
    ReachabilitySelector internetReachabilityCallback)
    : Context(context),
      Store(std::move(store)),
      Endpoint(std::move(endpoint)),
      AppId(std::move(appId)),
      ApiKey(std::move(apiKey)),
      AppVersion(std::move(appVersion)),
      IsEnabled(std::move(isEnabled)),
      SendCustomUserIdToAmplitude(sendCustomUserIdToAmplitude),
      UseObsoleteIpResolver(useObsoleteIpResolver),
      LogCallback(std::move(logCallback)),
      LogFormatCallback(std::move(logFormatCallback)),
      LogExceptionCallback(std::move(logExceptionCallback)),
      WhiteListedEvents(Defaults::CommonWhiteListedEvents()),
      WhiteListAllEvents(whiteListAllEvents),
      InternetReachabilityCallback(internetReachabilityCallback ? std::move(internetReachabilityCallback)
                                                                : ReachabilitySelector(&Defaults::InternetReachabilityCallback)) {
    // The set ignores repeats: extra names {"level_won", "shop_open"} give five entries, not six.
    // No set given leaves the common four.
    if (whiteListedEvents) WhiteListedEvents.insert(whiteListedEvents->begin(), whiteListedEvents->end());
}

}  // namespace Orvex::Analytics::Custom
