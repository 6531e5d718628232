#pragma once
// Project-wide: declares ChestOpenSignal, ChestGetSignal and
// StarChestCountChangedSignal (each where nothing declared it yet) and binds
// ChestManager, made when the container is built, and the win window's
// win-star chest over it (ChestWinStarChest). The ad chest's settings come
// from the ad system (AdSystemInstaller, installed before it) when bound. Each
// request's generator comes from an IChestRandomFactory when one is bound
// (tests), else from the manager's unpredictable one.

#include "platform/di/Installer.h"

namespace meta {

class ChestManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace meta
