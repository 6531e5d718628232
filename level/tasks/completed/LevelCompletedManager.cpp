/*
 * Keeps the win record in memory as one vector sorted by level number and copies it whole to and
 * from the active profile. Load overwrites the memory copy and Write overwrites the stored one, so
 * changes not yet written are lost on a reload. LevelCompleted is the one method that adds
 * entries, and it keeps the order from which GetLevelCompletedCount takes its result. The signal
 * handlers reload the record, empty it or pull the current level back.
 */
#include "level/tasks/completed/LevelCompletedManager.h"

#include "devtools/DevModeChangedSignal.h"
#include "level/tasks/completed/LevelCompletedManagerJson.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"

#include <algorithm>

namespace level {

LevelCompletedManager::LevelCompletedManager(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus)
    : _saveManager(saveManager), _signalBus(signalBus) {
    Load();
}

void LevelCompletedManager::Initialize() {
    _signalBus.Subscribe<devtools::DevModeChangedSignal>(this, &LevelCompletedManager::OnDevModeChanged);
    _signalBus.Subscribe<save::SaveReloadSignal>(this, &LevelCompletedManager::OnSaveReload);
    _signalBus.Subscribe<save::ResetProgressSignal>(this, &LevelCompletedManager::OnResetProgress);
    _subscribed = true;
}

void LevelCompletedManager::Dispose() {
    // Runs even if Initialize never did, because the constructor has already loaded a record; the
    // flag guards the unsubscribing only.
    Write();
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<devtools::DevModeChangedSignal>(this, &LevelCompletedManager::OnDevModeChanged);
    _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &LevelCompletedManager::OnSaveReload);
    _signalBus.TryUnsubscribe<save::ResetProgressSignal>(this, &LevelCompletedManager::OnResetProgress);
}

void LevelCompletedManager::Load() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    _settings = profile ? profile->GetLevelCompletedSettings<Settings>() : Settings{};
}

void LevelCompletedManager::Write() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetLevelCompletedSettings(_settings);
}

std::optional<LevelCompletedManager::LevelInfo> LevelCompletedManager::GetLevelInfo(int level) const {
    for (const LevelInfo& info : _settings.CompletedLevel) {
        if (info.Number == level) return info;
    }
    return std::nullopt;
}

bool LevelCompletedManager::IsLevelGetStar(int level) const {
    const auto info = GetLevelInfo(level);
    return info && info->IsStar;
}

bool LevelCompletedManager::IsLevelGetHardGem(int level) const {
    const auto info = GetLevelInfo(level);
    return info && info->IsHardGems;
}

int LevelCompletedManager::GetLevelCompletedCount() const {
    // Taken from the highest number, not from the number of entries: a record of levels 0, 1 and 4
    // gives 5. Relies on the ascending order.
    return _settings.CompletedLevel.empty() ? 0 : _settings.CompletedLevel.back().Number + 1;
}

void LevelCompletedManager::LevelCompleted(int level, bool isStar, bool isHardGems) {
    auto& levels = _settings.CompletedLevel;
    const auto found = std::find_if(levels.begin(), levels.end(), [&](const LevelInfo& i) { return i.Number == level; });
    if (found != levels.end()) {
        // A replay can add a star or a hard gem but not take one away: stored true with false
        // passed in stays true.
        found->IsStar = found->IsStar || isStar;
        found->IsHardGems = found->IsHardGems || isHardGems;
    } else {
        levels.push_back(LevelInfo{isHardGems, isStar, level});
    }
    // Puts a level won out of order into its place, so that back() is the highest number: 0, 3 and
    // then 1 becomes 0, 1, 3.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelInfo& a, const LevelInfo& b) { return a.Number < b.Number; });
    Write();
}

void LevelCompletedManager::OnResetProgress() {
    _settings = Settings{};
    Write();
    _saveManager.Save(false);
}

void LevelCompletedManager::OnDevModeChanged(const devtools::DevModeChangedSignal& signal) {
    if (signal.Flag) return;
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (!profile) return;
    const int count = GetLevelCompletedCount();
    // With level 4 as the highest one won the count is 5: a current level of 5 stays, while 8 is
    // set back to 5.
    if (profile->GetCurrentLevel() <= count) return;
    profile->SetCurrentLevel(count);
    _signalBus.Fire(LevelSettingsUpdatedSignal{count});
}

}  // namespace level
