#pragma once
// Anchors of the task marker and the cancel button.

#include "platform/engine/transform/Vector3.h"

namespace level {

class ITaskMarkerPositionProvider {
public:
    virtual ~ITaskMarkerPositionProvider() = default;
    virtual platform::engine::Vector3 GetTaskMarkerPosition() = 0;
    virtual platform::engine::Vector3 GetCancelButtonPosition() = 0;
};

}  // namespace level
