#pragma once
// Binds the tap-resource template that the production van and its sub-level
// handler drop, for those two only. Stand-in until the economy subsystem
// installs the boosters: the caller hands the template in.

#include "level/interactables/states/supervan/SuperVan.h"
#include "level/interactables/states/supervan/SuperVanSublevelHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace meta {

class BoosterSceneHandlerInstaller : public platform::di::Installer {
public:
    explicit BoosterSceneHandlerInstaller(platform::engine::Template tapResourcePrefab)
        : _tapResourcePrefab(std::move(tapResourcePrefab)) {}

    void InstallBindings() override {
        Container()
            .Bind<platform::engine::Template>()
            .FromInstance(_tapResourcePrefab)
            .WhenInjectedInto<level::SuperVan, level::SuperVanSublevelHandler>();
    }

private:
    platform::engine::Template _tapResourcePrefab;
};

}  // namespace meta
