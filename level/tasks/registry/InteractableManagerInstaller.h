#pragma once
// Declares the interactables' level-wide signals and binds the interactable
// registry and the level-time booster manager, each a single created at once.

#include "platform/di/Installer.h"

namespace level {

class InteractableManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
