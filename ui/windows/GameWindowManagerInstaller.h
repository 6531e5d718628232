#pragma once
// The level scene's installer of the window framework: the level's
// ResourceChangedSignal and TaskCreationFailedNotEnoughResourcesSignal, which
// its windows listen to, the GameWindowManager (announced to the project's
// GameWindowManagerMirror while the level lives) and the game pause handler.
// The level's windows come with their own bindings as they are built.

#include "platform/di/Installer.h"

namespace ui {

class GameWindowManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
