#pragma once
// Plays a level by itself: each Tick taps the first interactable, in the
// level's registration order, that has no task, can be served now, is worth
// collecting (a regrowing resource source whose yield the stock already holds
// more than 100 of is not) and has a free worker able to serve it. Time-outs
// are answered with 15 seconds of extra time (not counted as a purchase) and
// the fail window is closed, so the timer never ends a simulated level.
// While a comics bubble or a dialogue of the level's script shows, Tick taps
// its next button (as a player does; the window ignores taps until its
// guard has passed) and nothing on the map.
// After the win a driver may go on through the win window (ContinueWinWindow).
//
// Taps go through the test input manager; with another input manager bound
// the controller cannot tap and Tick does nothing. LastTapped names the
// object that the last Tick tapped (none when it tapped nothing), for a
// driver's log; it is valid until the next frame destroys objects.

#include "devtools/harness/IGameSimulationController.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <vector>

namespace app {
class IGameStateSource;
class IInputManager;
}  // namespace app

namespace level {
class IInteractableTarget;
class IState;
class IStateController;
class ITaskTarget;
class InteractableManager;
class RestoreableState;
class ResourceManager;
class TaskManager;
struct TimeoutSignal;
enum class EWorkerType : int;
}  // namespace level

namespace platform::engine {
class SceneObject;
}

namespace platform::signals {
class SignalBus;
}

namespace story {
class ComicsBubbleWindow;
class DialogueWindow;
}  // namespace story

namespace ui {
class GameWindowManager;
class WindowManager;
}

namespace devtools {

class TestInputManager;

class GameSimulationController : public IGameSimulationController, public platform::di::IDisposable {
public:
    // Above this many held, a regrowing source's yield is not worth a tap.
    static constexpr int kEnoughHeld = 100;
    static constexpr float kExtraSeconds = 15.0f;

    using Interfaces = platform::di::Interfaces<IGameSimulationController, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::IInputManager&, app::IGameStateSource&, platform::signals::SignalBus&,
                                        ui::GameWindowManager&>;
    GameSimulationController(app::IInputManager& inputManager, app::IGameStateSource& gameManager,
                             platform::signals::SignalBus& signalBus, ui::WindowManager& windowManager);
    ~GameSimulationController() override;

    void InjectSceneContext(platform::di::DiContainer& sceneContainer) override;
    bool IsSimulationFinished() const override;
    void Tick() override;
    void Dispose() override;
    // After the win: taps the win window's continue whenever it takes a tap,
    // as a player would until the window closes; true while it shows.
    bool ContinueWinWindow();

    platform::engine::SceneObject* LastTapped() const { return _lastTapped; }

private:
    // An interactable with its casts, asked of every target every tick; kept
    // while the registry's list stands.
    struct Candidate {
        level::IInteractableTarget* target;
        level::ITaskTarget* taskTarget;
        level::IStateController* controller;
        level::IState* state;  // the controller's state `restoreable` was cast from
        level::RestoreableState* restoreable;
    };

    std::vector<Candidate>& Candidates();
    bool IsWorthTapping(Candidate& candidate) const;
    void OnTimeout(const level::TimeoutSignal& signal);
    // True when a bubble or dialogue shows: its next button is tapped.
    bool TapThroughStory();

    app::IGameStateSource& _gameManager;
    platform::signals::SignalBus& _signalBus;
    // The level scene's bus: its time signals are declared there.
    platform::signals::SignalBus* _sceneBus = nullptr;
    TestInputManager* _inputManager = nullptr;
    ui::WindowManager& _windowManager;
    level::InteractableManager* _interactableManager = nullptr;
    level::TaskManager* _taskManager = nullptr;
    level::ResourceManager* _resourceManager = nullptr;
    // The level's bubble window (when its installer is listed) and the common dialogue window.
    platform::engine::ObjectRef<story::ComicsBubbleWindow> _bubbleWindow;
    platform::engine::ObjectRef<story::DialogueWindow> _dialogueWindow;
    platform::signals::SubscriptionToken _timeout;
    std::vector<Candidate> _candidates;
    std::uint64_t _candidatesVersion = ~std::uint64_t{0};
    // The worker types with a free worker, asked at each Tick (a kept buffer).
    std::vector<level::EWorkerType> _freeTypes;
    platform::engine::SceneObject* _lastTapped = nullptr;
};

}  // namespace devtools
