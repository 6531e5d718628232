/*
 * Works out how much help a level gets and stores its attempts, going to the profile on each call.
 * EnsureDifficultySettingsInitialized fixes a level's time assist once, from the step of the level
 * before and the boosts recorded on earlier levels. GetResourceAssistLevel looks at the failures
 * recorded on the level itself. OnLevelPassed and OnLevelFailed append the records that both
 * calculations read. Without an active profile, reads give defaults and writes do nothing.
 */
#include "level/tasks/difficulty/DifficultyManager.h"

#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "level/tasks/difficulty/LevelDifficultyDataJson.h"
#include "platform/signals/SignalBus.h"

#include <any>
#include <limits>
#include <string>

namespace level {

void DifficultyManager::Initialize() {
    if (_cheatSystem == nullptr) return;
    auto cheat = [](const char* id, const char* key, int count, auto action) {
        devtools::Cheat made;
        made.Switchable = true;
        // The choices run from 0 to count - 1: the difficulty cheat offers 0 and 1, the fail count
        // cheat 0 to 9.
        for (int value = 0; value < count; ++value) made.Arguments.emplace_back(value);
        // A value that is no whole number is the menu's fault: bad_any_cast.
        made.Actions.emplace_back([action](const std::any& value) { action(std::any_cast<int>(value)); });
        made.Id = id;
        made.LocalKitId = key;
        return made;
    };
    _cheatSystem->RegisterCheat(cheat(kDifficultySwitchCheat, "ui.windows.dev_menu.cheat.difficulty.switch", 2,
                                      [this](int value) { SwitchDifficulty(value); }));
    _cheatSystem->RegisterCheat(cheat(kFailCountSwitchCheat, "ui.windows.dev_menu.cheat.fail_count.switch", 10,
                                      [this](int value) { SwitchFailCount(value); }));
    _cheatsRegistered = true;
}

void DifficultyManager::Dispose() {
    // The flag is set only once a cheat system was there to register with, so the pointer below is
    // not null.
    if (!_cheatsRegistered) return;
    _cheatsRegistered = false;
    _cheatSystem->UnregisterCheat(kDifficultySwitchCheat);
    _cheatSystem->UnregisterCheat(kFailCountSwitchCheat);
}

void DifficultyManager::SwitchDifficulty(int timeAssist) {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    // Replaces the whole data of the level, so its recorded attempts go together with the old
    // step.
    profile->SetLevelDifficultyData(profile->GetCurrentLevel(), LevelDifficultyData{timeAssist, {}});
}

void DifficultyManager::SwitchFailCount(int failCount) {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    const int level = profile->GetCurrentLevel();
    profile->SetFailLevelCount(level, failCount, save::ELevelType::Current);
    // Comes before the read, so that the data read back already has its time assist and only the
    // records are replaced.
    EnsureDifficultySettingsInitialized(level);
    LevelDifficultyData data = GetLevelDifficultyData(level);
    data.Records.assign(static_cast<std::size_t>(failCount) + 1, LevelDifficultyPassRecord{});
    profile->SetLevelDifficultyData(level, data);
}

LevelDifficultyData DifficultyManager::GetLevelDifficultyData(int level) const {
    save::ISaveStorage* profile = Profile();
    return profile ? profile->GetLevelDifficultyData<LevelDifficultyData>(level) : LevelDifficultyData{};
}

int DifficultyManager::GetTimeAssist(int level) const { return GetLevelDifficultyData(level).TimeAssistLevel; }

void DifficultyManager::EnsureDifficultySettingsInitialized(int level) {
    save::ISaveStorage* profile = Profile();
    // A level that has its step keeps it, so starting it again neither recalculates nor fires the
    // signal.
    if (!profile || profile->IsLevelDifficultyDataInitialized(level)) return;
    // By default this covers levels below 15, which get step 1 whatever the history.
    if (level < _settings.StartAssistLevel) {
        profile->SetLevelDifficultyData(level, LevelDifficultyData{_settings.StartAssistValue, {}});
        _signalBus.Fire(DifficultyInitializedForLevelSignal{level, _settings.StartAssistValue});
        return;
    }
    int assist = GetTimeAssist(level - 1);
    const int count = GetPreviousLevelBoostUsedCount(level, _settings.LevelRange);
    const int need = GetNeedBoostUsed(level);
    // By default, a decision noted at level 20 leaves levels 21 to 24 on the step of the level
    // before. Level 25 is decided anew: 2 boosts used on levels 5 to 24 meet the need of 2 and
    // give step 1, a single one gives 0. The level is noted even if the step comes out the same.
    if (level - profile->GetLastDifficultyChangedLevel() >= _settings.LevelSkipAfterChanged) {
        profile->SetLastDifficultyChangedLevel(level);
        assist = count >= need ? 1 : 0;
    }
    core::LogSystem::Trace("Calculate level difficulty for level " + std::to_string(level) +
                           ", time assist = " + std::to_string(assist));
    profile->SetLevelDifficultyData(level, LevelDifficultyData{assist, {}});
    _signalBus.Fire(DifficultyInitializedForLevelSignal{level, assist});
}

int DifficultyManager::GetResourceAssistLevel(const LevelSettings& settings) const {
    save::ISaveStorage* profile = Profile();
    if (!profile || profile->GetTypeLevel() == save::ELevelType::Random) return 0;
    if (!profile->IsLevelDifficultyDataInitialized(settings.Level)) return 0;
    // With PredictedFailCount 2, a fail count of 3 gives 3 + 1 - 2 = 2; a fail count of 0 would
    // give -1 and is raised to 0.
    return std::max(0, GetLevelDifficultyData(settings.Level).GetFailCount() + 1 - settings.PredictedFailCount);
}

int DifficultyManager::GetPreviousLevelBoostUsedCount(int fromLevel, int levelRange) const {
    if (fromLevel - 1 < 0 || levelRange < 1) return 0;
    int total = 0;
    // Covers the levelRange levels before fromLevel, cut off at level 0: from 10 with range 3 it
    // reads 9, 8 and 7, from 2 with range 20 just 1 and 0.
    for (int level = fromLevel - 1; level >= std::max(fromLevel - levelRange, 0); --level) {
        total += GetLevelDifficultyData(level).GetBoostUsedCount();
    }
    return total;
}

bool DifficultyManager::GetPreviousLevelBoostUsed(int fromLevel, int levelRange) const {
    if (fromLevel - 1 < 0 || levelRange < 1) return false;
    for (int level = fromLevel - 1; level >= std::max(fromLevel - levelRange, 0); --level) {
        if (GetLevelDifficultyData(level).IsBoostUsed()) return true;
    }
    return false;
}

int DifficultyManager::GetNeedBoostUsed(int level) const {
    for (const auto& entry : _settings.BoostAtLevel) {
        // The first match wins, so entries must be listed from the highest level down. By default
        // level 181 needs 4 and level 180 still needs 3; level 0 matches no entry and gets the 2
        // below.
        if (entry.Level < level) return entry.BoostCount;
    }
    return 2;
}

void DifficultyManager::Append(int level, LevelDifficultyPassRecord record) {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    LevelDifficultyData data = GetLevelDifficultyData(level);
    data.Records.push_back(record);
    profile->SetLevelDifficultyData(level, data);
    _saveManager.Save(false);
}

void DifficultyManager::OnLevelPassed(int level, int boostUsed, bool isStar, int levelTime, int userTime) {
    int flags = LevelDifficultyPassFlags::Victory;
    if (boostUsed >= 1) flags |= LevelDifficultyPassFlags::BoostUsed;
    if (isStar) flags |= LevelDifficultyPassFlags::Star;
    Append(level, {flags, levelTime, userTime, boostUsed});
}

void DifficultyManager::OnLevelFailed(int level, int boostUsed) {
    const int flags = boostUsed >= 1 ? LevelDifficultyPassFlags::BoostUsed : 0;
    // Uses the field order of a passed level: without the Victory flag, the largest int stands as
    // level time and 0 as user time.
    Append(level, {flags, std::numeric_limits<int>::max(), 0, boostUsed});
}

}  // namespace level
