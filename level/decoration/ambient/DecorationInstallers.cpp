// The installers of the ambient decorations, each on its decoration's object.

#include "level/decoration/ambient/Bubble.h"
#include "level/decoration/ambient/BubbleInstaller.h"
#include "level/decoration/ambient/FogSkeletonMaterial.h"
#include "level/decoration/ambient/FogSkeletonMaterialInstaller.h"
#include "level/decoration/ambient/MapEntityInstaller.h"
#include "level/decoration/ambient/Plant.h"
#include "level/decoration/ambient/PlantInstaller.h"
#include "level/decoration/ambient/Pterodactyl.h"
#include "level/decoration/ambient/PterodactylInstaller.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/view/SkeletonAnimationPauseController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace level {

namespace {

// Binds the Entity already sitting on the object, not a new one, and offers that single instance
// under three types: its own, MapEntity and IInitializable. The Entity must therefore derive from
// both of the others.
template <class Entity>
void BindEntity(platform::di::DiContainer& c, platform::engine::SceneObject& object) {
    c.Bind<Entity, MapEntity, platform::di::IInitializable>().FromComponentOn(object).AsSingle();
}

}  // namespace

// The sprite and skeleton are each bound only when found, and only for Pterodactyl, so that other
// classes resolved from this container do not pick up this object's renderers by accident.
void PterodactylInstaller::InstallBindings() {
    auto& c = Container();
    if (auto* sprite = gameObject().GetComponentInChildren<platform::engine::SpriteRenderer>()) {
        c.Bind<platform::engine::SpriteRenderer>().FromInstance(*sprite).WhenInjectedInto<Pterodactyl>();
    }
    if (auto* skeleton = gameObject().GetComponentInChildren<platform::anim::SkeletonAnimation>()) {
        c.Bind<platform::anim::SkeletonAnimation>().FromInstance(*skeleton).WhenInjectedInto<Pterodactyl>();
    }
    BindEntity<Pterodactyl>(c, gameObject());
}

// Differs from the pterodactyl's installer only in having no skeleton to offer.
void PlantInstaller::InstallBindings() {
    auto& c = Container();
    if (auto* sprite = gameObject().GetComponentInChildren<platform::engine::SpriteRenderer>()) {
        c.Bind<platform::engine::SpriteRenderer>().FromInstance(*sprite).WhenInjectedInto<Plant>();
    }
    BindEntity<Plant>(c, gameObject());
}

void BubbleInstaller::InstallBindings() {
    auto& c = Container();
    // With no animator found there is no binding, and Bubble checks its pointer for null before
    // each use.
    if (auto* animator = gameObject().GetComponentInChildren<platform::engine::Animator>()) {
        c.Bind<platform::engine::Animator>().FromInstance(*animator).WhenInjectedInto<Bubble>();
    }
    BindEntity<Bubble>(c, gameObject());
}

void FogSkeletonMaterialInstaller::InstallBindings() {
    auto& c = Container();
    FogSkeletonMaterial::Renderers renderers;
    // The particle test below looks at the renderer's own object, so a particle child is left out
    // while a plain renderer under it is still taken.
    for (auto* renderer : gameObject().GetComponentsInChildren<platform::engine::Renderer>(true)) {
        // Particle systems draw through renderers of their own objects.
        if (renderer->gameObject().GetComponent<platform::engine::ParticleSystem>() != nullptr) continue;
        renderers.push_back(renderer);
    }
    // The list is moved into the binding, so renderers must not be read after this line.
    c.Bind<FogSkeletonMaterial::Renderers>().FromInstance(std::move(renderers)).WhenInjectedInto<FogSkeletonMaterial>();
    // Bound under its own type alone, hence not through BindEntity. NonLazy has it made without
    // anyone asking for it, which is what gets the materials tinted.
    c.Bind<FogSkeletonMaterial>().FromComponentOn(gameObject()).AsSingle().NonLazy();
}

void MapEntityInstaller::InstallBindings() {
    auto& c = Container();
    BindEntity<MapEntity>(c, gameObject());
    // The entity is bound in either case; the setting decides only about the pause controller.
    if (!PauseAnimationsWhenGamePaused) return;
    // Captured as a bare pointer by the factory below, which may run after this method has
    // returned. A pointer to the transform stays good then, where a reference to a local would
    // not.
    platform::engine::Transform* root = &gameObject().transform();
    // Made by a factory because it takes the bus and this object's transform as plain arguments.
    // Nothing else here asks for it, so NonLazy is what brings it to life.
    c.Bind<SkeletonAnimationPauseController, platform::di::IInitializable, platform::di::IDisposable>()
        .FromMethod([root](platform::di::DiContainer& container) {
            return std::make_unique<SkeletonAnimationPauseController>(container.Bus(), *root);
        })
        .AsSingle()
        .NonLazy();
}

void MapEntityInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("PauseAnimationsWhenGamePaused", PauseAnimationsWhenGamePaused);
}

}  // namespace level
