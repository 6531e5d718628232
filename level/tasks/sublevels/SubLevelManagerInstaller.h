#pragma once
// Declares SubLevelChangedSignal and binds SubLevelManager and
// SubLevelChangedHandler, each a single created at once under its type and
// interfaces.

#include "platform/di/Installer.h"

namespace level {

class SubLevelManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
