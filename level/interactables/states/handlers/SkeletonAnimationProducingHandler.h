#pragma once
// Runs a state's production animation at the speed of its circular bar: one
// pass of the animation lasts the production time still to run at the bar's
// speed. Frozen on its first frame until the bar of its own state starts
// (bars of other objects are ignored); a stop rewinds it to its first frame.
//
// Protocol: the sub-container calls Construct (fills an empty reference
// with the skeletal animation on this object, subscribes the three bar
// signals, sets the animation up); Start freezes the current entry;
// OnDestroy unsubscribes.

#include "platform/engine/objects/Behaviour.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim
namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;

class SkeletonAnimationProducingHandler : public platform::engine::Behaviour {
public:
    // Designer.
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus);

    float LatestNecessaryAnimationTime() const { return _latestNecessaryAnimationTime; }

protected:
    void Start() override;
    void OnDestroy() override;

    // Fills the empty designer references (Construct calls it).
    virtual void FindReferences();
    virtual void OnRestoreableTapStart(const ui::RoundBarStartSignal& signal);
    virtual void OnRestoreableTapStop(const ui::RoundBarStopSignal& signal);
    void OnRestoreableTapSpeedChanged(const ui::RoundBarSpeedChangedSignal& signal);
    bool IsOwn(const BaseState* state) const;
    // Track 0's entry when there is one.
    platform::anim::TrackEntry* Entry() const;

    platform::signals::SignalBus* _signalBus = nullptr;
    float _latestNecessaryAnimationTime = 0;
};

// The time scale that makes one pass of `duration` last `time` at `speed`;
// 0 (standing) for a time that is not positive, where no pass can fit.
float ProductionTimeScale(float duration, float time, float speed);

}  // namespace level
