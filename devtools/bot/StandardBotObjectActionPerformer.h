#pragma once
// The bot's tap on a chosen target: a map tap is InputPreDownSignal and
// InputDownSignal on the target's object (no release), as the input
// manager fires them. A switch-restore state is tapped and then given Food
// or Wood (a coin of the game's seedable random source); a busy held
// button has its task cancelled, which lets its worker go; a controller
// that blocks another object taps that object instead, after forcing its
// current state to take taps.

#include "devtools/bot/IBotActionPerformer.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::signals {
class SignalBus;
}

namespace devtools {

class StandardBotObjectActionPerformer final : public IBotActionPerformer {
public:
    using Interfaces = platform::di::Interfaces<IBotActionPerformer>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit StandardBotObjectActionPerformer(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void PerformAction(platform::di::DiContainer& level, level::IInteractableTarget& target) override;
    // The map tap alone.
    void Tap(platform::engine::SceneObject* object);

private:
    platform::signals::SignalBus& _signalBus;
};

}  // namespace devtools
