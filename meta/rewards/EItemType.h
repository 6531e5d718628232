#pragma once
// The kinds of live-event items a level can drop.

#include "core/text/EnumInfo.h"

namespace meta {

enum class EItemType : int { Key = 0 };

}  // namespace meta

CORE_ENUM_MEMBERS(meta::EItemType, Key)
