#pragma once
// Binds the level's resource stock and its achievement handler, each a
// single created at once. The level's window manager declares
// ResourceChangedSignal; the level-settings manager comes from the project.

#include "platform/di/Installer.h"

namespace level {

class ResourceManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
