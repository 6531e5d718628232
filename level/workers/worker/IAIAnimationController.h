#pragma once
// The animation part of a worker: its animation state, the working animation
// chosen by the interaction type, what it carries, and its facing by a vector.

#include "level/workers/worker/EAIAnimationState.h"

namespace level {

class IAIAnimationController {
public:
    virtual ~IAIAnimationController() = default;
    virtual void SetInteractAnimation(float interactAnimation) = 0;
    virtual void SetDirection(float x, float y) = 0;
    // Steps pass force = false; force sets every parameter of the state again.
    virtual void SetState(EAIAnimationState animationState, bool force) = 0;
    virtual void SetMoveType(float moveType) = 0;
    virtual void SetIgnorePause(bool flag) = 0;
    virtual EAIAnimationState GetState() const = 0;
};

}  // namespace level
