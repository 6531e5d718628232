// The engine's own component types, registered in every Host's registry.

#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextRenderer.h"

namespace platform::engine::detail {

void RegisterBuiltinComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TextRenderer>("TextRenderer");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Animator>("Animator");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<Camera>("Camera");
}

}  // namespace platform::engine::detail
