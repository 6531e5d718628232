#pragma once
// A map decoration that shows a goal effect when told to. The plain kind
// shows nothing; its kinds (a skeletal step animation, a sprite fade, ...)
// override both operations.

#include "platform/engine/objects/Behaviour.h"

namespace level {

class GoalEffectMapEntity : public platform::engine::Behaviour {
public:
    virtual void PlayEffect() {}
    virtual void StopEffect() {}
};

}  // namespace level
