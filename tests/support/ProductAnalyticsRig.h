/*
 * Wires a real AnalyticsFacade to a recording wrapper, so a test drives the facade and then reads
 * what reached the platform side. The wrapper appends to the rig's call list, while the settings
 * callbacks read a shared set of answers, which a test may change after the facade is built.
 * Exceptions passed to the pipeline's error callback end up as message texts in a separate list.
 */
#pragma once
// The publisher's product-analytics client for tests: settings records with
// plain values (tier and platform answers a test sets), and a facade over a
// platform wrapper that records every call (events with their maps, user
// properties, revenues) in order. Exceptions the facade catches are kept.

#include "analytics/publisher/AnalyticsFacade.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// One flat record serves the three kinds, and fields that a kind doesn't use keep their defaults.
// The wrapper fills Kind, Name and Text by position, so the order of these first fields matters.
struct RecordedProductCall {
    std::string Kind;  // "event", "property", "revenue"
    std::string Name;
    std::string Text;
    analytics::ParameterMap Properties;
    std::string RevenueType;
    bool Verified = false;
    float Price = 0;
    std::int32_t Quantity = 0;
    std::string Receipt;
};

class RecordingPlatformWrapper final : public Orvex::Analytics::IAmplitudePlatformWrapper {
public:
    // Holds the list by reference, so the list must outlive the wrapper, which the facade owns in
    // the rig.
    explicit RecordingPlatformWrapper(std::vector<RecordedProductCall>& calls) : _calls(calls) {}
    bool Logging() const override { return _logging; }
    void SetLogging(bool logging) override { _logging = logging; }
    // Keeps the key outside the call list, so initialisation doesn't shift the recorded order.
    void Init(std::string_view apiKey) override { initKey = std::string(apiKey); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        _calls.push_back({"property", std::string(name), std::string(value)});
    }
    // Integers are recorded as decimal text: 7 gives the same Text, "7", as the string overload
    // given "7".
    void SetUserProperty(std::string_view name, std::int32_t value) override {
        _calls.push_back({"property", std::string(name), std::to_string(value)});
    }
    // Leaves RevenueType and Properties empty. The unnamed arguments are dropped, so a test can't
    // check them through the record.
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view, bool verified, const std::optional<std::string>&) override {
        RecordedProductCall call{"revenue", std::string(productId)};
        call.Quantity = quantity;
        call.Price = price;
        call.Verified = verified;
        call.Receipt = std::string(receipt);
        _calls.push_back(std::move(call));
    }
    // Also records as "revenue"; a revenue type or properties in the record tell it from the
    // shorter overload.
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view, std::string_view revenueType, const analytics::ParameterMap& eventProperties,
                    bool verified, const std::optional<std::string>&) override {
        RecordedProductCall call{"revenue", std::string(productId)};
        call.Quantity = quantity;
        call.Price = price;
        call.Verified = verified;
        call.RevenueType = std::string(revenueType);
        call.Properties = eventProperties;
        call.Receipt = std::string(receipt);
        _calls.push_back(std::move(call));
    }
    void LogEvent(std::string_view name, const analytics::ParameterMap& properties) override {
        RecordedProductCall call{"event", std::string(name)};
        call.Properties = properties;
        _calls.push_back(std::move(call));
    }

    std::string initKey;

private:
    bool _logging = true;
    std::vector<RecordedProductCall>& _calls;
};

// The values behind the settings callbacks. They are read at each callback call, so setting
// firstTier to true affects the next question, not answers already given.
struct ProductAnalyticsAnswers {
    bool firstTier = false;
    bool mobile = false;
    bool googlePlay = true;
    bool appleStore = false;
    bool playMode = true;
    std::string deviceId = "device-1";
};

// The lambdas capture the shared pointer by value: the answers stay alive as long as the settings
// do, and the test's changes are seen through the same object. Language, version and the last
// callback are fixed.
inline Orvex::Analytics::AmplitudeSettings MakeProductSettings(std::shared_ptr<ProductAnalyticsAnswers> answers,
                                                               std::string apiKey = "0123456789abcdef0123456789abcdef",
                                                               bool propertyMode = true) {
    Orvex::Analytics::AmplitudeSettings settings(
        std::move(apiKey), [](const nlohmann::ordered_json& value) { return value.dump(); }, nullptr,
        [] { return std::string("en"); }, [answers] { return answers->firstTier; }, {}, {},
        [answers] { return answers->mobile; }, [answers] { return answers->googlePlay; },
        [answers] { return answers->appleStore; }, [] { return std::string("1.0.0.1"); },
        [answers] { return answers->deviceId; }, propertyMode, [] { return true; });
    settings.UserIdPropertyKey.reset();
    settings.IsPlayMode = [answers] { return answers->playMode; };
    return settings;
}

// The error callback shares ownership of the list and stores only what(), so the exception's type
// is lost.
inline Orvex::Analytics::Custom::CustomAnalyticsSettings MakePipelineSettings(
    std::shared_ptr<std::vector<std::string>> errors) {
    return Orvex::Analytics::Custom::CustomAnalyticsSettings(
        nullptr, "google", "https://collector.test", "Lorvane_QA", "fedcba98-7654-3210-fedc-ba9876543210", "1.0.0.1",
        [] { return true; }, {}, {}, [errors](const std::exception& error) { errors->push_back(error.what()); }, true,
        false, std::set<std::string>{}, true);
}

// A facade over a recording wrapper.
struct ProductAnalyticsRig {
    // The initialiser uses answers, errors and calls, which are ready by then because members are
    // initialised in declaration order.
    explicit ProductAnalyticsRig(bool propertyMode = true)
        : facade(MakeProductSettings(answers, "0123456789abcdef0123456789abcdef", propertyMode),
                 MakePipelineSettings(errors), std::make_unique<RecordingPlatformWrapper>(calls)) {}

    // Returns copies in call order, matching the name exactly. With no match the result is empty,
    // and later calls don't appear in a list already returned.
    std::vector<RecordedProductCall> EventsNamed(const std::string& name) const {
        std::vector<RecordedProductCall> found;
        for (const auto& call : calls) {
            if (call.Kind == "event" && call.Name == name) found.push_back(call);
        }
        return found;
    }

    std::shared_ptr<ProductAnalyticsAnswers> answers = std::make_shared<ProductAnalyticsAnswers>();
    std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>();
    std::vector<RecordedProductCall> calls;
    // Must stay the last member: it is built from the ones above, and being destroyed first it
    // never outlives the list its wrapper refers to.
    Orvex::Analytics::AnalyticsFacade facade;
};

}  // namespace test_support
