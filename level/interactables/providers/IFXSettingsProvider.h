#pragma once
// Where the object's effects are shown.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IFXSettingsProvider {
public:
    virtual ~IFXSettingsProvider() = default;
    virtual platform::engine::Vector3 GetFXPosition() = 0;
};

}  // namespace level
