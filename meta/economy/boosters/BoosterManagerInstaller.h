#pragma once
// The project-wide installer of the bonuses and boosters (asset
// content/settings/BoosterManagerInstaller.json): it declares the bonus and
// booster signals, hands the level scene's records on (the scene booster
// records as "BoostersSettings", the super-worker bonus's resources as
// "SuperWorkerBonusSettings", the tap-resource icons as "TapResourceSettings"
// and the two strike records as "FireworksBonusSettings" and
// "FireworksBoosterSettings"), builds the level-group tables from its
// rows (one row per group; a second row of a group is a configuration
// error) and binds the bonus factory, BonusManager, BoosterManager,
// BoosterHandler and BoosterPromoHandler.

#include "core/enums/GameLevelGroup.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "meta/economy/BonusSettings.h"
#include "meta/economy/BonusSettingsJson.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "meta/economy/boosters/BoosterSettingsJson.h"
#include "meta/economy/fireworks/FireworksStrikeSettingsJson.h"
#include "platform/di/SettingsInstaller.h"

#include <vector>

namespace meta {

// One row of the asset: the designer settings of one level group.
struct SettingsByGroup {
    core::GameLevelGroup Group = core::GameLevelGroup::A;
    std::vector<meta::BonusSettings> BonusSettings;
    std::vector<BoosterSettings> BoosterSetting;
};

struct BoosterManagerInstallerSettings {
    std::vector<SettingsByGroup> BonusesBoostersSettings;
    std::vector<BoosterSceneHandler::Settings> SceneBoostersSettings;
    // The resources the super-worker bonus hands to the interactables.
    level::ResourceStacks SuperWorkerBonusSettings;
    // The icons of tap resources by the resource they carry (at least one).
    std::vector<TapResourceTypeSpritePair> TapResourceSettings;
    FireworksStrikeSettings FireworksBonusSettings;
    FireworksStrikeSettings FireworksBoosterSettings;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(SettingsByGroup, Group, BonusSettings, BoosterSetting)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterSceneHandler::Settings, BoosterType, Resources, FloatParams)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterManagerInstallerSettings, BonusesBoostersSettings, SceneBoostersSettings,
                                  SuperWorkerBonusSettings, TapResourceSettings, FireworksBonusSettings,
                                  FireworksBoosterSettings)

class BoosterManagerInstaller : public platform::di::SettingsInstaller<BoosterManagerInstallerSettings> {
public:
    BoosterManagerInstaller() : SettingsInstaller("BoosterManagerInstaller") {}
    explicit BoosterManagerInstaller(BoosterManagerInstallerSettings settings)
        : SettingsInstaller("BoosterManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace meta
