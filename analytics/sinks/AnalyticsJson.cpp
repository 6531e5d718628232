/*
 * Converts a parameter map to a JSON object, one member per entry. Each value is matched against
 * the types that JSON can hold directly, and whatever is left goes out as text.
 */
#include "analytics/sinks/AnalyticsJson.h"

#include <cmath>

#include "platform/json/Json.h"

namespace analytics {

namespace {

platform::json::Json SinkValueJson(const AnalyticsValue& value) {
    using platform::json::Json;
    if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
    if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
    // JSON has no form for NaN or infinity, so they become null. Widening to double keeps the
    // float's exact value: 0.1f appears as about 0.100000001.
    if (const auto* v = std::get_if<float>(&value)) return std::isfinite(*v) ? Json(static_cast<double>(*v)) : Json();
    if (const auto* v = std::get_if<double>(&value)) return std::isfinite(*v) ? Json(*v) : Json();
    if (const auto* v = std::get_if<std::optional<double>>(&value)) {
        return *v && std::isfinite(**v) ? Json(**v) : Json();
    }
    if (const auto* v = std::get_if<bool>(&value)) return *v;
    if (const auto* v = std::get_if<std::string>(&value)) return *v;
    return ToText(value);
}

}  // namespace

platform::json::Json ToJson(const ParameterMap& parameters) {
    // Starting from an object makes an empty map come out as an empty object.
    platform::json::Json object = platform::json::Json::object();
    for (const auto& [key, value] : parameters) object[key] = SinkValueJson(value);
    return object;
}

}  // namespace analytics
