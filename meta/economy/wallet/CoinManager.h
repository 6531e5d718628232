#pragma once
// The coin wallet: the count in memory, written into the profile ("coin_count")
// on every change, with a save at the end of the frame and CoinsSaveSignal.
//
// Protocol: project-wide. Initialize reads the count (a profile without one
// starts with the current economy's StartCoinsValue, kept in memory until
// the first change or reload), registers the "coins_modify" cheat and hears
// SaveReloadSignal (read again, announced); Dispose undoes both. Counts from
// outside (gifts, rewards) are added from 0 up to the 32-bit limit: a
// negative increase or decrease is ignored, a sum past the limit stops
// there; both are logged.

#include "devtools/ICheatSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <cstdint>
#include <string>

namespace platform::signals {
class SignalBus;
}

namespace meta {

class CoinManager final : public ICoinManager, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kCheatId = "coins_modify";
    static constexpr const char* kCheatTextKey = "ui.windows.dev_menu.cheat.coins.modify";

    using Interfaces = platform::di::Interfaces<ICoinManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, IEconomicSystem&,
                                        devtools::ICheatSystem*, platform::di::Id<"CoinIcon", std::string*>,
                                        platform::di::Id<"CoinStackIcon", std::string*>>;
    CoinManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                IEconomicSystem& economicSystem, devtools::ICheatSystem* cheatSystem = nullptr,
                std::string* coinIcon = nullptr, std::string* coinStackIcon = nullptr);

    void Initialize() override;
    void Dispose() override;

    std::int32_t GetCount() const override { return _count; }
    bool HasCount(std::int32_t count) const override { return _count >= count; }
    void Increase(std::int32_t count, bool fireSignal = true) override;
    void Decrease(std::int32_t count) override;
    void SetCoins(std::int32_t count) override;
    std::int32_t GetCoinsPerLevel() const { return _economicSystem.GetCoinsPerLevel(); }
    const std::string& CoinIcon() const override { return _coinIcon; }
    const std::string& CoinStackIcon() const override { return _coinStackIcon; }

private:
    std::int32_t ReadCount() const;
    void SaveCoins();
    void Announce();
    void OnSaveReload();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    IEconomicSystem& _economicSystem;
    devtools::ICheatSystem* _cheatSystem;
    std::string _coinIcon = "coin";
    std::string _coinStackIcon = "coin_stack";
    std::int32_t _count = 0;
    bool _subscribed = false;
};

}  // namespace meta
