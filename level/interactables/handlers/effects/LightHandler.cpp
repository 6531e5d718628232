/*
 * Tests one point, the current state's position, at each light update and fires the result as a
 * signal. The state is fetched anew every time, so the tested point follows the object from state
 * to state.
 */
#include "level/interactables/handlers/effects/LightHandler.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/light/LightSystem.h"
#include "fx/light/LightSystemUpdated.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "platform/signals/SignalBus.h"

namespace level {

LightHandler::LightHandler(platform::signals::SignalBus& signalBus, fx::LightSystem* lightSystem,
                           platform::di::Lazy<StateController> stateController)
    : _signalBus(signalBus), _lightSystem(lightSystem), _stateController(stateController) {
    // Subscribing only when there is a light system is what lets OnLightSystemUpdated use
    // _lightSystem without a null check; a direct call to it needs a light system too.
    if (_lightSystem != nullptr) {
        _subscriptions.Add<fx::LightSystemUpdated>(_signalBus, [this](const fx::LightSystemUpdated&) {
            OnLightSystemUpdated();
        });
    }
}

void LightHandler::Dispose() { _subscriptions.Clear(); }

void LightHandler::OnLightSystemUpdated() {
    StateController& controller = *_stateController;
    IState* state = controller.CurrentState();
    if (state == nullptr) {
        // Past its last state the object is on its way out; without states it is bad data.
        if (controller.GetStatesCount() == 0) {
            core::LogSystem::Error("[LightHandler] No state to light: " +
                                   core::GameObjectExtensions::GetScenePath(controller.gameObject()));
        }
        return;
    }
    // Only x and y go into the test, and the position is the state's, not the controller's.
    const auto position = state->GetPosition();
    _signalBus.Fire(LightChangedSignal{_lightSystem->IsPointLighted(position.x, position.y)});
}

}  // namespace level
