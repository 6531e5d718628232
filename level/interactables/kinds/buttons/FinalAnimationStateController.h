#pragma once
// A forward controller that, on reaching its last state, fades its renderers
// out (FadeOutTimer) and then steps past the last state, which removes it.
// The fade runs every frame, paused or not.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/buttons/FadeOutTimer.h"

namespace level {

class FinalAnimationStateController : public ForwardStateController {
public:
    using InjectBase = ForwardStateController;

    void Construct(MaterialAnimator* materialAnimator) { _materialAnimator = materialAnimator; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void NextState() override;

    FadeOutTimer Fade;

protected:
    void Tick() override;

private:
    MaterialAnimator* _materialAnimator = nullptr;
};

}  // namespace level
