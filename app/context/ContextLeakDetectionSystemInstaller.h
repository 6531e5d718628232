#pragma once
// Makes ContextLeakDetectionSystem at once in the project-wide context, with
// the per-signal counts when the program was asked for them.

#include "app/context/ContextLeakDetectionSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class ContextLeakDetectionSystemInstaller : public platform::di::Installer {
public:
    explicit ContextLeakDetectionSystemInstaller(bool signalCounts = false) : _settings{signalCounts} {}

    void InstallBindings() override {
        Container().BindInstance(_settings).WhenInjectedInto<ContextLeakDetectionSystem>();
        Container().BindInterfacesAndSelfTo<ContextLeakDetectionSystem>().AsSingle().NonLazy();
    }

private:
    ContextLeakDetectionSystem::Settings _settings;
};

}  // namespace app
