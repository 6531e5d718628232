#pragma once
// How a staircase pass meets its animations: PathPoint drives it by walking
// alone, AnimationComplete waits for the going-in and coming-out clips.

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <string>

namespace level {

class SimpleAnimationHandler;

enum class EStaircaseTriggerType : std::int32_t { PathPoint = 0, AnimationComplete = 1 };

struct StaircaseAnimationTriggerSettings {
    platform::engine::ObjectRef<SimpleAnimationHandler> AnimationProvider;
    // Clip names, separated by ",", played one after another.
    std::string ShowAnimation;
    std::string HideAnimation;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::EStaircaseTriggerType, PathPoint, AnimationComplete)
