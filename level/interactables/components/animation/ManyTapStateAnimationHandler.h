#pragma once
// Plays one skeletal animation per step of its parent state's many-tap bar:
// on each bar start or update of that state, track 0 loops the name at the
// bar's value in _animationOrder. Bars of other states are ignored; a value
// without a name leaves the animation as it is.

#include "platform/engine/objects/Behaviour.h"
#include "ui/hud/bars/workers/TapableBarSignals.h"

#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;

class ManyTapStateAnimationHandler : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* _animation = nullptr;
    std::vector<std::string> _animationOrder;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus);

protected:
    void OnDestroy() override;

private:
    void OnStarted(const ui::TapableBarStartedSignal& signal) { Show(signal.ManyInteractState, signal.Value); }
    void OnUpdated(const ui::TapableBarUpdatedSignal& signal) { Show(signal.ManyInteractState, signal.Value); }
    void Show(const BaseState* state, int value);

    BaseState* _parentBaseSate = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace level
