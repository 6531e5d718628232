/*
 * Adds the decoration components to a registry, one line per class, each under a name equal to its
 * class name. A decoration that needs dependencies of its own has a second component, its
 * installer, which is registered beside it so that both can sit on the same scene object. The
 * calls do not depend on each other, so their order carries no meaning. The names are the link to
 * scene documents, and changing one cuts off the documents that use it.
 */
#include "level/decoration/DecorationComponents.h"

#include "level/decoration/effects/AnimationEffectMapEntity.h"
#include "level/decoration/effects/AnimationStepEffectEntity.h"
#include "level/decoration/ambient/Bubble.h"
#include "level/decoration/ambient/BubbleInstaller.h"
#include "level/decoration/effects/FadeInEffect.h"
#include "level/decoration/zones/FadeObjectState.h"
#include "level/decoration/ambient/FogSkeletonMaterial.h"
#include "level/decoration/ambient/FogSkeletonMaterialInstaller.h"
#include "level/decoration/ambient/MapEntityInstaller.h"
#include "level/decoration/ambient/Plant.h"
#include "level/decoration/ambient/PlantInstaller.h"
#include "level/decoration/ambient/Pterodactyl.h"
#include "level/decoration/ambient/PterodactylInstaller.h"
#include "level/decoration/effects/FadeOutEffect.h"
#include "level/decoration/animators/FishAnimator.h"
#include "level/decoration/animators/ForwardItemAnimator.h"
#include "level/decoration/animators/ForwardItemAnimatorInstaller.h"
#include "level/decoration/animators/HighlightComponent.h"
#include "level/decoration/animators/HighstrikerHighlightComponent.h"
#include "level/decoration/animators/IdleResourceFacadeAnimationController.h"
#include "level/decoration/animators/LevitateTransformComponent.h"
#include "level/decoration/animators/NameplateAnimator.h"
#include "level/decoration/animators/PauseParticleSystem.h"
#include "level/decoration/animators/ShakeTransformComponent.h"
#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "level/decoration/effects/QuickResourcesBox.h"
#include "level/decoration/effects/QuickResourcesBoxInstaller.h"
#include "level/decoration/effects/SimpleSpriteEffect.h"
#include "level/decoration/depth/VirtualLayerComponent.h"
#include "level/interactables/InjectionDeps.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

// To add a decoration, include its header above and give it a line here; a derived class needs its
// own line, because registering its base does not cover it. A name that was registered before
// keeps its earlier class, so two classes must not share one.
void RegisterDecorationComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<VirtualLayerComponent>(registry, "VirtualLayerComponent");
    // The goal effects the many-tap and goal states name (the plain kind shows nothing).
    platform::di::RegisterComponentOnce<GoalEffectMapEntity>(registry, "GoalEffectMapEntity");
    // Effects are registered under their concrete classes, since a document picks the effect by
    // name and not by a common base.
    platform::di::RegisterComponentOnce<AnimationEffectMapEntity>(registry, "AnimationEffectMapEntity");
    platform::di::RegisterComponentOnce<AnimationStepEffectEntity>(registry, "AnimationStepEffectEntity");
    platform::di::RegisterComponentOnce<FadeInEffect>(registry, "FadeInEffect");
    platform::di::RegisterComponentOnce<FadeOutEffect>(registry, "FadeOutEffect");
    platform::di::RegisterComponentOnce<SimpleSpriteEffect>(registry, "SimpleSpriteEffect");
    // The box and its installer are separate entries: a document has to name each of them to get
    // both.
    platform::di::RegisterComponentOnce<QuickResourcesBox>(registry, "QuickResourcesBox");
    platform::di::RegisterComponentOnce<QuickResourcesBoxInstaller>(registry, "QuickResourcesBoxInstaller");
    // The hidden zone's reveal, a state of its interactable.
    platform::di::RegisterComponentOnce<FadeObjectState>(registry, "FadeObjectState");
    // Ambient decorations.
    platform::di::RegisterComponentOnce<Pterodactyl>(registry, "Pterodactyl");
    // Binds the Pterodactyl component found on its own object, together with the sprite and
    // skeleton from that object or its children, so it belongs on the same object as the
    // decoration.
    platform::di::RegisterComponentOnce<PterodactylInstaller>(registry, "PterodactylInstaller");
    platform::di::RegisterComponentOnce<Plant>(registry, "Plant");
    // Same pairing as above, with a sprite renderer as the only extra binding.
    platform::di::RegisterComponentOnce<PlantInstaller>(registry, "PlantInstaller");
    platform::di::RegisterComponentOnce<Bubble>(registry, "Bubble");
    // Supplies the animator that Bubble plays its state on. Bubble copes with having none, but
    // then its countdown runs without any visible effect.
    platform::di::RegisterComponentOnce<BubbleInstaller>(registry, "BubbleInstaller");
    platform::di::RegisterComponentOnce<FogSkeletonMaterial>(registry, "FogSkeletonMaterial");
    // Collects the renderers that the fog component tints, so the pair has to sit at the root of
    // the renderers concerned.
    platform::di::RegisterComponentOnce<FogSkeletonMaterialInstaller>(registry, "FogSkeletonMaterialInstaller");
    // MapEntity is the base of Bubble, yet also a component in its own right, for map objects that
    // need no behaviour beyond it.
    platform::di::RegisterComponentOnce<MapEntity>(registry, "MapEntity");
    // Has a setting of its own, PauseAnimationsWhenGamePaused, which adds a pause controller for
    // the skeletons of the object.
    platform::di::RegisterComponentOnce<MapEntityInstaller>(registry, "MapEntityInstaller");
    // Small map animators and components.
    platform::di::RegisterComponentOnce<LevitateTransformComponent>(registry, "LevitateTransformComponent");
    platform::di::RegisterComponentOnce<PauseParticleSystem>(registry, "PauseParticleSystem");
    platform::di::RegisterComponentOnce<FishAnimator>(registry, "FishAnimator");
    platform::di::RegisterComponentOnce<ForwardItemAnimator>(registry, "ForwardItemAnimator");
    // Registered beside its animator, like the installers of the ambient decorations.
    platform::di::RegisterComponentOnce<ForwardItemAnimatorInstaller>(registry, "ForwardItemAnimatorInstaller");
    platform::di::RegisterComponentOnce<NameplateAnimator>(registry, "NameplateAnimator");
    platform::di::RegisterComponentOnce<HighlightComponent>(registry, "HighlightComponent");
    platform::di::RegisterComponentOnce<HighstrikerHighlightComponent>(registry, "HighstrikerHighlightComponent");
    // The name is long but must stay whole and exact, as it is matched as a string.
    platform::di::RegisterComponentOnce<IdleResourceFacadeAnimationController>(registry,
                                                                               "IdleResourceFacadeAnimationController");
    platform::di::RegisterComponentOnce<ShakeTransformComponent>(registry, "ShakeTransformComponent");
}

}  // namespace level
