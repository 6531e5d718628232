/*
 * Declares the totem signal first and then binds the eagerly created TotemManager, whose
 * constructor subscribes to that signal as soon as it runs.
 */
#pragma once

#include "level/workers/buildings/TotemManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace level {

class TotemManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<TotemEffectStartedSignal>();
        Container().BindInterfacesAndSelfTo<TotemManager>().AsSingle().NonLazy();
    }
};

}  // namespace level
