#pragma once
// Runs the state's animation (at double speed, from its first frame) while a
// worker is at work on the state and stops it where it stands when the work
// ends. Polls the BaseState on its own object every frame; subscribes
// nothing. Without a state on its object it logs once and does nothing.

#include "platform/engine/objects/Behaviour.h"

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;

class SkeletonAnimationWorkerProducingHandler : public platform::engine::Behaviour {
public:
    enum class EState : int { Start = 0, Stop = 1 };

    // Designer.
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus);

    EState GetState() const { return _state; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnInteractionStart();
    void OnInteractionStop();

    BaseState* _baseState = nullptr;
    EState _state = EState::Stop;
};

}  // namespace level
