#pragma once
// The player's in-level bonuses for the whole run: the stock of each type
// (profile key "bonus") and one bonus object per active type.
//
// Protocol: Initialize loads the stock (and again after a save reload, an
// A/B-test change or a level-group change; Reset does it and announces the
// count), subscribes and marks itself initialised. A load takes the saved
// array (cleaned, retired types converted) or the level group's defaults,
// writes it back, and makes the bonus objects of the active types (only
// Acceleration). Every count change, going to the background and Dispose
// save the stock of the loaded bonuses. Tick ticks every bonus object; a
// change to Menu, GameOver or Victory cancels every type.

#include "meta/economy/IBonusManager.h"
#include "meta/economy/bonuses/BonusGroupTable.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace core {
class LogSystem;
}

namespace meta {

class BonusFactory;

class BonusManager final : public IBonusManager,
                           public platform::di::IInitializable,
                           public platform::di::ITickable,
                           public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IBonusManager, platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, const BonusGroupTable&, BonusFactory&,
                                        save::ISaveManager*, core::LogSystem*>;

    BonusManager(platform::signals::SignalBus& bus, const BonusGroupTable& table, BonusFactory& factory,
                 save::ISaveManager* saveManager = nullptr, core::LogSystem* log = nullptr);
    ~BonusManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    IBonus* GetBonus(core::BonusType type) const override;
    std::vector<IBonus*> GetBonuses() const override;
    void GetBonuses(std::vector<IBonus*>& bonuses) const override;
    std::vector<core::BonusType> GetActiveBonusTypes() const override { return _activeTypes; }
    int GetCountBonuses() const override;
    std::string GetBriefingIcon(core::BonusType type) const override;
    std::string GetMarketIcon(core::BonusType type) const override;
    void CopyMarketIcon(core::BonusType type, std::string& icon) const override;
    void IncreaseBonusCount(core::BonusType type, int count) override;
    void DecreaseBonusCount(core::BonusType type, int count) override;
    void Reset();
    bool IsInitialized() const { return _initialized; }

private:
    void LoadLastState();
    void SaveCurrentState();
    void LogNotFound(const char* verb, core::BonusType type, int count) const;

    platform::signals::SignalBus& _bus;
    const BonusGroupTable& _table;
    BonusFactory& _factory;
    save::ISaveManager* _saveManager;
    core::LogSystem* _log;
    // In load order (the order of the active types).
    std::vector<std::pair<core::BonusType, std::unique_ptr<IBonus>>> _bonuses;
    std::vector<core::BonusType> _activeTypes;
    bool _initialized = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace meta
