/*
 * Edits the list of life packs held by the active profile: granting and consuming each read the
 * list into a local copy, change it, write it back, ask for a save and then fire the update
 * signal. No working list is cached here, so a change to the copy counts only once Store has run.
 * The list built in the constructor serves as the fallback for reads and as the content Reset
 * writes. Lives reach EnergyManager only through ConsumeEnergy.
 */
#include "meta/economy/lives/EnergyStorageManager.h"

#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyStorageGuid.h"
#include "meta/economy/lives/EnergyStorageJson.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"

#include <algorithm>

namespace meta {

EnergyStorageManager::EnergyStorageManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                           EnergyManager& energyManager, std::int32_t* startCount)
    : _signalBus(signalBus), _saveManager(saveManager), _energyManager(energyManager) {
    // A missing start count means 5 packs, while 0 or a negative number skips the loop and leaves
    // the starting list empty. The index in the id (initial_0, initial_1 and so on) keeps the
    // packs distinct, which ConsumeEnergy relies on to find one of them.
    const std::int32_t count = startCount ? *startCount : 5;
    for (std::int32_t i = 0; i < count; ++i) {
        _initial.push_back({"initial_" + std::to_string(i), EnergyStorage::ESourceType::Initial, kInitialSourceName,
                            _energyManager.EnergyPerGame()});
    }
}

void EnergyStorageManager::Initialize() {
    _signalBus.Subscribe<PushEnergyToStorageSignal>(this, &EnergyStorageManager::OnPush);
    _signalBus.Subscribe<save::SaveReloadSignal>(this, &EnergyStorageManager::OnSaveReload);
    _signalBus.Subscribe<save::ResetProgressSignal>(this, &EnergyStorageManager::Reset);
    _subscribed = true;
    Normalise();
}

void EnergyStorageManager::Dispose() {
    // The flag makes a second Dispose, or one without Initialize, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<PushEnergyToStorageSignal>(this, &EnergyStorageManager::OnPush);
    _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &EnergyStorageManager::OnSaveReload);
    _signalBus.TryUnsubscribe<save::ResetProgressSignal>(this, &EnergyStorageManager::Reset);
}

std::vector<EnergyStorage> EnergyStorageManager::GetStoredEnergy() const {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // The starting list is handed over as the default for a profile without a stored list, and is
    // returned directly when no profile is active.
    return profile ? profile->GetStoredEnergy<EnergyStorage>(_initial) : _initial;
}

void EnergyStorageManager::Store(const std::vector<EnergyStorage>& list) {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetStoredEnergy<EnergyStorage>(list);
}

void EnergyStorageManager::OnPush(const PushEnergyToStorageSignal& signal) {
    // The id is kept in its own variable because the pack is moved into the list before the signal
    // needs it.
    const std::string id = signal.Guid.empty() ? NewEnergyStorageGuid() : signal.Guid;
    std::vector<EnergyStorage> list = GetStoredEnergy();
    EnergyStorage pack{id, signal.SourceType, signal.SourceName, signal.Count};
    if (list.size() >= MAX_SIZE) {
        // The rotation brings the oldest pack to the back, where the new one overwrites it, so the
        // order by age holds. With ten packs A to J, pushing K gives B to J followed by K.
        std::rotate(list.begin(), list.begin() + 1, list.end());
        list.back() = std::move(pack);
    } else {
        list.push_back(std::move(pack));
    }
    Store(list);
    _saveManager.Save(false);
    _signalBus.Fire(EnergyStorageUpdatedSignal{EChangeStatus::Added, id});
}

void EnergyStorageManager::ConsumeEnergy(std::string_view id) {
    if (id.empty()) return;
    std::vector<EnergyStorage> list = GetStoredEnergy();
    const auto found = std::find_if(list.begin(), list.end(), [&](const EnergyStorage& pack) { return pack.Id == id; });
    if (found == list.end()) return;
    // The lives are granted before the erase, because erasing from the vector would invalidate the
    // iterator that supplies the count.
    if (!_energyManager.IsFull()) _energyManager.RestoreEnergy(found->Count);
    std::erase_if(list, [&](const EnergyStorage& pack) { return pack.Id == id; });
    Store(list);
    _saveManager.Save(false);
    _signalBus.Fire(EnergyStorageUpdatedSignal{EChangeStatus::Removed, std::string(id)});
}

void EnergyStorageManager::Normalise() {
    std::vector<EnergyStorage> list = GetStoredEnergy();
    for (EnergyStorage& pack : list) pack.Count = _energyManager.EnergyPerGame();
    if (list.size() > MAX_SIZE) {
        list.resize(MAX_SIZE);
        Store(list);
    }
}

void EnergyStorageManager::OnSaveReload() {
    // A reloaded profile can bring a list longer than MAX_SIZE, so it is cut before listeners are
    // told to read it again.
    Normalise();
    _signalBus.Fire(EnergyStorageUpdatedSignal{EChangeStatus::Added, {}});
}

void EnergyStorageManager::Reset() {
    // The list is written before the signal, so a listener that calls GetStoredEnergy reads the
    // starting packs.
    Store(_initial);
    _signalBus.Fire(EnergyStorageUpdatedSignal{EChangeStatus::Removed, {}});
    _saveManager.Save(false);
}

}  // namespace meta
