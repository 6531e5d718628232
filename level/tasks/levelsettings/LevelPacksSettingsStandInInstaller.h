#pragma once
// Binds the level records' source of the running game until the content
// packs' collector exists: the asset-group provider, which finds
// "Level{n}Settings{group}" among the level packs' documents (group A as
// the fallback).

#include "level/tasks/levelsettings/LevelSettingsProviderFromAddressable.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace level {

class LevelPacksSettingsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().BindInterfacesAndSelfTo<LevelSettingsProviderFromAddressable>().AsSingle();
    }
};

}  // namespace level
