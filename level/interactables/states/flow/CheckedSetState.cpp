/*
 * Puts a range check and an error message in front of SetState for indexes that come from level
 * data.
 */
#include "level/interactables/states/flow/CheckedSetState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/IStateController.h"

#include <string>

namespace level {

bool CheckedSetState(IStateController& controller, int index, const platform::engine::SceneObject& state,
                     std::string_view field) {
    // Counted as a signed int so that negative indexes compare correctly: with 3 states, 0 to 2
    // pass while -1 and 3 are refused.
    const int count = static_cast<int>(controller.GetStates().size());
    if (index < 0 || index >= count) {
        core::LogSystem::Error("[" + std::string(field) + "] State index " + std::to_string(index) +
                               " is outside the " + std::to_string(count) + " states of " +
                               core::GameObjectExtensions::GetScenePath(state));
        return false;
    }
    // True means the index was in range and passed on.
    controller.SetState(index);
    return true;
}

}  // namespace level
