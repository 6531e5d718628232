/*
 * Counts incoming facts and makes the results known. A fact goes from the bus to
 * OnAchievementEventSignal, which finds candidates through the index by kind; each match passes to
 * IncreaseAchievementCounter, which updates the counts in memory, marks them pending and fires the
 * signals. LateTick hands pending counts to the profile. A save reload takes another path: it
 * drops the pending mark, reads the counts afresh and lets SyncAchievements announce the finished
 * ones.
 */
#include "meta/rewards/achievements/AchievementSystem.h"

#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "core/runtime/ApplicationSignals.h"

namespace meta {

AchievementSystem::AchievementSystem(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                     const Settings& settings, devtools::ICheatSystem* cheatSystem)
    : _signalBus(signalBus), _saveManager(saveManager), _settings(settings), _cheatSystem(cheatSystem) {
    for (std::size_t i = 0; i < _settings.Achievements.size(); ++i) {
        const auto kind = static_cast<std::size_t>(_settings.Achievements[i].AchievementEventType);
        // A kind at or past kKinds gets no list, so its achievements are not counted from events;
        // OnAchievementEventSignal applies the same bound before it indexes. The cast turns a
        // negative kind into a huge number, which the bound also stops.
        if (kind < kKinds) _byKind[kind].push_back(i);
    }
    GetAchievementsData();
}

AchievementSystem::~AchievementSystem() = default;

void AchievementSystem::Initialize() {
    _subscriptions.push_back(_signalBus.Subscribe<AchievementEventSignal>(
        [this](const AchievementEventSignal& signal) { OnAchievementEventSignal(signal); }));
    _subscriptions.push_back(_signalBus.Subscribe<save::SaveReloadSignal>([this] { OnSaveReload(); }));
    // The save at once that follows going to the background must hold them.
    if (_signalBus.IsDeclared<core::ApplicationPauseSignal>()) {
        _subscriptions.push_back(_signalBus.Subscribe<core::ApplicationPauseSignal>([this] { LateTick(); }));
    }
}

void AchievementSystem::Dispose() {
    // Unsubscribing comes first, so no fact from the bus is counted after the last write.
    _subscriptions.clear();
    LateTick();
}

void AchievementSystem::LateTick() {
    if (!_pendingSave) return;
    _pendingSave = false;
    Save();
}

std::pair<int, int> AchievementSystem::GetAchievementProgress(std::string_view achievementId) const {
    for (const SingleAchievementSettings& achievement : _settings.Achievements) {
        if (achievement.Id == achievementId) return {_saveData.GetCount(achievementId), achievement.Count};
    }
    // An unknown id reads as 0 of 1, so a caller comparing the two sees a target not yet reached.
    return {0, 1};
}

void AchievementSystem::OnAchievementEventSignal(const AchievementEventSignal& signal) {
    const auto kind = static_cast<std::size_t>(signal.EventType);
    if (kind >= kKinds) return;
    // The lists never change after construction, so nested facts may walk them too.
    const std::vector<std::size_t>& list = _byKind[kind];
    for (std::size_t n = 0; n < list.size(); ++n) {
        const SingleAchievementSettings& achievement = _settings.Achievements[list[n]];
        if (!achievement.Matches(signal.Param)) continue;
        core::LogSystem::Trace("Event type achievement increase: " + achievement.Id);
        IncreaseAchievementCounter(achievement, signal.Count);
    }
}

void AchievementSystem::IncreaseAchievementCounter(const SingleAchievementSettings& achievement, int count) {
    // With target 10, a count of 8 and a fact of 3, after is 11 and the unlock fires; the next
    // fact starts from 11 and does not fire it. Both values are locals, so a progress listener
    // that counts more does not change the verdict on this step.
    const int before = _saveData.GetCount(achievement.Id);
    // The count is raised before the signals go out, so a listener that asks for progress sees the
    // new value.
    _saveData.Increase(achievement.Id, count);
    _pendingSave = true;
    const int after = AchievementSaveData::SaturatingAdd(before, count);
    _signalBus.TryFire(
        AchievementProgressSignal{after, achievement.Count, achievement.Id, achievement.GoogleId, achievement.Reliable});
    if (before < achievement.Count && after >= achievement.Count) {
        core::LogSystem::Trace("[ACHIEVEMENTS] Unlocked: " + achievement.Id + " " + achievement.GoogleId);
        _signalBus.TryFire(AchievementUnlockedSignal{achievement.Id});
    }
}

void AchievementSystem::Save() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetAchievementsData(_saveData);
}

void AchievementSystem::GetAchievementsData() {
    // Emptied first, so that without an active profile no counts of the previous one remain.
    _saveData = AchievementSaveData{};
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    _saveData = profile->GetAchievementsData<AchievementSaveData>();
    // The arrays come as they were stored, and Increase relies on equal lengths, so mending must
    // precede any counting. Mending does not set _pendingSave; the mended record reaches the
    // profile with a later Save.
    const std::string mended = _saveData.Repair();
    if (!mended.empty()) core::LogSystem::Warning("[ACHIEVEMENTS] Saved counts mended: " + mended);
}

void AchievementSystem::OnSaveReload() {
    // The new profile replaces what was counted into the old one.
    _pendingSave = false;
    GetAchievementsData();
    SyncAchievements();
}

void AchievementSystem::SyncAchievements() {
    core::LogSystem::Trace("[ACHIEVEMENTS] Sync achievements after save reload");
    // Copies: a listener may count new progress while this walk runs.
    const std::vector<std::string> ids = _saveData.AchievementIds;
    const std::vector<std::int32_t> counts = _saveData.AchievementCounts;
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        const SingleAchievementSettings* achievement = nullptr;
        for (const SingleAchievementSettings& candidate : _settings.Achievements) {
            if (candidate.Id == ids[i]) {
                achievement = &candidate;
                break;
            }
        }
        // Skips ids the settings do not hold and counts below the target: 10 of 10 is announced, 9
        // of 10 is not.
        if (achievement == nullptr || counts[i] < achievement->Count) continue;
        core::LogSystem::Trace("[ACHIEVEMENTS] Unlocked: " + ids[i]);
        _signalBus.TryFire(AchievementProgressSignal{counts[i], achievement->Count, ids[i], achievement->GoogleId,
                                                     achievement->Reliable});
        _signalBus.TryFire(AchievementUnlockedSignal{ids[i]});
    }
}

}  // namespace meta
