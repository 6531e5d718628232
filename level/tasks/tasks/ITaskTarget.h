#pragma once
// What the task system asks of a target; the interactable answers from its
// active state. The task-state queries (cancel type, path check, own creation
// check) come through ITaskStateProvider on the same object.

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "level/tasks/sublevels/ESubLevelType.h"

#include <cstdint>
#include <string>

namespace platform::engine {
class SceneObject;
}

namespace level {

class ITaskTarget {
public:
    virtual ~ITaskTarget() = default;
    // Its position and its waypoint locate the target; nullptr once gone.
    virtual platform::engine::SceneObject* GetGameObject() = 0;
    virtual EWorkerType GetWorkerType() = 0;
    virtual EHandleType GetHandleType() = 0;
    virtual ESubLevelType GetSubLevelType() = 0;
    virtual std::int32_t GetWorkerCount() = 0;
    // What the work costs now.
    virtual ResourceStacks GetRequireResourceStack() = 0;
    virtual bool IsInputAvailable() = 0;
    virtual std::string GetAchievementTag() = 0;
};

}  // namespace level
