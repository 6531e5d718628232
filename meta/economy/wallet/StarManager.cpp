/*
 * Holds the star count in memory and keeps it level with the active profile: GetCount pulls from
 * the profile, and changes go through Write, which stores first and then announces. Without an
 * active profile it works on the held number alone.
 */
#include "meta/economy/wallet/StarManager.h"

#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

#include <limits>
#include <string>

namespace meta {

StarManager::StarManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                         std::int32_t* maxCountStar)
    : _signalBus(signalBus), _saveManager(saveManager) {
    if (maxCountStar) _maxCountStar = *maxCountStar;
}

// Loads the profile's count, because Increase and Decrease start from the held number.
void StarManager::Initialize() { GetCount(); }

std::int32_t StarManager::GetCount() {
    if (const save::ISaveStorage* profile = _saveManager.GetActiveStorage()) _count = profile->GetStarCount();
    return _count;
}

void StarManager::Increase(std::int32_t count) {
    if (count < 0) {
        platform::log::Debug::LogWarning("[StarManager] an increase of " + std::to_string(count) + " stars is ignored");
        count = 0;
    }
    // Compared by subtraction because the sum itself could overflow: at 2147483640 stars only 7
    // more fit, so adding 10 stops at 2147483647.
    if (count > std::numeric_limits<std::int32_t>::max() - _count) {
        platform::log::Debug::LogWarning("[StarManager] the stars stop at their limit");
        _count = std::numeric_limits<std::int32_t>::max();
    } else {
        _count += count;
    }
    Write();
}

void StarManager::Decrease(std::int32_t count) {
    if (count < 0) {
        platform::log::Debug::LogWarning("[StarManager] a decrease of " + std::to_string(count) + " stars is ignored");
        count = 0;
    }
    // Taking 5 from 3 gives 0; taking 2 from 3 gives 1.
    _count = count >= _count ? 0 : _count - count;
    Write();
}

void StarManager::Write() {
    // The profile is updated before the signal, so a listener that calls GetCount reads the new
    // number.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetStarCount(_count);
    _signalBus.Fire(StarsUpdatedSignal{_count});
}

std::int32_t StarManager::GetAppearQueue() const {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    return profile ? profile->GetStarAppearCount() : 0;
}

void StarManager::FlushAppearQueue() {
    // Marks the held count as shown; no signal is fired.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetStarAppearCount(_count);
}

}  // namespace meta
