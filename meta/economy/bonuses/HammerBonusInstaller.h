#pragma once
// Binds the hammer bonus object (HammerBonus) in the context that installs it.

#include "meta/economy/bonuses/BonusInstaller.h"

namespace meta {

class HammerBonusInstaller final : public BonusInstallerOf<HammerBonus> {
public:
    using BonusInstallerOf::BonusInstallerOf;
};

}  // namespace meta
