#pragma once
// What the win effect gathers from an interactable when the level is won.

#include "level/tasks/records/ResourceStack.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class IWinProvider {
public:
    virtual ~IWinProvider() = default;
    virtual ResourceStacks GetGiveResources() = 0;
    virtual void ToEndState() = 0;
    virtual platform::engine::SceneObject* GetGameObject() = 0;
};

}  // namespace level
