/*
 * Wires the publisher's analytics to the game. The helpers fill two settings records from Configs,
 * the backend client settings, the log callbacks and small lambdas; the constructor hands both
 * records to the facade. Only if the custom record has an address does it build the event
 * pipeline. Facade and pipeline then refer to each other, which is why the destructor has to undo
 * the link in a set order.
 */
#include "app/context/GameContext.h"

#include <string>

#include "analytics/sinks/AmplitudeAnalitycsSystem.h"
#include "online/backend/client/BackendClientSettings.h"
#include "analytics/AnalyticsUtils.h"
#include "app/context/ProcessContextConfigs.h"
#include "app/context/ProcessContextLogInitializer.h"
#include "core/json/TypedJsonSerializer.h"
#include "core/orvex/PlatformDetector.h"
#include "core/orvex/StoreDetector.h"
#include "platform/engine/host/Application.h"
#include "platform/net/DeviceReachability.h"

namespace app {
namespace {

using Orvex::Analytics::AmplitudeSettings;
using Orvex::Analytics::Custom::CustomAnalyticsSettings;
using Orvex::Utils::StoreDetector;
using platform::engine::Application;

// The lambdas are evaluated when the analytics code calls them, so version, locale and store are
// read at that time, while the key and the service address are fixed here. The serializer is
// captured by shared pointer and stays alive as long as the callback does.
AmplitudeSettings MakeAmplitudeSettings(std::shared_ptr<const core::TypedJsonSerializer> serializer,
                                        std::shared_ptr<Orvex::Web::WebRequestManager> requestManager) {
    AmplitudeSettings settings(
        Configs::AmplitudeApiKey(),
        [serializer](const nlohmann::ordered_json& value) { return serializer->ToJson(value, false); },
        std::move(requestManager), [] { return analytics::AnalyticsUtils::GetCurrentLocaleCode(); },
        [] {
            // The sink is looked up on each call because it may not exist yet; a missing sink
            // counts as not first tier.
            const analytics::AmplitudeAnalitycsSystem* sink = analytics::AmplitudeAnalitycsSystem::Instance();
            return sink != nullptr && sink->IsFirstTier();
        },
        LogInitializer::LogCallback(), LogInitializer::LogFormatCallback(),
        [] { return Orvex::Utils::PlatformDetector::IsMobileRuntimePlatform(); },
        [] { return StoreDetector::CurrentStore() == StoreDetector::GoogleStoreName; },
        [] { return StoreDetector::CurrentStore() == StoreDetector::AppleStoreName; },
        [] { return Application::version(); }, [] { return Application::deviceUniqueIdentifier(); },
        /*useCustomPropertyForNonFirstTier=*/true, [] { return true; });
    // Leaves the optional key without a value, whatever the constructor gave it.
    settings.UserIdPropertyKey.reset();
    if (const std::string server = online::LoadBackendClientSettings().ServerUrl; !server.empty()) {
        // Without a server the address set by the constructor stays.
        settings.ServiceUrl = server + "/analytics";
    }
    return settings;
}

// The settings' address, else the local server's receiver; empty when neither.
std::string CustomAnalyticsEndpoint() {
    // A configured address wins and is used whole; "/analytics" is added only to the server's
    // address.
    if (!Configs::CustomAnalyticsEndpoint().empty()) return Configs::CustomAnalyticsEndpoint();
    const std::string server = online::LoadBackendClientSettings().ServerUrl;
    return server.empty() ? std::string() : server + "/analytics";
}

// The interfaces as the device reachability keeps them (read again after a
// second): the event pipeline asks at every frame, and a read lists every
// interface of the system.
CustomAnalyticsSettings::ReachabilitySelector HeldReachability() {
    // Made once, outside the lambda, and shared by each copy of the selector: a new object per
    // call would have no reading to hold. The cast below needs both enumerations to use the same
    // numbers for the same states.
    auto device = std::make_shared<platform::net::DeviceReachability>();
    return [device] { return static_cast<Orvex::Analytics::Custom::NetworkReachability>(device->Current()); };
}

// Unlike in the Amplitude record, store and version are passed as values read now, so a later
// change does not reach this record. The endpoint may be empty; the constructor of GameContext
// tests for that.
CustomAnalyticsSettings MakeCustomSettings(EngineContext& host) {
    return CustomAnalyticsSettings(&host.gameObject(), std::string(StoreDetector::CurrentStore()),
                                   CustomAnalyticsEndpoint(), Configs::CustomAnalyticsAppId(),
                                   Configs::CustomAnalyticsApiKey(), Application::version(), [] { return true; },
                                   LogInitializer::LogCallback(), LogInitializer::LogFormatCallback(),
                                   LogInitializer::LogExceptionCallback(),
                                   /*sendCustomUserIdToAmplitude=*/true, /*useObsoleteIpResolver=*/false,
                                   std::set<std::string>{}, /*whiteListAllEvents=*/true, HeldReachability());
}

}  // namespace

GameContext::GameContext() {
    EngineContext& host = EngineContext::Instance();
    _hostContext = &host;
    _requestManager = std::make_shared<Orvex::Web::WebRequestManager>(host, LogInitializer::LogFormatCallback(),
                                                                      LogInitializer::LogExceptionCallback());
    _jsonSerializer = std::make_shared<const core::TypedJsonSerializer>();
    _analytics = std::make_unique<Orvex::Analytics::AnalyticsFacade>(
        MakeAmplitudeSettings(_jsonSerializer, _requestManager), MakeCustomSettings(host));
    if (!_analytics->CustomSettings().Endpoint.empty()) {
        // The pipeline needs the facade to exist first, because its callback reports user id
        // changes to it. The raw pointer stays valid since the facade is on the heap and the
        // destructor drops the pipeline before it.
        Orvex::Analytics::AnalyticsFacade* facade = _analytics.get();
        _customAnalytics = std::make_unique<Orvex::Analytics::Custom::CustomAnalytics>(
            _analytics->CustomSettings(), [facade](const std::string& userId) { facade->OnCustomUserIdChanged(userId); });
        _analytics->SetCustomAnalytics(_customAnalytics.get());
    }
}

// The facade forgets the pipeline before the pipeline is destroyed, so it holds no dangling
// pointer, and the facade is still alive for the callback while the pipeline shuts down.
GameContext::~GameContext() {
    if (_analytics) _analytics->SetCustomAnalytics(nullptr);
    _customAnalytics.reset();
}

}  // namespace app
