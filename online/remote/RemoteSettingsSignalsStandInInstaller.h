#pragma once
// Declares LevelGroupChangedSignal on the project-wide bus until the remote
// configuration installs it itself, and binds the in-memory remote settings
// (no remote entries: every lookup gives its default).

#include "online/remote/LocalRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class RemoteSettingsSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<LevelGroupChangedSignal>();
        Container().Bind<IRemoteSettingsManager>().To<LocalRemoteSettingsManager>().AsSingle();
    }
};

}  // namespace online
