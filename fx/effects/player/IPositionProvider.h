#pragma once
// Where an effect stands: asked when it is spawned and, for most effect
// kinds, again every frame, so that the effect follows what the provider
// follows. Effects hold their provider shared, so it lives as long as they do.

#include "platform/engine/transform/Vector3.h"

namespace fx {

class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;
    virtual platform::engine::Vector3 GetPosition() const = 0;
};

}  // namespace fx
