#pragma once
// Which bubble item a comics bubble uses, and its offset above a worker.

#include "core/text/EnumInfo.h"

namespace story {

enum class BubbleAlign { UpRight = 0, DownRight = 1 };

}  // namespace story

CORE_ENUM_MEMBERS(story::BubbleAlign, UpRight, DownRight)
