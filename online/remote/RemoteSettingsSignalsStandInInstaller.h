#pragma once
// Declares LevelGroupChangedSignal and ABTestSettingsChangedSignal on the
// project-wide bus until the remote configuration installs them itself, and
// binds the in-memory remote settings (no remote entries: every lookup gives
// its default) and A/B tests (none running).

#include "online/remote/IABTestManager.h"
#include "online/remote/LocalRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class RemoteSettingsSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<LevelGroupChangedSignal>();
        Container().DeclareSignal<ABTestSettingsChangedSignal>();
        Container().Bind<IRemoteSettingsManager>().To<LocalRemoteSettingsManager>().AsSingle();
        Container().Bind<IABTestManager>().To<LocalABTestManager>().AsSingle();
    }
};

}  // namespace online
