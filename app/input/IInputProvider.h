#pragma once
// Implemented by the components whose object carries a collider that takes
// pointer input (the interactable controller, its states, the worker): the
// hit test finds it on the collider's object.

#include "app/input/EInputType.h"

namespace platform::engine {
class SceneObject;
}

namespace app {

class IInputProvider {
public:
    virtual ~IInputProvider() = default;
    // The map object the input is for.
    virtual platform::engine::SceneObject& GetGameObject() = 0;
    virtual EInputType GetInputType() const = 0;
};

}  // namespace app
