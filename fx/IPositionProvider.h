#pragma once
// Where a pooled effect stands while it plays; asked each time it moves.

#include "platform/engine/transform/Vector3.h"

namespace fx {

class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;
    virtual platform::engine::Vector3 GetPosition() const = 0;
};

}  // namespace fx
