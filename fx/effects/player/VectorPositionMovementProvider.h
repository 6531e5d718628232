#pragma once
// A position provider whose point the caller moves; an effect that follows
// it moves with it from the next frame on.

#include "fx/effects/player/IPositionProvider.h"

namespace fx {

class VectorPositionMovementProvider final : public IPositionProvider {
public:
    explicit VectorPositionMovementProvider(const platform::engine::Vector3& position) : _position(position) {}
    platform::engine::Vector3 GetPosition() const override { return _position; }
    void SetPosition(const platform::engine::Vector3& position) { _position = position; }

private:
    platform::engine::Vector3 _position;
};

}  // namespace fx
