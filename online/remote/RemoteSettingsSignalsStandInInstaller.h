#pragma once
// Declares ABTestSettingsChangedSignal on the project-wide bus and binds the
// in-memory A/B tests (none running) until the A/B tests install them
// themselves.

#include "online/remote/IABTestManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class RemoteSettingsSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<ABTestSettingsChangedSignal>();
        Container().Bind<IABTestManager>().To<LocalABTestManager>().AsSingle();
    }
};

}  // namespace online
