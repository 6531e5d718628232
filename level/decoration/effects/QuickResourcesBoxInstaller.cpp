/*
 * Wires one box object for injection. The skeleton the box receives is found by its place in the
 * hierarchy, so the order of the children under "anim" decides which one is bound.
 */
#include "level/decoration/effects/QuickResourcesBoxInstaller.h"

#include "level/decoration/effects/QuickResourcesBox.h"
#include "level/interactables/InjectionDeps.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void QuickResourcesBoxInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<QuickResourcesBox, MapEntity, platform::di::IInitializable>().FromComponentOn(gameObject()).AsSingle();
    platform::engine::SceneObject* anim = gameObject().Find("anim");
    platform::anim::SkeletonAnimation* skeleton = nullptr;
    for (int i = 0; anim != nullptr && i < anim->childCount() && skeleton == nullptr; ++i) {
        skeleton = anim->GetChild(i).GetComponentInChildren<platform::anim::SkeletonAnimation>(true);
    }
    // Without an "anim" child, or with no skeleton below it, nothing is bound under that id.
    if (skeleton != nullptr) {
        c.Bind<platform::anim::SkeletonAnimation>().WithId("anim").FromInstance(*skeleton).WhenInjectedInto<QuickResourcesBox>();
    }
}

}  // namespace level
