#pragma once
// Whether the device has room for downloads, as the sale art asks before
// storing a picture. FreeSpaceManagerStandIn (room always) answers it until
// the free-space check is bound, through FreeSpaceManagerStandInInstaller.

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class IFreeSpaceManager {
public:
    virtual ~IFreeSpaceManager() = default;
    // More than 10 MB free.
    virtual bool IsAviabilityFreeSpace() const = 0;
};

class FreeSpaceManagerStandIn final : public IFreeSpaceManager {
public:
    bool IsAviabilityFreeSpace() const override { return true; }
};

class FreeSpaceManagerStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<IFreeSpaceManager, FreeSpaceManagerStandIn>().To<FreeSpaceManagerStandIn>().AsSingle();
    }
};

}  // namespace online
