#pragma once
// The life storage: packs of lives granted but not taken yet, at most
// MAX_SIZE, oldest first, kept only in the profile ("energy_storage"), so a
// replaced save is seen at once. A profile that never stored a list holds
// StartCount initial packs of one game's lives each.
//
// Protocol: project-wide. Initialize hears PushEnergyToStorageSignal (a new
// pack at the end; a full storage drops its oldest), SaveReloadSignal
// (normalise, announce) and ResetProgressSignal (the initial packs again),
// and normalises the stored list (every pack one game's lives, at most
// MAX_SIZE packs); Dispose ends the subscriptions. ConsumeEnergy turns a pack
// into lives unless the lives are full (then the pack is lost). Every change
// asks for a save at the end of the frame and fires
// EnergyStorageUpdatedSignal.

#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace meta {

class EnergyManager;

class EnergyStorageManager final : public IEnergyStorageManager,
                                   public platform::di::IInitializable,
                                   public platform::di::IDisposable {
public:
    static constexpr std::size_t MAX_SIZE = 10;
    static constexpr const char* kInitialSourceName = "ui.energystorage.initial.source";

    using Interfaces = platform::di::Interfaces<IEnergyStorageManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, EnergyManager&,
                                        platform::di::Id<"StartCount", std::int32_t*>>;
    EnergyStorageManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                         EnergyManager& energyManager, std::int32_t* startCount = nullptr);

    void Initialize() override;
    void Dispose() override;

    std::vector<EnergyStorage> GetStoredEnergy() const override;
    bool HasEnergy() const { return !GetStoredEnergy().empty(); }
    std::size_t Capacity() const override { return MAX_SIZE; }
    bool IsFull() const { return GetStoredEnergy().size() == MAX_SIZE; }
    static std::size_t MaxCount() { return MAX_SIZE; }
    void ConsumeEnergy(std::string_view id) override;
    void Reset();

private:
    void OnPush(const PushEnergyToStorageSignal& signal);
    void OnSaveReload();
    void Normalise();
    void Store(const std::vector<EnergyStorage>& list);

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    EnergyManager& _energyManager;
    std::vector<EnergyStorage> _initial;
    bool _subscribed = false;
};

}  // namespace meta
