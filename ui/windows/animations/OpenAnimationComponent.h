#pragma once
// Replays a window's opening animation: OnWindowShow puts the current entry
// of track 0 of the skeletal animation on its own object back to its start.
// Nothing subscribes it to WindowShowSignal yet; a window calls it.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

struct WindowShowSignal;

class OpenAnimationComponent : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus);
    void OnWindowShow(const WindowShowSignal& signal);

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _skeletonGraphic;
};

}  // namespace ui
