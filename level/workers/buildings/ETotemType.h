#pragma once

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace level {

enum class ETotemType : std::int32_t { Speed = 0, Interact = 1 };

const char* ToString(ETotemType type);

// Fired by a totem state when its totem is activated: Value is added to the
// level's factor of that totem type.
struct TotemEffectStartedSignal {
    ETotemType TotemType = ETotemType::Speed;
    float Value = 0.0f;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::ETotemType, Speed, Interact)
