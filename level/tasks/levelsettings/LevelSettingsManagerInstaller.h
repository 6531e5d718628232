#pragma once
// Declares LevelSettingsLoadFailedSignal and binds LevelSettingsManager once,
// a single created at once under its interfaces and its own type. The provider, the profile, the game state and
// the remote balance come from the context when bound.

#include "platform/di/Installer.h"

namespace level {

class LevelSettingsManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
