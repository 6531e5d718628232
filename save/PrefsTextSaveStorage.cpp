/*
 * Builds fail-count keys: level 12 gives "lvl_fail_count_12" for Current, while other types insert
 * their enum name after "lvl_".
 */
#include "save/PrefsTextSaveStorage.h"

namespace save {

std::string PrefsTextSaveStorage::GetFailLevelCountKey(std::int32_t level, ELevelType levelType) const {
    if (levelType == ELevelType::Current) return "lvl_fail_count_" + std::to_string(level);
    return "lvl_" + core::EnumToString(levelType) + "_fail_count_" + std::to_string(level);
}

}  // namespace save
