#pragma once
// Asks the bonus panel to re-check whether the hammer (and the fireworks)
// still have targets, after a controller changed what it offers.

#include "meta/economy/BonusSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

class BonusRecheck {
public:
    static void Hammer(platform::signals::SignalBus& bus) {
        bus.TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    }
    static void HammerAndFireworks(platform::signals::SignalBus& bus) {
        Hammer(bus);
        bus.TryFire(meta::UpdateBonusSignal{core::BonusType::FireworksStrikeBonus});
    }
};

}  // namespace level
