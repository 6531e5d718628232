/*
 * Lets a developer push a tapped level object through its states at once by holding left Control.
 * OnInputDown filters the taps, Hammer picks a treatment by the controller's type, and
 * HammerWithTask plays the general case. That last path wraps its work in a task of its own,
 * announced as created first and as done, finished and removed at the end.
 */
#include "devtools/devmode/DevModeUberHammerHandler.h"

#include "app/flow/GameManager.h"
#include "app/input/InputSignals.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/movers/PortableStateController.h"
#include "level/interactables/kinds/queue/QueueAccumulateController.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <memory>

namespace devtools {

void DevModeUberHammerHandler::Initialize() {
    if (_signalBus == nullptr || !_signalBus->IsDeclared<app::InputDownSignal>()) return;
    _inputDown = _signalBus->Subscribe<app::InputDownSignal>([this](const app::InputDownSignal& s) { OnInputDown(s); });
}

void DevModeUberHammerHandler::OnInputDown(const app::InputDownSignal& signal) {
    // Outside the Gameplay state taps are ignored, even in a developer build.
    if (!IsDeveloperBuild() || _gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    platform::engine::SceneObject* tapped = signal.GameObject.Get();
    level::StateController* controller = tapped != nullptr ? tapped->GetComponent<level::StateController>() : nullptr;
    if (controller == nullptr || !platform::engine::Input::GetKey(platform::engine::KeyCode::LeftControl)) return;
    Hammer(*controller);
}

void DevModeUberHammerHandler::Hammer(level::StateController& controller) {
    // The special types are tested first, since HammerWithTask is the fallback for all other
    // controllers.
    if (dynamic_cast<level::PortableStateController*>(&controller) != nullptr) {
        controller.OnFireworkRocketHit();
        return;
    }
    if (dynamic_cast<level::WorkerBuilding*>(&controller) != nullptr) {
        controller.OnFireworkRocketHit();
        controller.OnFireworkRocketHit();
        return;
    }
    if (dynamic_cast<level::QueueAccumulateController*>(&controller) != nullptr) {
        // Bounded by the states: a controller that stays put cannot hang the frame.
        for (int step = 0; step < controller.GetStatesCount() && !controller.IsLastState(); ++step) controller.NextState();
        return;
    }
    HammerWithTask(controller);
}

void DevModeUberHammerHandler::HammerWithTask(level::StateController& controller) {
    // The same shared task goes into all four signals, so listeners can match the later ones to
    // the created one.
    auto task = std::make_shared<level::Task>(controller, level::ResourceStacks{},
                                              platform::engine::Time::realtimeSinceStartup(), level::ETaskPriority::Low,
                                              false, level::ETaskType::Sync);
    if (_signalBus != nullptr) _signalBus->Fire(level::TaskCreatedSignal{task});
    // The counter rises inside the body, ahead of the continue, so every completed pass counts
    // towards kMaxPasses.
    for (int pass = 0; pass < kMaxPasses;) {
        // Being in the last state is not enough: one that still takes interaction or a rocket gets
        // further passes.
        if (controller.IsLastState() && !controller.IsInteractable() && !controller.CanBeFireworkRocketTarget()) break;
        level::IState* remembered = controller.CurrentState();
        // An occupied state stops the passes, but the closing signals below are still sent.
        if (dynamic_cast<level::OccupiedState*>(remembered) != nullptr) break;
        if (dynamic_cast<level::ManyTapState*>(remembered) != nullptr) {
            for (int tap = 0; tap < kMaxTaps; ++tap) {
                // Fetched again for each tap because a tap may change the state; the cast then
                // gives null and the tapping ends.
                auto* manyTap = dynamic_cast<level::ManyTapState*>(controller.CurrentState());
                if (manyTap == nullptr) break;
                manyTap->OnInteractionStarted();
                manyTap->OnInteractionFinished(1);
            }
        } else {
            controller.OnInteractionStarted();
            controller.OnInteractionFinished(1);
        }
        ++pass;
        // If the interaction itself changed the state, stepping again here would skip one.
        if (controller.IsLastState() || controller.CurrentState() != remembered) continue;
        // A state that did not react is stepped over by hand, except a cooldown, which is left in
        // place and tried again on the next pass.
        if (dynamic_cast<level::CooldownState*>(remembered) == nullptr) controller.NextState();
    }
    // Without a bus the controller has still been worked on; only the announcements are left out.
    if (_signalBus == nullptr) return;
    _signalBus->Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Done});
    _signalBus->Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Finished});
    _signalBus->Fire(level::TaskRemovedSignal{task});
}

}  // namespace devtools
