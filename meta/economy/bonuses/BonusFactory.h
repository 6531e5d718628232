/*
 * Keeps the services that bonus objects share, so a caller of Create supplies only the type, the
 * two settings records and the manager. The manager is an argument because BonusManager is itself
 * built with a reference to the factory.
 */
#pragma once
// Makes the bonus object of one of the six types; any other type is a
// programming error (std::logic_error, "not implemented").

#include "analytics/core/IGameAnalyticsGroup.h"
#include "meta/economy/BonusSettings.h"
#include "platform/di/Inject.h"

#include <memory>

namespace platform::signals {
class SignalBus;
}
namespace app {
class IGameStateSource;
class GamePauseManager;
}  // namespace app

namespace meta {

class IBonus;
class IBonusManager;

class BonusFactory {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::IGameStateSource*, app::GamePauseManager*,
                                        analytics::IGameAnalyticsGroup*>;
    // The three pointers may be null, and Bonus tests each before use; the bus must outlive the
    // factory and the bonuses it makes.
    BonusFactory(platform::signals::SignalBus& bus, app::IGameStateSource* gameState = nullptr,
                 app::GamePauseManager* pause = nullptr, analytics::IGameAnalyticsGroup* analytics = nullptr)
        : _bus(bus), _gameState(gameState), _pause(pause), _analytics(analytics) {}

    std::unique_ptr<IBonus> Create(core::BonusType type, const BonusPlayerSettings& settings,
                                   const BonusBalanceSettings& balance, IBonusManager& manager) const;

private:
    platform::signals::SignalBus& _bus;
    app::IGameStateSource* _gameState;
    app::GamePauseManager* _pause;
    analytics::IGameAnalyticsGroup* _analytics;
};

}  // namespace meta
