#pragma once
// A parameter map as a JSON object for the services that take typed values:
// numbers stay numbers, booleans booleans, dates their ISO text, enumeration
// members their name; a number that is not finite, or an absent optional,
// is null.

#include "analytics/core/ParameterMap.h"
#include "platform/json/JsonFwd.h"

namespace analytics {

platform::json::Json ToJson(const ParameterMap& parameters);

}  // namespace analytics
