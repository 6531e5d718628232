#pragma once
// Binds the in-memory stand-in of the support service's device log under
// online::ISupportDeviceLog (the buffered log handler hands it its lines)
// until the support service's installer binds the real one.

#include "online/community/LocalSupportDeviceLog.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class SupportDeviceLogStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<ISupportDeviceLog, LocalSupportDeviceLog>().To<LocalSupportDeviceLog>().AsSingle();
    }
};

}  // namespace online
