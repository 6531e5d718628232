/*
 * Turns events, revenue reports and user properties into JSON requests and posts them through the
 * shared request manager. Init must run first, since it stores the API key and session id that the
 * later requests carry. SetUserProperty only fills a map; LogEvent and LogRevenue build an event
 * and pass it to Send, which has Enrich add the common fields, wraps the event with the key and
 * hands the JSON to PostRequest. The answer comes back later in OnSendEvent, which does nothing
 * but log it.
 */
#include "analytics/publisher/DesktopAmplitudePlatformWrapper.h"

#include <sys/utsname.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "analytics/publisher/AmplitudeSettings.h"
#include "core/orvex/WebRequestManager.h"
#include "core/orvex/WebResponse.h"
#include "platform/engine/host/Application.h"
#include "platform/json/Json.h"

namespace Orvex::Analytics {

namespace {

using platform::log::LogType;

// Joins the kernel name and its release, for example "Linux 6.1.0".
std::string OperatingSystemDescription() {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

// Maps one typed value to its JSON form: numbers, flags and texts keep their type, while dates and
// enum members become text.
nlohmann::ordered_json DesktopValueJson(const analytics::AnalyticsValue& value) {
    struct Writer {
        nlohmann::ordered_json operator()(std::int32_t v) const { return v; }
        nlohmann::ordered_json operator()(std::int64_t v) const { return v; }
        // JSON cannot express NaN or infinity, so these become null. Widening to double shows the
        // float's exact value: 0.1f is written as 0.10000000149011612.
        nlohmann::ordered_json operator()(float v) const {
            return std::isfinite(v) ? nlohmann::ordered_json(static_cast<double>(v)) : nlohmann::ordered_json();
        }
        nlohmann::ordered_json operator()(double v) const {
            return std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json();
        }
        // Both an empty optional and a non-finite number end as null.
        nlohmann::ordered_json operator()(const std::optional<double>& v) const {
            return v && std::isfinite(*v) ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
        }
        nlohmann::ordered_json operator()(bool v) const { return v; }
        nlohmann::ordered_json operator()(const std::string& v) const { return v; }
        // This overload and the next are never reached, because the check below handles both types
        // first; std::visit still needs a call for every alternative in order to compile.
        nlohmann::ordered_json operator()(core::DateTime) const { return nullptr; }
        nlohmann::ordered_json operator()(const analytics::AnalyticsEnumMember&) const { return nullptr; }
    };
    if (std::holds_alternative<core::DateTime>(value) || std::holds_alternative<analytics::AnalyticsEnumMember>(value)) {
        return analytics::ToText(value);
    }
    return std::visit(Writer{}, value);
}

// Zero gives empty text, so the log line for an event without properties ends right after
// "parameters: ".
std::string CountText(std::size_t count) { return count == 0 ? std::string() : std::to_string(count); }

std::string FloatText(float value) { return analytics::ToText(analytics::AnalyticsValue(value)); }

}  // namespace

// Starting from object() makes an empty map come out as {} rather than null.
nlohmann::ordered_json ToJson(const EventParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) object[key] = DesktopValueJson(value);
    return object;
}

// ordered_json keeps the fields in the order they are assigned here.
nlohmann::ordered_json ToJson(const AmplitudeEvent& e) {
    nlohmann::ordered_json json;
    json["user_id"] = e.user_id;
    json["event_type"] = e.event_type;
    json["user_properties"] = e.user_properties;
    json["event_properties"] = ToJson(e.event_properties);
    json["device_id"] = e.device_id;
    json["ip"] = e.ip;
    json["platform"] = e.platform;
    json["app_version"] = e.app_version;
    json["language"] = e.language;
    json["os_name"] = e.os_name;
    json["session_id"] = e.session_id;
    return json;
}

// Writes the common fields through the base overload, then appends the revenue ones. The cast to
// the base reference is essential: without it the call would pick this same overload and recurse
// without end.
nlohmann::ordered_json ToJson(const AmplitudeRevenueEvent& e) {
    nlohmann::ordered_json json = ToJson(static_cast<const AmplitudeEvent&>(e));
    json["price"] = e.price;
    json["quantity"] = e.quantity;
    json["revenue"] = e.revenue;
    json["revenueType"] = e.revenueType;
    json["productId"] = e.productId;
    // A missing resource is still written, as null, so the key is present in every revenue event.
    json["resource"] = e.resource ? nlohmann::ordered_json(*e.resource) : nlohmann::ordered_json();
    return json;
}

template <class TEvent>
nlohmann::ordered_json ToJson(const AmplitudeEventHolder<TEvent>& holder) {
    nlohmann::ordered_json json;
    json["api_key"] = holder.api_key;
    // An explicit array keeps "events" a list even when the holder is empty.
    json["events"] = nlohmann::ordered_json::array();
    for (const TEvent& event : holder.events) json["events"].push_back(ToJson(event));
    return json;
}

// The template's body is visible only in this source file, so other files can link only to the
// forms instantiated here. A new event type used elsewhere needs its own line.
template nlohmann::ordered_json ToJson(const AmplitudeEventHolder<AmplitudeEvent>&);
template nlohmann::ordered_json ToJson(const AmplitudeEventHolder<AmplitudeRevenueEvent>&);

// The settings object must outlive this wrapper, as it is held by reference. The members copied
// here ignore later changes to the settings, whereas the log callback, client version and
// play-mode check are read from it at each use.
DesktopAmplitudePlatformWrapper::DesktopAmplitudePlatformWrapper(const AmplitudeSettings& settings)
    : _settings(settings),
      _jsonSerializer(settings.JsonSerializer),
      _requestManager(settings.RequestManager),
      _userIdPropertyKey(settings.UserIdPropertyKey),
      _localeCodeSelector(settings.LocaleCodeSelector),
      _deviceId(settings.DeviceId) {
    // ApiPath begins with a slash, so trailing ones are cut first: "host//" becomes
    // "host/2/httpapi". An empty address leaves _url empty, and PostRequest then sends nothing.
    std::string base = settings.ServiceUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!base.empty()) _url = base + std::string(ApiPath);
}

