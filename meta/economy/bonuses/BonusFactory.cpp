/*
 * Maps each bonus type to its class and hands every new object the same services, plus the manager
 * passed with the call; the caller owns the result.
 */
#include "meta/economy/bonuses/BonusFactory.h"

#include "core/text/EnumInfo.h"
#include "meta/economy/bonuses/Bonus.h"

#include <stdexcept>

namespace meta {

std::unique_ptr<IBonus> BonusFactory::Create(core::BonusType type, const BonusPlayerSettings& settings,
                                             const BonusBalanceSettings& balance, IBonusManager& manager) const {
    // The fields are filled by position, so this order must follow the order of the members in
    // Bonus::Services.
    const Bonus::Services services{_bus, manager, _gameState, _pause, _analytics};
    switch (type) {
        case core::BonusType::Acceleration: return std::make_unique<AccelerationBonus>(services, settings, balance);
        case core::BonusType::QuickResources: return std::make_unique<QuickResourcesBonus>(services, settings, balance);
        case core::BonusType::MultifunctionalHammer: return std::make_unique<HammerBonus>(services, settings, balance);
        case core::BonusType::CancelTask: return std::make_unique<CancelBonus>(services, settings, balance);
        case core::BonusType::FireworksStrikeBonus:
            return std::make_unique<FireworksStrikeBonus>(services, settings, balance);
        case core::BonusType::SuperWorker: return std::make_unique<SuperWorkerBonus>(services, settings, balance);
    }
    // The switch has no default, so only a value outside the listed types, such as one cast from
    // an integer, gets here.
    throw std::logic_error("BonusFactory: bonus type " + std::to_string(static_cast<int>(type)) + " not implemented");
}

}  // namespace meta
