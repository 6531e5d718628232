#pragma once
// The map tunnel's own sub-container: its states (every IState under the
// object, inactive ones included), the TeleporterMapEntity on the object, and
// a MaterialAnimator over every renderer under it.

#include "platform/di/InstallerComponent.h"

namespace level {

class TeleporterInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
