#pragma once
// Menu scene: the live events' lifecycle handler, single, made at once with
// its interfaces. It opens menu windows, so it lives with the menu's context.

#include "platform/di/Installer.h"

namespace meta {

class EventLifecycleHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace meta
