#pragma once
// Anchors of the object's progress bars.

#include "platform/engine/transform/Vector3.h"

namespace level {

class IProgressBarSettingsProvider {
public:
    virtual ~IProgressBarSettingsProvider() = default;
    virtual platform::engine::Vector3 GetProgressBarPosition() = 0;
    virtual platform::engine::Vector3 GetRoundProgressBarPosition() = 0;
};

}  // namespace level
