#pragma once
// Binds a trader's counter in its sub-container, for the TradeCounter only:
// the first text on the object or below (inactive ones included), every
// sprite renderer on the object and below, the TraderStateController on
// the object or above, the first canvas on the object or below (inactive
// ones included); then the first TradeCounter on the object or below.

#include "platform/di/InstallerComponent.h"

namespace level {

class TradeCounterInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
