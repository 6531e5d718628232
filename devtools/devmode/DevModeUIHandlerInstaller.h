#pragma once
// Project-context installer of the developer 'hide UI' handler: declares
// DevHideUISignal and, in developer builds, binds DevModeUIHandler, made
// when the container is built.

#include "platform/di/Installer.h"

namespace devtools {

class DevModeUIHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace devtools
