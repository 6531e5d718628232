/*
 * Keeps the coin count in memory and treats the profile as its stored copy. Increase, Decrease and
 * SetCoins change the memory value first, then announce it, then pass it to SaveCoins. Reads go
 * the other way, at Initialize and after a save reload, and replace the memory value without
 * writing it back. The cheat uses the same Increase and Decrease as the rest of the game.
 */
#include "meta/economy/wallet/CoinManager.h"

#include "meta/economy/wallet/CoinSignals.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"

#include <any>
#include <cstdlib>
#include <limits>
#include <memory>

namespace meta {

CoinManager::CoinManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                         IEconomicSystem& economicSystem, devtools::ICheatSystem* cheatSystem, std::string* coinIcon,
                         std::string* coinStackIcon)
    : _signalBus(signalBus), _saveManager(saveManager), _economicSystem(economicSystem), _cheatSystem(cheatSystem) {
    // A null icon pointer leaves the default name from the class in place.
    if (coinIcon) _coinIcon = *coinIcon;
    if (coinStackIcon) _coinStackIcon = *coinStackIcon;
}

std::int32_t CoinManager::ReadCount() const {
    const std::int32_t start = _economicSystem.CurrentEconomy().CoinSettings.StartCoinsValue;
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    return profile ? profile->GetCoinCount(start) : start;
}

void CoinManager::Initialize() {
    _count = ReadCount();
    // The flag remembers whether the subscription was made, so Dispose removes it only in that
    // case.
    if (_signalBus.IsDeclared<save::SaveReloadSignal>()) {
        _signalBus.Subscribe<save::SaveReloadSignal>(this, &CoinManager::OnSaveReload);
        _subscribed = true;
    }
    if (_cheatSystem) {
        devtools::Cheat cheat;
        cheat.Id = kCheatId;
        cheat.LocalKitId = kCheatTextKey;
        cheat.Switchable = true;
        for (int choice : {100, 1000, 5000, -100, -1000, -5000}) cheat.Arguments.emplace_back(choice);
        cheat.Actions.emplace_back([this](const std::any& value) {
            // The pointer form of any_cast returns null for a value that is not an int, so a wrong
            // argument is dropped instead of throwing.
            const int* choice = std::any_cast<int>(&value);
            if (!choice) return;
            if (*choice >= 1) {
                Increase(*choice, true);
            } else {
                // Decrease expects an amount from 0 up, so a choice of -100 is passed as 100.
                Decrease(std::abs(*choice));
            }
        });
        _cheatSystem->RegisterCheat(std::move(cheat));
    }
}

void CoinManager::Dispose() {
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &CoinManager::OnSaveReload);
    }
    // The registered action captures this object, so the cheat must not outlive it.
    if (_cheatSystem) _cheatSystem->UnregisterCheat(kCheatId);
}

void CoinManager::Increase(std::int32_t count, bool fireSignal) {
    if (count < 0) {
        platform::log::Debug::LogWarning("[CoinManager] an increase of " + std::to_string(count) + " coins is ignored");
        // An ignored amount goes on as 0, so the unchanged count is still saved and, if asked for,
        // announced.
        count = 0;
    }
    // Comparing with the room left avoids overflowing the sum. At 2147483000 coins there is room
    // for 647, so adding 1000 stops at 2147483647.
    if (count > std::numeric_limits<std::int32_t>::max() - _count) {
        platform::log::Debug::LogWarning("[CoinManager] the coins stop at their limit");
        _count = std::numeric_limits<std::int32_t>::max();
    } else {
        _count += count;
    }
    // Passing false silences only CoinsUpdatedSignal; the save and CoinsSaveSignal still follow.
    if (fireSignal) Announce();
    SaveCoins();
}

void CoinManager::Decrease(std::int32_t count) {
    if (count < 0) {
        platform::log::Debug::LogWarning("[CoinManager] a decrease of " + std::to_string(count) + " coins is ignored");
        count = 0;
    }
    // Taking 50 from 30 coins leaves 0 and reports no failure, so a caller that must be able to
    // pay checks HasCount first.
    _count = count >= _count ? 0 : _count - count;
    Announce();
    SaveCoins();
}

void CoinManager::SetCoins(std::int32_t count) {
    _count = count;
    Announce();
    SaveCoins();
}

void CoinManager::SaveCoins() {
    // With no active profile the count lives only in memory, though the save request and the
    // signal still go out.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetCoinCount(_count);
    _saveManager.Save(false);
    _signalBus.Fire(CoinsSaveSignal{});
}

void CoinManager::Announce() {
    _signalBus.Fire(std::make_shared<CoinsUpdatedSignal>(CoinsUpdatedSignal{_count, true}));
}

void CoinManager::OnSaveReload() {
    _count = ReadCount();
    Announce();
}

}  // namespace meta
