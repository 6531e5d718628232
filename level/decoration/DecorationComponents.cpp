#include "level/decoration/DecorationComponents.h"

#include "level/decoration/AnimationEffectMapEntity.h"
#include "level/decoration/AnimationStepEffectEntity.h"
#include "level/decoration/Bubble.h"
#include "level/decoration/BubbleInstaller.h"
#include "level/decoration/FadeInEffect.h"
#include "level/decoration/FadeObjectState.h"
#include "level/decoration/FogSkeletonMaterial.h"
#include "level/decoration/FogSkeletonMaterialInstaller.h"
#include "level/decoration/MapEntityInstaller.h"
#include "level/decoration/Plant.h"
#include "level/decoration/PlantInstaller.h"
#include "level/decoration/Pterodactyl.h"
#include "level/decoration/PterodactylInstaller.h"
#include "level/decoration/FadeOutEffect.h"
#include "level/decoration/FishAnimator.h"
#include "level/decoration/ForwardItemAnimator.h"
#include "level/decoration/ForwardItemAnimatorInstaller.h"
#include "level/decoration/HighlightComponent.h"
#include "level/decoration/HighstrikerHighlightComponent.h"
#include "level/decoration/IdleResourceFacadeAnimationController.h"
#include "level/decoration/LevitateTransformComponent.h"
#include "level/decoration/NameplateAnimator.h"
#include "level/decoration/PauseParticleSystem.h"
#include "level/decoration/ShakeTransformComponent.h"
#include "level/decoration/GoalEffectMapEntity.h"
#include "level/decoration/QuickResourcesBox.h"
#include "level/decoration/QuickResourcesBoxInstaller.h"
#include "level/decoration/SimpleSpriteEffect.h"
#include "level/decoration/VirtualLayerComponent.h"
#include "level/interactables/InjectionDeps.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/di/ComponentRegistration.h"

namespace level {

void RegisterDecorationComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<VirtualLayerComponent>(registry, "VirtualLayerComponent");
    // The goal effects the many-tap and goal states name (the plain kind shows nothing).
    platform::di::RegisterComponentOnce<GoalEffectMapEntity>(registry, "GoalEffectMapEntity");
    platform::di::RegisterComponentOnce<AnimationEffectMapEntity>(registry, "AnimationEffectMapEntity");
    platform::di::RegisterComponentOnce<AnimationStepEffectEntity>(registry, "AnimationStepEffectEntity");
    platform::di::RegisterComponentOnce<FadeInEffect>(registry, "FadeInEffect");
    platform::di::RegisterComponentOnce<FadeOutEffect>(registry, "FadeOutEffect");
    platform::di::RegisterComponentOnce<SimpleSpriteEffect>(registry, "SimpleSpriteEffect");
    platform::di::RegisterComponentOnce<QuickResourcesBox>(registry, "QuickResourcesBox");
    platform::di::RegisterComponentOnce<QuickResourcesBoxInstaller>(registry, "QuickResourcesBoxInstaller");
    // The hidden zone's reveal, a state of its interactable.
    platform::di::RegisterComponentOnce<FadeObjectState>(registry, "FadeObjectState");
    // Ambient decorations.
    platform::di::RegisterComponentOnce<Pterodactyl>(registry, "Pterodactyl");
    platform::di::RegisterComponentOnce<PterodactylInstaller>(registry, "PterodactylInstaller");
    platform::di::RegisterComponentOnce<Plant>(registry, "Plant");
    platform::di::RegisterComponentOnce<PlantInstaller>(registry, "PlantInstaller");
    platform::di::RegisterComponentOnce<Bubble>(registry, "Bubble");
    platform::di::RegisterComponentOnce<BubbleInstaller>(registry, "BubbleInstaller");
    platform::di::RegisterComponentOnce<FogSkeletonMaterial>(registry, "FogSkeletonMaterial");
    platform::di::RegisterComponentOnce<FogSkeletonMaterialInstaller>(registry, "FogSkeletonMaterialInstaller");
    platform::di::RegisterComponentOnce<MapEntity>(registry, "MapEntity");
    platform::di::RegisterComponentOnce<MapEntityInstaller>(registry, "MapEntityInstaller");
    // Small map animators and components.
    platform::di::RegisterComponentOnce<LevitateTransformComponent>(registry, "LevitateTransformComponent");
    platform::di::RegisterComponentOnce<PauseParticleSystem>(registry, "PauseParticleSystem");
    platform::di::RegisterComponentOnce<FishAnimator>(registry, "FishAnimator");
    platform::di::RegisterComponentOnce<ForwardItemAnimator>(registry, "ForwardItemAnimator");
    platform::di::RegisterComponentOnce<ForwardItemAnimatorInstaller>(registry, "ForwardItemAnimatorInstaller");
    platform::di::RegisterComponentOnce<NameplateAnimator>(registry, "NameplateAnimator");
    platform::di::RegisterComponentOnce<HighlightComponent>(registry, "HighlightComponent");
    platform::di::RegisterComponentOnce<HighstrikerHighlightComponent>(registry, "HighstrikerHighlightComponent");
    platform::di::RegisterComponentOnce<IdleResourceFacadeAnimationController>(registry,
                                                                               "IdleResourceFacadeAnimationController");
    platform::di::RegisterComponentOnce<ShakeTransformComponent>(registry, "ShakeTransformComponent");
}

}  // namespace level
