/*
 * Gives a path seeker one question, GetPosition, whatever it walks toward. The object target
 * answers afresh on each call, so a moving goal is followed, while the point target keeps
 * answering its own copy.
 */
#pragma once

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"

namespace level {

// What a path seeker walks toward.
class IPathTarget {
public:
    virtual ~IPathTarget() = default;
    virtual platform::engine::Vector3 GetPosition() const = 0;
};

class PathTargetGameObject final : public IPathTarget {
public:
    explicit PathTargetGameObject(platform::engine::SceneObject* target) : _target(target) {}
    // The object's current position; zero once it is gone.
    platform::engine::Vector3 GetPosition() const override {
        // The reference may have emptied since the last call, so it is resolved once here and
        // tested before the transform is read.
        const platform::engine::SceneObject* target = _target.Get();
        return target != nullptr ? target->transform().position() : platform::engine::Vector3::zero();
    }

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _target;
};

class PathTargetVector3 final : public IPathTarget {
public:
    explicit PathTargetVector3(const platform::engine::Vector3& target) : _target(target) {}
    platform::engine::Vector3 GetPosition() const override { return _target; }

private:
    platform::engine::Vector3 _target;
};

}  // namespace level
