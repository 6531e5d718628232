#pragma once
// The kind of level being played. Owned by the level flow; declared here
// because the profile's fail-count keys spell its member names.

#include "core/text/EnumInfo.h"

namespace save {

enum class ELevelType : int { Current = 0, Previous = 1, Random = 2, Strike5 = 3, Halloween = 4 };

}  // namespace save

CORE_ENUM_MEMBERS(save::ELevelType, Current, Previous, Random, Strike5, Halloween)
