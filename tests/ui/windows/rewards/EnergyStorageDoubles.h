#pragma once
// The storage of life packs and the energy ads that the life storage window
// and the energy page are tested over: the storage hands a taken pack's lives
// to the lives and announces the removal; the ads keep the rewards asked for
// and answer when the test settles the pending show.

#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "platform/promise/Promise.h"
#include "platform/signals/SignalBus.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "ui/windows/rewards/IEnergyAds.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ui_test {

class ScriptedEnergyStorage final : public meta::IEnergyStorageManager {
public:
    explicit ScriptedEnergyStorage(FakeLives& lives) : lives(lives) {}
    std::vector<meta::EnergyStorage> GetStoredEnergy() const override { return packs; }
    std::size_t Capacity() const override { return 10; }
    void ConsumeEnergy(std::string_view id) override {
        auto it = std::find_if(packs.begin(), packs.end(), [&](const meta::EnergyStorage& p) { return p.Id == id; });
        if (it == packs.end()) return;
        lives.RestoreEnergy(it->Count);
        packs.erase(it);
        if (bus != nullptr) bus->Fire(meta::EnergyStorageUpdatedSignal{meta::EChangeStatus::Removed, std::string(id)});
    }
    FakeLives& lives;
    platform::signals::SignalBus* bus = nullptr;
    std::vector<meta::EnergyStorage> packs;
};

class ScriptedEnergyAds final : public ui::IEnergyAds {
public:
    using Result = ui::AdShowResult;
    bool IsAdEnergyRewardReadyToShow() const override { return ready; }
    platform::promise::Promise<Result> ShowAdEnergyReward(const Reward& reward) override {
        asked.push_back(reward);
        return pending = platform::promise::Promise<Result>::Create();
    }
    bool ready = true;
    std::vector<Reward> asked;
    platform::promise::Promise<Result> pending;
};

}  // namespace ui_test
