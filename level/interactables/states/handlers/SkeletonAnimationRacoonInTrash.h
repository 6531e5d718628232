#pragma once
// A character that plays its start animation once and then idles; with
// PlayStartAnimOnWin it loops the start animation once the level is won.
//
// Protocol: Construct (an empty reference takes the skeletal animation on
// this object) sets it up, plays StartAnim then IdleAnim and, with
// PlayStartAnimOnWin, subscribes the game-state change; OnDestroy
// unsubscribes. Unknown animation names are logged and play nothing.

#include "app/flow/GameSignals.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class SkeletonAnimationRacoonInTrash : public platform::engine::Behaviour {
public:
    // Designer.
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::string StartAnim;
    std::string IdleAnim;
    bool PlayStartAnimOnWin = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus);

protected:
    void OnDestroy() override;

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace level
