#pragma once
// Plays a state's animation at normal speed while its circular bar runs and
// stops it where it stands otherwise (no rewind). A bar speed of almost 0
// (below 0.001 either way) stops it too. Bars of other objects are ignored.
//
// Protocol: Construct (fills an empty reference with the skeletal animation
// on this object, subscribes, sets it up); Start freezes; OnDestroy
// unsubscribes.

#include "platform/engine/objects/Behaviour.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;

class SkeletonAnimationWhileProducingHandler : public platform::engine::Behaviour {
public:
    // Designer.
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnProducingStart(const ui::RoundBarStartSignal& signal);
    void OnProducingStop(const ui::RoundBarStopSignal& signal);
    void OnProducingSpeedChanged(const ui::RoundBarSpeedChangedSignal& signal);
    bool IsOwn(const BaseState* state) const;
    void SetEntryTimeScale(float scale);

    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace level
