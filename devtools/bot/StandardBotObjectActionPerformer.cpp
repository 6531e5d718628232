/*
 * Turns a chosen target into input signals or a direct call, trying the special cases from the
 * narrowest down and falling back to a plain tap. Each special case returns, so at most one
 * applies to a target. The level container is needed only to find the task manager for a busy
 * button.
 */
#include "devtools/bot/StandardBotObjectActionPerformer.h"

#include "app/input/InputSignals.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "level/tasks/manager/TaskManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

namespace devtools {

void StandardBotObjectActionPerformer::Tap(platform::engine::SceneObject* object) {
    // A target without a scene object is passed over silently, so callers need not check.
    if (object == nullptr) return;
    core::LogSystem::Trace("[Autoplay] Click on: " + core::GameObjectExtensions::GetScenePath(*object));
    _signalBus.Fire(app::InputPreDownSignal{app::MapObjectRef(*object), platform::engine::Vector2(0, 0)});
    _signalBus.Fire(app::InputDownSignal{app::MapObjectRef(*object), false});
}

void StandardBotObjectActionPerformer::PerformAction(platform::di::DiContainer& level, level::IInteractableTarget& target) {
    if (auto* choice = bot_casts::CurrentStateAs<level::SwitchRestoreableState>(&target)) {
        Tap(target.GetGameObject());
        // A draw of 0.5 or more gives Wood, anything below gives Food.
        const bool wood = platform::random::GlobalRandom::Get().Range(0.0f, 1.0f) >= 0.5f;
        choice->OnClick(wood ? level::EResourceType::Wood : level::EResourceType::Food);
        return;
    }
    // A button that is not busy falls through to the cases below.
    if (auto* button = bot_casts::As<level::ClampedButtonController>(&target); button != nullptr && button->IsBusy()) {
        if (auto* tasks = level.TryResolve<level::TaskManager>()) tasks->TryCancelTask(*button, true);
        return;
    }
    if (auto* controller = bot_casts::As<level::StateController>(&target)) {
        for (level::IState* state : controller->GetStates()) {
            auto* blocker = bot_casts::AsKind<level::BlockObjectToggleState>(state);
            if (blocker == nullptr) continue;
            level::StateController* blocked = blocker->_targetObject.Get();
            // The first blocking state decides: if its target is gone, nothing is tapped, not even
            // the controller itself.
            if (blocked == nullptr) return;
            // Must come before the tap, so that the state already takes taps when the signals
            // fire.
            if (auto* current = dynamic_cast<level::BaseState*>(blocked->GetCurrentState())) current->Interactable = true;
            Tap(blocked->GetGameObject());
            return;
        }
    }
    Tap(target.GetGameObject());
}

}  // namespace devtools
