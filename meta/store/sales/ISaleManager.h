#pragma once
// The sale manager as the store calls it, until the sale manager is built:
// after a sale purchase the store asks it to save the sales.
// SaleManagerStandIn (no sales) answers it, bound by
// SaleManagerStandInInstaller.

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class ISaleManager {
public:
    virtual ~ISaleManager() = default;
    virtual void SaveSales() = 0;
};

class SaleManagerStandIn final : public ISaleManager {
public:
    void SaveSales() override { ++saves; }
    int saves = 0;
};

class SaleManagerStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().Bind<ISaleManager, SaleManagerStandIn>().To<SaleManagerStandIn>().AsSingle(); }
};

}  // namespace meta
