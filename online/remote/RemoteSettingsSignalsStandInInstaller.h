#pragma once
// Declares LevelGroupChangedSignal and ABTestSettingsChangedSignal on the
// project-wide bus until the remote configuration installs them itself.

#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class RemoteSettingsSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<LevelGroupChangedSignal>();
        Container().DeclareSignal<ABTestSettingsChangedSignal>();
    }
};

}  // namespace online
