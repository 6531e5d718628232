#pragma once
// A map object that interactable states play and stop at their moments (a
// tap counted, a goal counted, a target finished). The plain kind shows
// nothing; the effect kinds override both operations.

#include "level/tasks/entities/MapEntity.h"

namespace level {

class GoalEffectMapEntity : public MapEntity {
public:
    virtual void PlayEffect() {}
    virtual void StopEffect() {}
};

}  // namespace level
