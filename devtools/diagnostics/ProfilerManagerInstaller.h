#pragma once
// Project-context installer of the profiler: binds ProfilerManager, made when
// the container is built, to itself and its interfaces (ticked every frame);
// a profile finished with its report goes to the analytics group when bound.

#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace devtools {

class ProfilerManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<ProfilerManager>().AsSingle().NonLazy(); }
};

}  // namespace devtools
