#pragma once
// A steering listener that fades out (FadeOutTimer) once it reaches
// TargetState and then steps on again. Each step also tells the walk graph's
// listeners that the way may have changed.

#include "level/interactables/kinds/buttons/FadeOutTimer.h"
#include "level/interactables/kinds/buttons/SteeringStateController.h"

namespace level {

class FinalAnimationSteeringStateController : public SteeringStateController {
public:
    using InjectBase = StateController;

    // Designer.
    int TargetState = 1;
    FadeOutTimer Fade;

    void Construct(MaterialAnimator* materialAnimator) { _materialAnimator = materialAnimator; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void NextState() override;

protected:
    void Tick() override;

private:
    MaterialAnimator* _materialAnimator = nullptr;
};

}  // namespace level
