#pragma once
// Why a clan changed its owner: the owner left, or was away for over 30 days.

#include "core/text/EnumInfo.h"

namespace analytics {

enum class EChangeOwnerReason : int { Simple = 0, Over30day = 1 };

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EChangeOwnerReason, Simple, Over30day)