void DesktopAmplitudePlatformWrapper::LogLine(std::string_view message) const {
    if (_logging && _settings.LogCallback) _settings.LogCallback(LogType::Log, message);
}

void DesktopAmplitudePlatformWrapper::Init(std::string_view apiKey) {
    LogLine("DesktopAmplitudePlatformWrapper.Init: apiKey: '" + std::string(MaskedSecret) + "'");
    _apiKey = std::string(apiKey);
    _sessionId = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
}

// A repeated name overwrites the earlier value. Nothing is posted here; the whole map travels with
// each later event.
void DesktopAmplitudePlatformWrapper::SetUserProperty(std::string_view name, std::string_view value) {
    LogLine("DesktopAmplitudePlatformWrapper.SetUserProperty: propertyName: '" + std::string(name) +
            "', propertyValue: '" + std::string(value) + "'");
    _userProperties[std::string(name)] = std::string(value);
}

void DesktopAmplitudePlatformWrapper::SetUserProperty(std::string_view name, std::int32_t value) {
    SetUserProperty(name, std::string_view(std::to_string(value)));
}

void DesktopAmplitudePlatformWrapper::LogEvent(std::string_view name, const EventParameters& properties) {
    // Checked here as well as in LogLine, so that the text is not built when logging is off.
    if (_logging) {
        LogLine("DesktopAmplitudePlatformWrapper.LogEvent: eventName: '" + std::string(name) +
                "', parameters: " + CountText(properties.size()));
    }
    AmplitudeEvent event;
    event.event_type = std::string(name);
    event.event_properties = properties;
    Send(event);
}

// Unverified purchases are sent too and differ only in the event name. This form leaves the event
// properties and revenue type at their defaults.
void DesktopAmplitudePlatformWrapper::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                                 std::string_view, std::string_view, bool verified,
                                                 const std::optional<std::string>& resource) {
    // Receipt and signature are proof of payment: neither is logged nor sent.
    LogLine("DesktopAmplitudePlatformWrapper.LogRevenue: productId: '" + std::string(productId) +
            "', quantity: " + std::to_string(quantity) + ", price: " + FloatText(price) +
            ", receipt: '(hidden)', signature: '(hidden)', resource: '" + resource.value_or("") + "'");
    AmplitudeRevenueEvent event;
    event.event_type = std::string(verified ? RevenueSuccessEvent : RevenueFailedEvent);
    event.price = price;
    event.quantity = quantity;
    // The total for the whole purchase: 3 items at 1.5 give 4.5.
    event.revenue = static_cast<float>(quantity) * price;
    event.productId = std::string(productId);
    event.resource = resource;
    Send(event);
}

