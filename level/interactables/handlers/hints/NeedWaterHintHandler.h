#pragma once
// The need-water bubble of a hidden drop target: while the player drags a
// worker of the target's type and the select object standing on the
// target's waypoints is not blocked, a NeedWater bubble shows over the
// target; dropping the worker removes it.
//
// Protocol: one per hidden drop target, made with its sub-container.
// Initialize subscribes (worker dragged, worker dropped, game state);
// Dispose ends the three. The select object is looked up at each
// PreGameplay: the first object attached to one of the target's waypoints
// that carries an ISelectStateProvider.

#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::signals {
class SignalBus;
}
namespace ui {
class UIHint;
class UIHintManager;
}  // namespace ui

namespace level {

class ISelectStateProvider;
class StateController;

class NeedWaterHintHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        ui::UIHintManager*>;
    NeedWaterHintHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> stateController,
                         ui::UIHintManager* hintManager);

    void Initialize() override;
    void Dispose() override;
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnWorkerDraged(const app::WorkerDragedSignal& signal);
    void OnWorkerDroped();

    // nullptr when none was found or its object is gone.
    ISelectStateProvider* GetSelectStateProvider() const { return _selectObject ? _selectStateProvider : nullptr; }
    ui::UIHint* GetCurrentHint() const { return _currentHint; }

private:
    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _stateController;
    ui::UIHintManager* _hintManager;
    HandlerSubscriptions _subscriptions;
    ISelectStateProvider* _selectStateProvider = nullptr;
    platform::engine::ObjectRef<platform::engine::SceneObject> _selectObject;
    ui::UIHint* _currentHint = nullptr;
};

}  // namespace level
