#pragma once
// Project-wide: declares LifesChangedSignal and LifesCallbackSignal and binds
// the older lives counter (LifesManager), made at once, with its Settings.
// Not in the shipped project context: nothing in the game uses it.

#include "meta/economy/lives/LifesManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class LifesManagerInstaller : public platform::di::Installer {
public:
    explicit LifesManagerInstaller(LifesManager::Settings settings = {}) : _settings(settings) {}
    void InstallBindings() override {
        Container().DeclareSignal<LifesChangedSignal>();
        Container().DeclareSignal<LifesCallbackSignal>();
        Container().BindInstance(_settings).WhenInjectedInto<LifesManager>();
        Container().BindInterfacesAndSelfTo<LifesManager>().AsSingle().NonLazy();
    }

private:
    LifesManager::Settings _settings;
};

}  // namespace meta
