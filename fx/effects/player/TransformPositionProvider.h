#pragma once
// A position provider that answers a scene object's current world position
//. The
// object is held weakly: once it is gone the provider keeps answering where
// it was last seen.

#include "fx/effects/player/IPositionProvider.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

namespace fx {

class TransformPositionProvider : public IPositionProvider {
public:
    explicit TransformPositionProvider(platform::engine::Transform& transform)
        : _transform(&transform.gameObject()), _last(transform.position()) {}

    platform::engine::Vector3 GetPosition() const override {
        if (platform::engine::SceneObject* object = _transform.Get()) _last = object->transform().position();
        return _last;
    }

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _transform;
    mutable platform::engine::Vector3 _last;
};

}  // namespace fx
