#pragma once
// Project-wide: answers the small interfaces through which the briefing,
// the offer, the fail and the pack window reach the boosters, the coin
// market, the lives, the game state, the store, the live events and
// the level-pack downloads, with the game's own services behind them, and
// the loading screens' hint manager. Listed after the installers of those services.

#include "platform/di/Installer.h"

namespace apps::game {

class LevelWindowServicesInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace apps::game
