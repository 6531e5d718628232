#pragma once
// Plays an animation after an interaction; while current the object still counts as changing.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class AnimationAfterInteractState : public BaseState {};

}  // namespace level
