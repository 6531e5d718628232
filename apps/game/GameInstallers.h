#pragma once
// Every installer the game offers, by the name that scene documents and
// content/settings/ProjectContext.json use. Each game folder adds its own
// installers here as it grows.

#include "apps/game/GameServices.h"
#include "platform/di/InstallerRegistry.h"

namespace apps::game {

platform::di::InstallerRegistry GameInstallers(const GameServices& services = {});

}  // namespace apps::game
