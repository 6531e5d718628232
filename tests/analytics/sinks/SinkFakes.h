/*
 * Replaces two outside clients with recorders that append what they are given to public vectors,
 * in call order, so a test can drive a sink and then read what it sent. Neither fake filters
 * events, so one missing from a vector was held back before it reached the client. Callbacks
 * handed to the social fake are dropped, while the attribution fake keeps the latest listeners for
 * a test to inspect.
 */
#pragma once
// The outside clients the sinks talk to, as recorders: the social network's
// app-event log and the attribution client.

#include "platform/attribution/AttributionSdk.h"
#include "platform/json/Json.h"
#include "platform/social/SocialNetworkSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace sinks_test {

class RecordingSocialNetwork final : public platform::social::ISocialNetworkSdk {
public:
    struct AppEvent {
        std::string Name;
        std::optional<float> ValueToSum;
        std::optional<platform::json::Json> Parameters;
    };

    void Init(std::function<void()>, std::function<void(bool)>) override {}
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const platform::social::LoginResult&)>) override {}
    void LogOut() override {}
    void API(const std::string&, platform::social::HttpMethod,
             std::function<void(const platform::social::GraphResult&)>) override {}
    void ActivateApp() override {}
    void SetAdvertiserTrackingEnabled(bool) override {}
    std::string GraphApiVersion() const override { return "test"; }
    const platform::social::AccessToken* CurrentAccessToken() const override { return nullptr; }
    // The parameters are copied out of the pointer, so the record stays valid after the caller's
    // object is gone. Null becomes an empty optional, which keeps "no parameters" apart from an
    // empty object.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const platform::json::Json* parameters) override {
        events.push_back({name, valueToSum, parameters ? std::optional<platform::json::Json>(*parameters) : std::nullopt});
    }

    // A test sets this to false to play a client that is not ready. LogAppEvent records regardless
    // of it, so an empty log then shows that the sink asked first.
    bool initialized = true;
    std::vector<AppEvent> events;
};

class RecordingAttribution final : public platform::attribution::IAttributionSdk {
public:
    // One shape serves all recorded methods: Kind tells which one was called, and fields it does
    // not use stay empty. A "purchase" has no Name, its extra map in Values and its five texts in
    // Purchase, in parameter order.
    struct Call {
        std::string Kind;
        std::string Name;
        platform::attribution::TextMap Values;
        std::vector<std::string> Purchase;
    };

    void setIsDebug(bool value) override { debug = value; }
    void initSDK(const std::string& devKey, const std::string& appId,
                 std::shared_ptr<platform::attribution::IConversionDataListener> value) override {
        calls.push_back({"init", devKey + "/" + appId});
        listener = std::move(value);
    }
    void startSDK() override { calls.push_back({"start"}); }
    // True even before initSDK, so events can be tested without the start-up calls.
    bool isInitialized() const override { return true; }
    void sendEvent(const std::string& name, const platform::attribution::TextMap& values) override {
        calls.push_back({"event", name, values});
    }
    void validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                      const std::string& purchaseData, const std::string& price,
                                      const std::string& currency, const platform::attribution::TextMap& extra,
                                      std::shared_ptr<platform::attribution::IValidateReceiptListener> value) override {
        calls.push_back({"purchase", {}, extra, {publicKey, signature, purchaseData, price, currency}});
        validation = std::move(value);
    }
    void setAdditionalData(const platform::attribution::TextMap& data) override {
        calls.push_back({"additional_data", {}, data});
    }
    void setSharingFilterForAllPartners() override { calls.push_back({"sharing_filter"}); }

    // Keeps only "event" records, in sending order, so purchases and set-up calls do not disturb a
    // comparison of names.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : calls) {
            if (call.Kind == "event") names.push_back(call.Name);
        }
        return names;
    }

    bool debug = false;
    std::vector<Call> calls;
    std::shared_ptr<platform::attribution::IConversionDataListener> listener;
    std::shared_ptr<platform::attribution::IValidateReceiptListener> validation;
};

}  // namespace sinks_test
