#pragma once
// What the outline handlers ask of an object.

#include "level/tasks/settings/ObjectSettings.h"
#include "platform/engine/transform/Vector3.h"

namespace level {

class IOutlineProvider {
public:
    virtual ~IOutlineProvider() = default;
    // nullptr when none.
    virtual const OutlineSettings* GetOutlineSettings() = 0;
    virtual platform::engine::Vector3 GetOutlinePosition() = 0;
    virtual bool IsShowingOutline() = 0;
    virtual bool IsCheckPath() = 0;
};

}  // namespace level
