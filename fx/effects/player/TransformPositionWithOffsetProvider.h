#pragma once
// A transform provider whose answer is moved by a world-space offset,
// component by component.

#include "fx/effects/player/TransformPositionProvider.h"

namespace fx {

class TransformPositionWithOffsetProvider final : public TransformPositionProvider {
public:
    TransformPositionWithOffsetProvider(platform::engine::Transform& transform, const platform::engine::Vector3& offset)
        : TransformPositionProvider(transform), _offset(offset) {}

    platform::engine::Vector3 GetPosition() const override { return TransformPositionProvider::GetPosition() + _offset; }

private:
    platform::engine::Vector3 _offset;
};

}  // namespace fx
