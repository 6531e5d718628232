/*
 * Defines a two-value state stored as a signed 32-bit integer.
 */
#pragma once

#include <cstdint>

namespace ui {

enum class EUserItemInfoBubbleState : std::int32_t { Info = 0, Admin = 1 };

}  // namespace ui
