/*
 * Binds the ForwardItemAnimator on this object as a single instance, NonLazy, so it is created
 * without anything else having to request it.
 */
#include "level/decoration/animators/ForwardItemAnimatorInstaller.h"

#include "level/decoration/animators/ForwardItemAnimator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"

namespace level {

void ForwardItemAnimatorInstaller::InstallBindings() {
    Container().Bind<ForwardItemAnimator>().FromComponentOn(gameObject()).AsSingle().NonLazy();
}

}  // namespace level
