#pragma once
// Declares, project-wide, the developer mode's signals (DevModeChangedSignal,
// DevModeCommandSignal) that the level's services listen to, until the
// developer-mode manager's installer exists; developer mode stays off.

#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace devtools {

class DevModeSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<DevModeChangedSignal>();
        Container().DeclareSignal<DevModeCommandSignal>();
    }
};

}  // namespace devtools
