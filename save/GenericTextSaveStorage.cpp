/*
 * Reads and writes three further profile values in the text map inherited from ISaveStorage,
 * giving an empty name, 0 or false where no entry exists.
 */
#include "save/GenericTextSaveStorage.h"

namespace save {

std::string GenericTextSaveStorage::GetUserName() const { return Get<std::string>("user_name", std::string()); }
void GenericTextSaveStorage::SetUserName(const std::string& name) { Set<std::string>("user_name", name); }

std::int32_t GenericTextSaveStorage::GetLevelCompletedCount() const {
    return Get<std::int32_t>(GetLevelCompletedCountKey(), 0);
}
void GenericTextSaveStorage::SetLevelCompletedCount(std::int32_t currentCount) {
    Set<std::int32_t>(GetLevelCompletedCountKey(), currentCount);
}

bool GenericTextSaveStorage::GetIsBoosterTutorialAlreadyVisible(std::int32_t level) const {
    return Get<bool>(GetBoosterVisibleKey(level), false);
}
// Can only raise the flag; no call here lowers it. Getter and setter share the virtual key method,
// so an override moves both together.
void GenericTextSaveStorage::SetIsBoosterTutorialAlreadyVisible(std::int32_t level) {
    Set<bool>(GetBoosterVisibleKey(level), true);
}

std::string GenericTextSaveStorage::GetBoosterVisibleKey(std::int32_t level) const {
    return KeyText("booster_visible_{0}", level);
}

}  // namespace save
