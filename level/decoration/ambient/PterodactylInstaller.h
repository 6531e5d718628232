#pragma once
// On a pterodactyl's object: binds the first sprite renderer and the first
// skeletal animation of the object or its children, each only for the
// Pterodactyl, and the object's Pterodactyl, single, with its interfaces.

#include "platform/di/InstallerComponent.h"

namespace level {

class PterodactylInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
