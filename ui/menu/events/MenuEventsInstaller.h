#pragma once
// Menu scene: the live events' widgets found in the scene (every
// UIEventChest, initialised with the context).

#include "platform/di/Installer.h"

namespace ui {

class MenuEventsInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
