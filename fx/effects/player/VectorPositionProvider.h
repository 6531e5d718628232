#pragma once
// A position provider that answers one fixed world position.

#include "fx/effects/player/IPositionProvider.h"

namespace fx {

class VectorPositionProvider final : public IPositionProvider {
public:
    explicit VectorPositionProvider(const platform::engine::Vector3& position) : _position(position) {}
    platform::engine::Vector3 GetPosition() const override { return _position; }

private:
    platform::engine::Vector3 _position;
};

}  // namespace fx
