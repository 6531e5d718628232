#pragma once
// The product-analytics client's configuration, built once by the process
// context and handed to AnalyticsFacade. The function fields are asked when
// the client needs the value (each event), not when the record is built, so
// they may read the live host.
//
// JsonSerializer turns a JSON tree (the request record's field-by-field form)
// into the request text; RequestManager is shared with the process context,
// which keeps it alive as long as the facade.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/orvex/LogCallbacks.h"
#include "platform/json/JsonFwd.h"

namespace Orvex::Web {
class WebRequestManager;
}

namespace Orvex::Analytics {

class AmplitudeSettings {
public:
    using JsonSerializerFunc = std::function<std::string(const nlohmann::ordered_json& value)>;
    using TextSelector = std::function<std::string()>;
    using FlagSelector = std::function<bool()>;

    AmplitudeSettings(std::string apiKey, JsonSerializerFunc jsonSerializer,
                      std::shared_ptr<Orvex::Web::WebRequestManager> requestManager, TextSelector localeCodeSelector,
                      FlagSelector isFirstTier, Init::LogCallback logCallback, Init::LogFormatCallback logFormatCallback,
                      FlagSelector isMobilePlatform, FlagSelector isGooglePlay, FlagSelector isAppleAppStore,
                      TextSelector clientVerString, TextSelector deviceId, bool useCustomPropertyForNonFirstTier,
                      FlagSelector isAvailableInCurrentCountry)
        : ApiKey(std::move(apiKey)),
          JsonSerializer(std::move(jsonSerializer)),
          RequestManager(std::move(requestManager)),
          LocaleCodeSelector(std::move(localeCodeSelector)),
          IsFirstTier(std::move(isFirstTier)),
          DeviceId(std::move(deviceId)),
          UseCustomPropertyForNonFirstTier(useCustomPropertyForNonFirstTier),
          IsAvailableInCurrentCountry(std::move(isAvailableInCurrentCountry)),
          LogCallback(std::move(logCallback)),
          LogFormatCallback(std::move(logFormatCallback)),
          IsMobilePlatform(std::move(isMobilePlatform)),
          IsGooglePlay(std::move(isGooglePlay)),
          IsAppleAppStore(std::move(isAppleAppStore)),
          ClientVerString(std::move(clientVerString)) {}

    std::string ApiKey;
    JsonSerializerFunc JsonSerializer;
    std::shared_ptr<Orvex::Web::WebRequestManager> RequestManager;
    TextSelector LocaleCodeSelector;
    FlagSelector IsFirstTier;
    TextSelector DeviceId;
    bool UseCustomPropertyForNonFirstTier;
    FlagSelector IsAvailableInCurrentCountry;
    Init::LogCallback LogCallback;
    Init::LogFormatCallback LogFormatCallback;
    FlagSelector IsMobilePlatform;
    FlagSelector IsGooglePlay;
    FlagSelector IsAppleAppStore;
    TextSelector ClientVerString;
    // The user property whose value is the desktop events' user id; none
    // leaves the user id empty.
    std::optional<std::string> UserIdPropertyKey = "braincloud_id";
    // The product-analytics service's address; the desktop client posts to
    // it with its API path. A setting of the build, empty: nothing is sent.
    std::string ServiceUrl;
    // Whether the engine runs in play mode; desktop events are only posted
    // then. The game always does.
    FlagSelector IsPlayMode = [] { return true; };
};

}  // namespace Orvex::Analytics
