#pragma once
// Draws the eye to a button: from its start the object breathes between its
// unit scale and ScaleMax and rocks to RotateFinal degrees and back, for ever.

#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/TweenBase.h"

namespace ui {

class ButtonAttentionAnimationComponent : public platform::engine::Behaviour {
public:
    float ScaleMax = 1.05f;
    float RotateFinal = -15.0f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
};

}  // namespace ui
