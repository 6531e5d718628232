#pragma once
// What the map of the level being loaded can give at all: the goal manager
// refuses a count goal whose resource nothing gives, since it could never be
// reached. Bound only where a level scene is checked (LevelContentCheck);
// without it nothing is refused for that.

#include "level/tasks/records/EResourceType.h"

namespace level {

class ILevelResourceSources {
public:
    virtual ~ILevelResourceSources() = default;
    // True when some object of the level (in any of its states) or the
    // level's start stock gives the resource.
    virtual bool IsGivenOnLevel(EResourceType resource) = 0;
};

}  // namespace level
