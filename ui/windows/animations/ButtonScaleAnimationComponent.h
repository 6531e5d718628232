#pragma once
// Press feedback: the target (its own object unless TargetTransform names
// one) shrinks to ScaleMultiply times its resting scale over 0.1 s when the
// pointer goes down and grows back over 0.1 s when it comes up; a running
// scale is finished first, so a quick tap snaps the shrink to its end.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/TweenBase.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace ui {

class ButtonScaleAnimationComponent : public platform::engine::Behaviour,
                                      public platform::ui::IPointerDownHandler,
                                      public platform::ui::IPointerUpHandler {
public:
    float ScaleMultiply = 0.95f;
    platform::engine::ObjectRef<platform::engine::SceneObject> TargetTransform;

    void OnPointerDown(const platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(const platform::ui::PointerEventData& eventData) override;
    // The resting scale becomes `scale`, the pressed one `scale` * ScaleMultiply.
    void SetStartScale(const platform::engine::Vector3& scale);
    // Finishes the running scale at once, with its callbacks.
    void TryForceComplete();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;

private:
    void ScaleTo(const platform::engine::Vector3& scale);

    platform::tween::TweenRef _sequence;
    platform::engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
    platform::engine::Vector3 _endScale{1.0f, 1.0f, 1.0f};
};

}  // namespace ui
