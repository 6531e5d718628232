#pragma once
// The product-analytics client where no mobile client runs: every event is
// posted on its own, at once, as the service's HTTP API (version 2) takes
// it: {"api_key", "events": [one event]}. No batching, no queue, no retry: a
// failed post is logged as an error and the event is lost.
//
// Plain log lines are written only while Logging is on (the client switches
// it off at start); failed posts are always logged as errors.
// Init fixes the session id (whole seconds since 1970) for the whole run.
// User properties live in memory only. The API key, receipts and signatures
// never reach the log: the key is masked, the other two are left out.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/publisher/AmplitudeEvents.h"
#include "analytics/publisher/IAmplitudePlatformWrapper.h"
#include "core/orvex/LogCallbacks.h"
#include "platform/json/JsonFwd.h"

namespace Orvex::Web {
class WebRequestManager;
class WebResponse;
}  // namespace Orvex::Web

namespace Orvex::Analytics {

class AmplitudeSettings;

class DesktopAmplitudePlatformWrapper final : public IAmplitudePlatformWrapper {
public:
    static constexpr std::string_view RevenueSuccessEvent = "Revenue (Verified)";
    static constexpr std::string_view RevenueFailedEvent = "Revenue (Unverified)";
    // The API path below the service's address.
    static constexpr std::string_view ApiPath = "/2/httpapi";
    // Inside the editor an empty user id becomes this.
    static constexpr std::string_view EditorUserId = "editor-user";
    static constexpr std::string_view MaskedSecret = "********";

    explicit DesktopAmplitudePlatformWrapper(const AmplitudeSettings& settings);

    bool Logging() const override { return _logging; }
    void SetLogging(bool logging) override { _logging = logging; }
    void Init(std::string_view apiKey) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserProperty(std::string_view name, std::int32_t value) override;
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, bool verified, const std::optional<std::string>& resource) override;
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, std::string_view revenueType, const EventParameters& eventProperties,
                    bool verified, const std::optional<std::string>& resource) override;
    void LogEvent(std::string_view name, const EventParameters& properties) override;

    // The service's address with ApiPath.
    const std::string& Url() const { return _url; }
    std::int64_t SessionId() const { return _sessionId; }
    const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }

private:
    void Enrich(AmplitudeEvent& event) const;
    template <class TEvent>
    void Send(TEvent event);
    void PostRequest(nlohmann::ordered_json holder);
    void OnSendEvent(const Web::WebResponse& response);
    void LogLine(std::string_view message) const;

    bool _logging = false;
    std::map<std::string, std::string> _userProperties;
    const AmplitudeSettings& _settings;
    std::function<std::string(const nlohmann::ordered_json&)> _jsonSerializer;
    std::shared_ptr<Web::WebRequestManager> _requestManager;
    std::optional<std::string> _userIdPropertyKey;
    std::function<std::string()> _localeCodeSelector;
    std::function<std::string()> _deviceId;
    std::string _url;
    std::string _apiKey;
    std::int64_t _sessionId = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Orvex::Analytics
