#pragma once
// Binds a storage's stone counter in its sub-container: the sprite
// renderers on the installer's object and below whose object is not named
// "background" (in the order found), the StorageStateController on the
// object or above, both for the StorageCounter only, and the first
// StorageCounter on the object or below.

#include "platform/di/InstallerComponent.h"

namespace level {

class StorageCounterInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
