#pragma once
// A shine that pulses for ever: the picture (Shine, else the one on its own
// object) fades to alpha 0.5 over 0.75 s and back to 1 over 0.75 s.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::ui {
class Image;
}

namespace ui {

class ButtonShineAnimationComponent : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::ui::Image> Shine;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
};

}  // namespace ui
