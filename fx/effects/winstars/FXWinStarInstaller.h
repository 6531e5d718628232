#pragma once
// Binds the two star pools (initial size 1, each star an instance of Coin,
// under the overlay canvas's children "FXWinItems" and "FXWinStar"; both
// made at once) and FXWinStarManager, made at once. The project effects
// installer hands it the star template.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace fx {

class FXWinStarInstaller : public platform::di::Installer {
public:
    explicit FXWinStarInstaller(platform::engine::Template coin) : Coin(std::move(coin)) {}
    void InstallBindings() override;

    platform::engine::Template Coin;
};

}  // namespace fx
