#pragma once
// The five economies and the current one, chosen by the profile's economy
// group: when made, again on SaveReloadSignal and on
// ABTestSettingsChangedSignal (when declared), and on first use when none is
// held. A desktop build always plays InflationIncreased.
//
// Protocol: project-wide, made on first use; Dispose ends the subscriptions.

#include "meta/economy/IEconomicSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace meta {

class EconomicSystem final : public IEconomicSystem, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IEconomicSystem, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, Economics>;
    EconomicSystem(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager, Economics economics);
    ~EconomicSystem() override;
    EconomicSystem(const EconomicSystem&) = delete;
    EconomicSystem& operator=(const EconomicSystem&) = delete;

    const Economy& CurrentEconomy() const override;
    const Economy& GetEconomyByGroup(EconomyGroup group) const;
    static bool UseCurrentEconomy();
    const CustomStorePrefixes& GetStorePrefixes() const { return _economics.StorePrefixes; }
    void Dispose() override;

private:
    void Choose();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    Economics _economics;
    mutable const Economy* _current = nullptr;
    bool _subscribed = false;
    bool _abTestSubscribed = false;
};

}  // namespace meta
