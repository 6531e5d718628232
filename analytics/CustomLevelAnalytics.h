#pragma once
// The optional level-scene object with the designer's analytics
// configuration: a level that has one reports its won and lost events as the
// custom kinds, with these extra parameters.

#include "analytics/core/ParameterMap.h"
#include "platform/engine/objects/Behaviour.h"

#include <map>
#include <string>

namespace analytics {

// Parameter name to value, as text.
using CustomEventData = std::map<std::string, std::string>;

class CustomLevelAnalytics : public platform::engine::Behaviour {
public:
    CustomEventData GetEventData() const { return EventData; }
    // The same entries as the parameter map of the custom level reports.
    ParameterMap GetEventParameters() const {
        ParameterMap parameters;
        for (const auto& [key, value] : EventData) parameters.Set(key, value);
        return parameters;
    }

    CustomEventData EventData;
};

}  // namespace analytics
