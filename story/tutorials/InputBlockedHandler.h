#pragma once
// The level's tutorial input rules: which map objects taps are restricted
// to, and the block of map input and interface buttons while a text still
// has pages. One per level scene, made at once.
//
// SetFilterObjects(objects, kind) restricts taps to the objects for the
// kinds that point at objects; every other kind lifts the restriction and
// ignores map input for half a second. The block (EnableBlocked) names
// this handler as the blocking element; it is lifted when the game goes to
// Menu, and when play leaves Gameplay (the input manager forgets its
// blockers then, and the buttons of the win and fail windows must answer).

#include "app/flow/GameSignals.h"
#include "app/input/IInputManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "story/tutorials/TutorialState.h"
#include "ui/hud/chooser/IUIElement.h"

#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace story {

class InputBlockedHandler : public ui::IUIElement, public platform::di::IDisposable {
public:
    static constexpr float kInputDelaySeconds = 0.5f;

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit InputBlockedHandler(platform::signals::SignalBus& signalBus);

    void SetFilterObjects(std::vector<app::MapObjectRef> objects, TutorialWindowEState state);
    void SetFilterObjects();
    void EnableBlocked();
    void DisableBlocked();
    bool IsBlocked() const { return _blocked; }
    bool IsShowing() override { return true; }
    void Dispose() override;

    const std::vector<app::MapObjectRef>& FilterObjects() const { return _filterObjects; }
    TutorialWindowEState CurrentState() const { return _currentState; }

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus* _signalBus;
    std::vector<app::MapObjectRef> _filterObjects;
    TutorialWindowEState _currentState = TutorialWindowEState::None;
    bool _blocked = false;
    platform::signals::SubscriptionToken _stateChanged;
};

}  // namespace story
