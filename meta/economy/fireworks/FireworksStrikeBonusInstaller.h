#pragma once
// Binds the fireworks strike's bonus object (FireworksStrikeBonus, no
// behaviour of its own) in the context that installs it.

#include "meta/economy/bonuses/BonusInstaller.h"

namespace meta {

class FireworksStrikeBonusInstaller final : public BonusInstallerOf<FireworksStrikeBonus> {
public:
    using BonusInstallerOf::BonusInstallerOf;
};

}  // namespace meta
