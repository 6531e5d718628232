#pragma once
// A highlight in step with nudges of its interactable. While enabled, once
// per Length seconds: the sprite fades in over 0.4 Length, and at that peak
// the state controller is asked to flash its resources (soft mode off); it
// fades out over 0.2 Length and stays invisible for the last 0.4 Length.
// Disabling stops both cycles and hides the sprite.

#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Sequence.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class StateController;

class HighstrikerHighlightComponent : public platform::engine::Behaviour {
public:
    float Length = 1.0f;

    void Construct(StateController* stateController) { _stateController = stateController; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Hide();

    platform::engine::SpriteRenderer* _renderer = nullptr;
    platform::tween::Sequence _sequence;
    platform::tween::Sequence _sequence2;
    StateController* _stateController = nullptr;
};

}  // namespace level
