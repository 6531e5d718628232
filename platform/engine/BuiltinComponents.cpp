// The engine's own component types, registered in every Host's registry.

#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"

namespace platform::engine::detail {

// Ties each built-in component type to the name that scene documents use for it. The document
// loader looks that name up before adding a component, so changing a string here makes documents
// with the old name fail, while renaming a class does not.
void RegisterBuiltinComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Animator>("Animator");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<Camera>("Camera");
}

}  // namespace platform::engine::detail
