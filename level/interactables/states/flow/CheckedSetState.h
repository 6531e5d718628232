#pragma once
// Sets a state index taken from level data. Downloaded data may name an
// index the controller does not have; that is logged with the state's scene
// path and changes nothing (the controller would ignore it silently).

#include <string_view>

namespace platform::engine {
class SceneObject;
}

namespace level {

class IStateController;

// False (logged) when the index is outside the controller's states.
bool CheckedSetState(IStateController& controller, int index, const platform::engine::SceneObject& state,
                     std::string_view field);

}  // namespace level
