#pragma once
// The interactable's tap handler: hears every InputDownSignal, keeps the taps
// on its own object (or its current state's object) and turns them into
// work: a task, a higher priority for a waiting task, a cancel on a re-tap
// after 0.9 s of real time, a direct finish for tap states, or the hammer
// bonus while it is armed.
//
// Protocol: the sub-container injects Construct, which subscribes at once
// (down, over, worker dragged, worker dropped); destroying the component
// unsubscribes. Derived handlers replace OnInputDown. Without a task
// manager (a scene without tasks) taps that need one do nothing.

#include "app/input/InputSignals.h"
#include "level/interactables/input/IInputHandler.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

#include <functional>
#include <vector>

namespace analytics {
class AnalyticsGlobalContext;
class IGameAnalyticsGroup;
}  // namespace analytics
namespace app {
class GameManager;
class GamePauseManager;
class IGameStateSource;
class IInputManager;
}  // namespace app
namespace platform::signals {
class SignalBus;
}
namespace ui {
class GameWindowManagerMirror;
}

namespace level {

class IAdditionalTarget;
class IDroppableTarget;
class StateController;
class TaskManager;

class InputHandler : public platform::engine::Behaviour, public IInputHandler {
public:
    void Construct(app::IGameStateSource& gameState, app::GameManager* gameManager,
                   app::GamePauseManager& gamePauseManager, app::IInputManager* inputManager,
                   StateController& stateController, platform::signals::SignalBus& signalBus,
                   TaskManager* taskManager, ui::GameWindowManagerMirror* windowManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   analytics::AnalyticsGlobalContext* analyticsGlobalContext);

    void StartBonus(std::function<void()> callback) override;
    void StopBonus() override;
    void ApplyBonus();
    bool IsStartHammerBonus() const { return _isStartHammerBonus; }

    // Seconds of real time after a task's creation from which a re-tap cancels it.
    static constexpr float kCancelRetapTime = 0.9f;

protected:
    virtual void Initialize();
    virtual void OnInputDown(const app::InputDownSignal& signal);
    virtual void OnWorkerDraged(const app::WorkerDragedSignal& signal);
    virtual void OnWorkerDroped();
    virtual void OnInputOver(const app::InputOverSignal& signal);
    void OnDestroy() override;

    bool CheckAbilityInput();
    bool CheckGameObject(const platform::engine::SceneObject* object);
    bool IsTutorialShowing() const;
    // Input is allowed now (or the tutorial window shows) and the object is this one's.
    bool IsInputAccepted(const platform::engine::SceneObject* object);
    // Every bonus handler drops an armed hammer, unless it is armed here.
    void CancelHammer();
    // Steps 1-4 of a tap shared by the handler kinds: false when the tap ends there.
    bool PrepareTap(const app::InputDownSignal& signal, bool abilityInput);

    std::function<void()> _callback;
    IDroppableTarget* _droppableTarget = nullptr;
    app::GameManager* _gameManager = nullptr;
    app::IGameStateSource* _gameState = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    app::IInputManager* _inputManager = nullptr;
    bool _isDraged = false;
    bool _isStartHammerBonus = false;
    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    TaskManager* _taskManager = nullptr;
    ui::GameWindowManagerMirror* _windowManager = nullptr;
    IAdditionalTarget* _additionalTarget = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    analytics::AnalyticsGlobalContext* _analyticsGlobalContext = nullptr;
    bool IsSubscribed() const { return !_subscriptions.tokens.empty(); }

private:
    // Callable subscriptions: a member subscription checks the whole list
    // for a duplicate, which made composing a level quadratic. A copy (a
    // template instantiated) starts unsubscribed.
    struct Subscriptions {
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        std::vector<platform::signals::SubscriptionToken> tokens;
    };
    Subscriptions _subscriptions;
};

}  // namespace level
