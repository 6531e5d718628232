#pragma once
// What a staircase's states need of their staircase.

#include "level/tasks/sublevels/ESubLevelType.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class StaircaseEntity;

class IStaircaseProvider {
public:
    virtual ~IStaircaseProvider() = default;
    // The paired staircase on the other sub-level; nullptr when unset or gone.
    virtual StaircaseEntity* TargetStaircase() = 0;
    virtual ESubLevelType TargetSubLevel() = 0;
    virtual platform::engine::SceneObject* GetGameObject() = 0;
};

}  // namespace level