// Works like the shorter form, but also fills in the caller's properties and the revenue type.
void DesktopAmplitudePlatformWrapper::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                                 std::string_view, std::string_view, std::string_view revenueType,
                                                 const EventParameters& eventProperties, bool verified,
                                                 const std::optional<std::string>& resource) {
    LogLine("DesktopAmplitudePlatformWrapper.LogRevenue: productId: '" + std::string(productId) +
            "', quantity: " + std::to_string(quantity) + ", price: " + FloatText(price) +
            ", receipt: '(hidden)', signature: '(hidden)', revenueType: '" + std::string(revenueType) +
            "', eventParameters = '" + CountText(eventProperties.size()) + "', resource: '" + resource.value_or("") +
            "'");
    AmplitudeRevenueEvent event;
    event.event_type = std::string(verified ? RevenueSuccessEvent : RevenueFailedEvent);
    event.event_properties = eventProperties;
    event.price = price;
    event.quantity = quantity;
    event.revenue = static_cast<float>(quantity) * price;
    event.revenueType = std::string(revenueType);
    event.productId = std::string(productId);
    event.resource = resource;
    Send(event);
}

// Fills the fields common to all events, overwriting whatever they held. A selector that is not
// set gives empty text.
void DesktopAmplitudePlatformWrapper::Enrich(AmplitudeEvent& event) const {
    std::string userId;
    // The user id is an ordinary user property, found under the configured key. Without a key, or
    // before that property is set, it stays empty.
    if (_userIdPropertyKey) {
        if (auto it = _userProperties.find(*_userIdPropertyKey); it != _userProperties.end()) userId = it->second;
    }
    if (userId.empty() && platform::engine::Application::isEditor()) userId = std::string(EditorUserId);
    std::string deviceId = _deviceId ? _deviceId() : std::string();
    // Must follow the editor fallback: in the editor with neither id known, both user_id and
    // device_id become "editor-user".
    if (deviceId.empty()) deviceId = userId;
    event.user_id = userId;
    event.user_properties = _userProperties;
    event.device_id = deviceId;
    event.ip = "$remote";
    event.platform = platform::engine::Application::platform();
    event.app_version = _settings.ClientVerString ? _settings.ClientVerString() : std::string();
    event.language = _localeCodeSelector ? _localeCodeSelector() : std::string();
    event.os_name = OperatingSystemDescription();
    event.session_id = _sessionId;
}

// A template rather than a base-class parameter, so that a revenue event keeps its extra fields
// until it is serialized.
template <class TEvent>
void DesktopAmplitudePlatformWrapper::Send(TEvent event) {
    Enrich(event);
    AmplitudeEventHolder<TEvent> holder{_apiKey, {std::move(event)}};
    PostRequest(ToJson(holder));
}

// Takes its own copy of the JSON, because the key in it is overwritten for the log.
void DesktopAmplitudePlatformWrapper::PostRequest(nlohmann::ordered_json holder) {
    // Must be serialized before the masking below, or the mask would be posted in place of the
    // key. Without a custom serializer dump() is used, which throws on text that is not valid
    // UTF-8.
    const std::string request = _jsonSerializer ? _jsonSerializer(holder) : holder.dump();
    if (_logging && _settings.LogCallback) {
        holder["api_key"] = std::string(MaskedSecret);
        const std::string shown = _jsonSerializer ? _jsonSerializer(holder) : holder.dump();
        LogLine("DesktopAmplitudePlatformWrapper.SendEvent: url: '" + _url + "', request: '" + shown + "'");
    }
    // Outside play mode the request is logged but not posted. With no IsPlayMode function set, it
    // is posted.
    if (_settings.IsPlayMode && !_settings.IsPlayMode()) return;
    if (_url.empty() || !_requestManager) return;
    // The answer may arrive after this wrapper is destroyed. The callback therefore holds only a
    // weak reference to _alive, which expires with the wrapper, and checks it before touching any
    // member.
    _requestManager->Post(
        _url,
        [this, alive = std::weak_ptr<bool>(_alive)](const Web::WebResponse& response) {
            if (auto live = alive.lock(); live && *live) OnSendEvent(response);
        },
        [&request](Web::WebRequestSettings settings) {
            // The JSON body brings its content type and length.
            settings.SetJsonBody(request);
            return settings;
        });
}

void DesktopAmplitudePlatformWrapper::OnSendEvent(const Web::WebResponse& response) {
    const std::string line = std::string("DesktopAmplitudePlatformWrapper.OnSendEvent: IsSuccess? ") +
                             (response.IsSuccess() ? "True" : "False") +
                             ", StatusCode: " + std::to_string(response.StatusCode()) + ", DataAsText: '" +
                             response.DataAsText() + "'";
    // Failures are always logged; answers that went well only with logging on.
    if (!response.IsSuccess()) {
        // Calls the callback directly, since LogLine would drop the message while logging is off.
        if (_settings.LogCallback) _settings.LogCallback(LogType::Error, line);
        return;
    }
    LogLine(line);
}

}  // namespace Orvex::Analytics
