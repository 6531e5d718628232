#pragma once
// The remote asset manager bound the way the content packs' installer binds
// it (initialised by the container, with its catalog name), for test
// contexts that hold an asset system and an async manager of their own.

#include "app/access/SDKAvailabilityManager.h"
#include "app/async/AsyncManager.h"
#include "online/packs/AddressableManager.h"
#include "online/remote/IABTestManager.h"
#include "save/ISaveManager.h"
#include "platform/di/DiContainer.h"

#include <string>

namespace test_support {

inline void BindAddressableManager(platform::di::DiContainer& c) {
    c.Bind<std::string>()
        .WithId("AmazonBundleCatalogName")
        .FromInstance(std::string("catalog"))
        .WhenInjectedInto<online::AddressableManager>();
    c.BindInterfacesAndSelfTo<online::AddressableManager>().AsSingle().NonLazy();
}

}  // namespace test_support
