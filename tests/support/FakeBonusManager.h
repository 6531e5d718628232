/*
 * Keeps a list of bonus objects built from records and answers lookups by scanning it, so the
 * first record of a type wins. Load fills the list through the factory, either from the
 * constructor or straight from a test. Stock changes write into the found bonus's own settings and
 * then fire BonusCountChangedSignal, so there is no separate count to keep in step.
 * InstallFakeBonusManager hands the records to the container, which passes them to the
 * constructor.
 */
#pragma once
// A bonus manager of chosen records for level and HUD suites, which test
// their own rules with any mix of bonus types (the economy's manager loads
// only the active ones): one real bonus object per record, in order, the
// stock kept in memory, every bonus ticked each frame. Link `meta`.

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/HammerBonusApplied.h"
#include "platform/di/DiContainer.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/bonuses/BonusFactory.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace test_support {

// A type of its own for the list, so the container can inject it by pointer and a missing list can
// arrive as nullptr.
struct FakeBonusRecords {
    std::vector<meta::BonusSettings> Bonuses;
};

// Owns its bonuses and gives out raw pointers to them. Each bonus is created with a reference to
// this manager, so the manager must stay at one address while they live.
class FakeBonusManager final : public meta::IBonusManager, public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<meta::IBonusManager, platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, const FakeBonusRecords*,
                                        app::IGameStateSource*, app::GamePauseManager*>;

    // Only the bus is required, and it must outlive the manager. Without records the list stays
    // empty until Load is called.
    explicit FakeBonusManager(platform::signals::SignalBus& bus, const FakeBonusRecords* records = nullptr,
                              app::IGameStateSource* gameState = nullptr, app::GamePauseManager* pause = nullptr)
        : _bus(bus), _factory(bus, gameState, pause) {
        // Declared before Load, so these signals are on the bus by the time the factory creates a
        // bonus.
        DeclareOnce<meta::StartBonusSignal>();
        DeclareOnce<meta::ResumeBonusSignal>();
        DeclareOnce<meta::StopBonusSignal>();
        DeclareOnce<meta::CancelBonusSignal>();
        if (records != nullptr) Load(records->Bonuses);
    }

    // Replaces every bonus by one per record, in this order.
    void Load(const std::vector<meta::BonusSettings>& bonuses) {
        // Destroys the old bonuses, so pointers taken earlier from GetBonus or GetBonuses dangle
        // after a Load.
        _bonuses.clear();
        // Taken by value: AssociateType works on the copy and the caller's list stays unchanged.
        // It must run before PlayerSettings.Type is read for the factory.
        for (meta::BonusSettings bonus : bonuses) {
            bonus.AssociateType();
            _bonuses.push_back(
                _factory.Create(bonus.PlayerSettings.Type, bonus.PlayerSettings, bonus.BalanceSettings, *this));
        }
    }

    meta::IBonus* GetBonus(core::BonusType type) const override {
        for (const auto& bonus : _bonuses) {
            if (bonus->Settings().Type == type) return bonus.get();
        }
        return nullptr;
    }
    std::vector<meta::IBonus*> GetBonuses() const override {
        std::vector<meta::IBonus*> all;
        for (const auto& bonus : _bonuses) {
            // A negative UnlockLevel hides a bonus from this list only. With levels 0, -1 and 5 it
            // returns two bonuses, while GetActiveBonusTypes still returns three types and
            // GetCountBonuses sums all three.
            if (bonus->BalanceSettings().UnlockLevel >= 0) all.push_back(bonus.get());
        }
        return all;
    }
    std::vector<core::BonusType> GetActiveBonusTypes() const override {
        std::vector<core::BonusType> types;
        for (const auto& bonus : _bonuses) types.push_back(bonus->Settings().Type);
        return types;
    }
    int GetCountBonuses() const override {
        int sum = 0;
        for (const auto& bonus : _bonuses) sum += bonus->Settings().CountBonus;
        return sum;
    }
    std::string GetBriefingIcon(core::BonusType type) const override {
        const meta::IBonus* bonus = GetBonus(type);
        // The empty check guards front(), which is undefined on an empty list.
        if (bonus == nullptr || bonus->BalanceSettings().BriefingIcons.empty()) return {};
        return bonus->BalanceSettings().BriefingIcons.front();
    }
    std::string GetMarketIcon(core::BonusType type) const override {
        const meta::IBonus* bonus = GetBonus(type);
        if (bonus == nullptr || bonus->BalanceSettings().MarketIcons.empty()) return {};
        return bonus->BalanceSettings().MarketIcons.front();
    }
    void IncreaseBonusCount(core::BonusType type, int count) override {
        meta::IBonus* bonus = GetBonus(type);
        // An unknown type leaves before the signal, so listeners hear nothing.
        if (bonus == nullptr) return;
        bonus->Settings().CountBonus += count;
        _bus.TryFire(meta::BonusCountChangedSignal{});
    }
    void DecreaseBonusCount(core::BonusType type, int count) override {
        meta::IBonus* bonus = GetBonus(type);
        // With no stock left nothing changes and no signal is fired.
        if (bonus == nullptr || bonus->Settings().CountBonus < 1) return;
        // Stops at zero: a stock of 2 less 5 becomes 0, and the signal still goes out.
        bonus->Settings().CountBonus = std::max(0, bonus->Settings().CountBonus - count);
        _bus.TryFire(meta::BonusCountChangedSignal{});
    }
    void Tick() override {
        const float deltaTime = platform::engine::Time::deltaTime();
        // Walks the live list, so a bonus must not cause a Load from its Tick.
        for (const auto& bonus : _bonuses) bonus->Tick(deltaTime);
    }

private:
    template <class T>
    void DeclareOnce() {
        if (!_bus.IsDeclared<T>()) _bus.DeclareSignal<T>();
    }

    platform::signals::SignalBus& _bus;
    meta::BonusFactory _factory;
    // Declared after the factory, so the bonuses are destroyed before the factory that made them.
    std::vector<std::unique_ptr<meta::IBonus>> _bonuses;
};

// Declares the bonus signals the context lacks and binds the manager with
// these records.
inline void InstallFakeBonusManager(platform::di::DiContainer& c, FakeBonusRecords records = {}) {
    auto& bus = c.Bus();
    // The pointer argument only lets the compiler deduce T; it is never dereferenced.
    const auto declare = [&bus]<class T>(T*) {
        if (!bus.IsDeclared<T>()) bus.DeclareSignal<T>();
    };
    declare(static_cast<meta::HammerBonusApplied*>(nullptr));
    declare(static_cast<meta::BonusAppliedSignal*>(nullptr));
    declare(static_cast<meta::UpdateBonusSignal*>(nullptr));
    declare(static_cast<meta::BonusStateChangedSignal*>(nullptr));
    declare(static_cast<meta::BonusCountChangedSignal*>(nullptr));
    declare(static_cast<meta::BonusSpentSignal*>(nullptr));
    declare(static_cast<meta::BonusAcquireSignal*>(nullptr));
    // Visible to FakeBonusManager alone, so the records do not resolve for other classes in the
    // container.
    c.BindInstance(std::move(records)).WhenInjectedInto<FakeBonusManager>();
    c.BindInterfacesAndSelfTo<FakeBonusManager>().AsSingle();
}

}  // namespace test_support
