#pragma once
// The profile class over a text map: ISaveStorage with the base key texts,
// plus three accessor pairs that are not part of the interface. Made with no
// arguments (the device's current culture), or with a culture for tests.

#include "save/ISaveStorage.h"

#include <cstdint>
#include <string>

namespace save {

class GenericTextSaveStorage : public ISaveStorage {
public:
    GenericTextSaveStorage() = default;
    explicit GenericTextSaveStorage(NumberCulture culture) : ISaveStorage(std::move(culture)) {}

    std::string GetUserName() const;
    void SetUserName(const std::string& name);
    std::int32_t GetLevelCompletedCount() const;
    void SetLevelCompletedCount(std::int32_t currentCount);
    bool GetIsBoosterTutorialAlreadyVisible(std::int32_t level) const;
    void SetIsBoosterTutorialAlreadyVisible(std::int32_t level);

    virtual std::string GetBoosterVisibleKey(std::int32_t level) const;
};

}  // namespace save
