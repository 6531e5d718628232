#pragma once
// The box that opens on the screen before the quick-resources gift drops.
// Enable moves it, switches it on, plays the skeleton's starting animation
// once, fires the bonus sound and runs the callback after 1.2 s of game
// time; the box switches off when the animation ends. The wait belongs to
// the box: a box switched off before 1.2 s (a shorter animation, Disable)
// never runs its callback.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <functional>

namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXQuickResourcesBox : public platform::engine::Behaviour {
public:
    static constexpr float kCallbackDelay = 1.2f;

    void Construct(platform::signals::SignalBus& signalBus);
    void Enable(const platform::engine::Vector3& position, std::function<void()> callback);
    void Disable();

private:
    platform::routines::Routine RunCallbackLater();

    platform::anim::SkeletonGraphic* _boxAnimation = nullptr;
    std::function<void()> _callback;
    platform::routines::RoutineHandle _wait;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace fx
