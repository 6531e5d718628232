#pragma once
// The uber hammer of developer builds (level scene): a tap on an object
// with a state controller while the left Control key is held in the window,
// during Gameplay, drives the object forward. A carried object takes one
// firework hit and a worker building two; a queue goes to its last state;
// any other controller gets a task and up to 10 passes of a full tap (a
// many-tap state is tapped out, up to 10 taps), each followed by NextState
// unless the tap already moved the state, the state is the last, or it is
// a cooldown; an occupied state, or a last state that is neither tappable
// nor a firework target, ends the passes. The task is then reported done,
// finished and removed. The command UberDevHammer itself does nothing.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace app {
class GameManager;
struct InputDownSignal;
}  // namespace app
namespace level {
class StateController;
}
namespace platform::signals {
class SignalBus;
}

namespace devtools {

class DevModeUberHammerHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int kMaxPasses = 10;
    static constexpr int kMaxTaps = 10;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::GameManager&>;

    DevModeUberHammerHandler(platform::signals::SignalBus* signalBus, app::GameManager& gameManager)
        : _signalBus(signalBus), _gameManager(gameManager) {}
    DevModeUberHammerHandler(platform::signals::SignalBus& signalBus, app::GameManager& gameManager)
        : DevModeUberHammerHandler(&signalBus, gameManager) {}

    void Initialize() override;
    void Dispose() override { _inputDown = {}; }

    void OnInputDown(const app::InputDownSignal& signal);
    // The hammer on one controller, whatever the keys and the game state.
    void Hammer(level::StateController& controller);

private:
    void HammerWithTask(level::StateController& controller);

    platform::signals::SignalBus* _signalBus;
    app::GameManager& _gameManager;
    platform::signals::SubscriptionToken _inputDown;
};

}  // namespace devtools
