#pragma once
// An idle controller that also shows a sign with each idle it is due to
// play, even one skipped because another idle still plays: the sign fades in
// over 0.5 s, stays 2 s and fades out over 0.5 s, then hides again.
//
// Protocol: as SkeletonAnimationIdleController; Awake also hides the sign's
// object. The fade runs as a routine of this component through the sign
// renderer's property block ("_Color" alpha); a new idle restarts it. A
// missing sign (bad level data) is logged with the scene path and only the
// idles play. Document field: "SignAnimation" (a scene path).

#include "level/interactables/components/animation/SkeletonAnimationIdleController.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Tween.h"

#include <string>

namespace platform::engine {
class Renderer;
}

namespace level {

class SkeletonAnimationIdleWithSignController : public SkeletonAnimationIdleController {
public:
    platform::anim::SkeletonAnimation* SignAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void StartIdle() override;

    bool IsSignShowing() const;

protected:
    void Awake() override;

private:
    platform::routines::Routine AnimateSign();
    void ApplyColor(float alpha);
    platform::tween::Tween FadeTo(float alpha);

    std::string _colorHash = "_Color";
    platform::engine::MaterialPropertyBlock _propertyBlock;
    platform::engine::ObjectRef<platform::engine::Renderer> _renderer;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _sign;
    platform::routines::RoutineHandle _signRoutine;
    platform::tween::Tween _fade;
};

}  // namespace level
