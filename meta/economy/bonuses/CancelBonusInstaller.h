#pragma once
// Binds the cancel-task bonus object (CancelBonus) in the context that installs it.

#include "meta/economy/bonuses/BonusInstaller.h"

namespace meta {

class CancelBonusInstaller final : public BonusInstallerOf<CancelBonus> {
public:
    using BonusInstallerOf::BonusInstallerOf;
};

}  // namespace meta
