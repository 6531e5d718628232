#pragma once
// Whether the interactable keeps its waypoint occupied while this state is current.

#include "level/tasks/settings/ObjectSettings.h"

namespace level {

class IPathSettingsProvider {
public:
    virtual ~IPathSettingsProvider() = default;
    virtual PathSettings& GetPathSettings() = 0;
};

}  // namespace level
