#pragma once
// One state of an interactable: a component on its own child object of the
// interactable. The controller calls Init once for every state (and again
// after the object moved), Enter and Exit around the time the state is
// current, and every frame Tick while the level plays or PauseTick otherwise.

#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class IState {
public:
    virtual ~IState() = default;
    virtual void Init() = 0;
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
    virtual platform::engine::SceneObject* GetGameObject() = 0;
    // The state's map position; timed work and effects face it.
    virtual platform::engine::Vector3 GetPosition() = 0;
    virtual void PauseTick() = 0;
};

}  // namespace level
