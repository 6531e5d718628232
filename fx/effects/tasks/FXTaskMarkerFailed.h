#pragma once
// The pooled marker over a target whose task could not be made: spawned
// opaque white at the target's task-marker place (else at its object); its
// sprite is the first among its children.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::engine {
class SpriteRenderer;
}
namespace level {
class ITaskTarget;
}

namespace fx {

class FXTaskMarkerFailed : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXTaskMarkerFailed, level::ITaskTarget*> {};

    void Construct();
    void Reinitialize(level::ITaskTarget* target);

    platform::engine::ObjectRef<platform::engine::SpriteRenderer> SpriteRenderer;
};

}  // namespace fx
