#pragma once
// Feedback to the player about a task on the object: start, blocked path, a resource that can be
// provided, a failure, goal and object highlights.

#include "level/interactables/providers/ETaskFailedReason.h"
#include "level/tasks/settings/ObjectSettings.h"

namespace level {


class IPlayerNotifyController {
public:
    virtual ~IPlayerNotifyController() = default;
    virtual void NotifyStartTask() = 0;
    virtual void NotifyPathBlocked() = 0;
    virtual void NotifyCanProvideResources(bool softMode) = 0;
    virtual void NotifyFailedTask(ETaskFailedReason reason) = 0;
    virtual void NotifyHighlightGoal() = 0;
    virtual void NotifyHighlightEntity() = 0;
    // nullptr when none.
    virtual const HighlightSettings* GetHighlightSettings() = 0;
};

}  // namespace level
