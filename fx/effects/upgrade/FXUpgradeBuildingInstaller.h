#pragma once
// Binds FXUpgradeBuilding, made when the level scene's container starts.
// Needs the droppable resource pool and the dust clouds.

#include "platform/di/Installer.h"

namespace fx {

class FXUpgradeBuildingInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace fx
