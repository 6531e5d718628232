#pragma once
// The one profile class that is ever made: the save manager keeps every
// profile, and the common container, as one of these. Its key texts are the
// ones found in stored saves.

#include "save/GenericTextSaveStorage.h"

namespace save {

class PrefsTextSaveStorage : public GenericTextSaveStorage {
public:
    PrefsTextSaveStorage() = default;
    explicit PrefsTextSaveStorage(NumberCulture culture) : GenericTextSaveStorage(std::move(culture)) {}

    std::string GetCurrentLevelKey() const override { return "current_lvl"; }
    std::string GetFailLevelCountKey(std::int32_t level, ELevelType levelType) const override;
    std::string GetMusicEnabledKey() const override { return "music"; }
    std::string GetSoundEnabledKey() const override { return "sound"; }
    std::string GetLocalizationAssetIdKey() const override { return "localization"; }
    std::string GetLastPlayingTimeKey() const override { return "last_time"; }
    std::string GetLastLifeCountKey() const override { return "count_life"; }
    std::string GetLastGameStateKey() const override { return "last_state"; }
    std::string GetBoostersSettingsKey() const override { return "boosters"; }
    std::string GetCoinCountKey() const override { return "coin_count"; }
    std::string GetBonusesSettingsKey() const override { return "bonus"; }
};

}  // namespace save
