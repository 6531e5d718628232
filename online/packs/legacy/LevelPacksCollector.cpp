/*
 * Keeps a map of packs by number and decides for a level which pack to load, keep or drop. A level
 * becomes a pack number in GetLevelPackNumberForLevel; CheckPack or LoadNeighbours then acts on
 * it, and LoadPack is where a pack is created, stored and given to the online loader. Content
 * requests go through the stored packs in number order, and the first that has the level answers.
 * The settings record lives beside the map: SaveSettings merges the packs' own settings into it,
 * and RemovePack takes an entry out of both.
 */
#include "online/packs/legacy/LevelPacksCollector.h"

#include "app/flow/GameSignals.h"
#include "core/enums/GameLevelGroup.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/packs/legacy/LevelPackVerificator.h"
#include "online/packs/legacy/PackLoaderOnlineService.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace online {

namespace {

// A level's record from a settings-bundle request: null when missing or not a record.
std::optional<level::LevelSettings> RecordOf(const platform::assets::AssetBundleRequest& request) {
    // A missing asset and one that can't be parsed end the same way, as nullopt, so callers have
    // one failure case and no exception from the reader gets past here.
    if (!request.asset) return std::nullopt;
    try {
        return level::ReadLevelSettings(*request.asset, request.name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

LevelPacksCollector::LevelPacksCollector(LevelPack::Factory& levelPackFactory,
                                         PackLoaderOnlineService& packLoaderOnlineService,
                                         PackLoaderOfflineService* packLoaderOfflineService,
                                         save::ISaveManager* saveManager, LevelPackVerificator& levelPackVerificator,
                                         platform::signals::SignalBus& signalBus, int countPack, int lengthPack,
                                         const core::GameVersion& version, core::LogSystem& logSystem)
    : _levelPackFactory(levelPackFactory),
      _levelPackVerificator(levelPackVerificator),
      _packLoaderOnlineService(packLoaderOnlineService),
      _packLoaderOfflineService(packLoaderOfflineService),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _countPack(countPack),
      _lengthPack(lengthPack),
      _version(version),
      _logSystem(logSystem) {}

// Listening ends first, so no signal reaches a half-destroyed collector. Then each pack leaves the
// online loader while it still exists; the map frees the packs only after this body.
LevelPacksCollector::~LevelPacksCollector() {
    Dispose();
    for (auto& [number, pack] : _levelPacks) _packLoaderOnlineService.Remove(*pack);
}

// Null without a save manager or without an active storage, so each caller needs its own fallback.
// It is asked anew on each call rather than kept.
save::ISaveStorage* LevelPacksCollector::Profile() const {
    return _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
}

// Without a profile the level is 0, which falls into pack 1.
int LevelPacksCollector::CurrentLevel() const {
    save::ISaveStorage* profile = Profile();
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

// The saved record must be read before the subscriptions: SaveSettings writes _settings back
// whole, so a signal handled earlier would replace the stored list with just the packs known so
// far.
void LevelPacksCollector::Initialize() {
    if (save::ISaveStorage* profile = Profile()) {
        if (auto saved = profile->GetPackCollectorSettings<Settings>()) _settings = *saved;
    }
    _subscriptions.push_back(_signalBus.Subscribe<LoadedLevelPackSignal>([this] { SaveSettings(); }));
    _subscriptions.push_back(_signalBus.Subscribe<StartedLoadingLevelPackSignal>([this] { SaveSettings(); }));
    _subscriptions.push_back(_signalBus.Subscribe<LevelGroupChangedSignal>([this] { OnLevelGroupChanged(); }));
}

void LevelPacksCollector::Dispose() { _subscriptions.clear(); }

// Levels count from 0 and packs from 1. With 10 packs of 20 levels, level 19 gives 19 / 20 + 1 =
// 1, level 20 gives 2, level 199 gives 10, and level 200 gives -1. The first checks also keep the
// division away from a zero length.
int LevelPacksCollector::GetLevelPackNumberForLevel(int level) const {
    if (_countPack < 1 || _lengthPack < 1 || level < 0 || level >= _countPack * _lengthPack) return -1;
    return level / _lengthPack + 1;
}

LevelPack* LevelPacksCollector::FindPack(int number) const {
    auto it = _levelPacks.find(number);
    return it != _levelPacks.end() ? it->second.get() : nullptr;
}

void LevelPacksCollector::LoadPack(int number) {
    // Only the packs the content server has: 1 to the count.
    if (number < 1 || number > _countPack || _levelPacks.count(number) > 0) return;
    // The level group is used just for the log line below; without a profile it falls back to A.
    save::ISaveStorage* profile = Profile();
    const core::GameLevelGroup group = profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    auto pack = _levelPackFactory.Create(number, _version.Version);
    // The reference stays good after the move, since only the owning pointer changes hands. The
    // pack is stored before Load is called, so SaveSettings already finds it if a start signal
    // fires during that call.
    LevelPack& loading = *pack;
    _levelPacks.emplace(number, std::move(pack));
    _packLoaderOnlineService.Load(loading);
    _logSystem.LogInfo("Load #", number, core::EnumName(group), " pack online");
}

// Drops the pack for good: out of the online loader first, then its own Remove, then the map
// entry, which destroys it. The pointer from an earlier FindPack is dead afterwards. The saved
// entry goes from memory here and from the profile at the next SaveSettings. An unknown number
// changes nothing, not even the record.
void LevelPacksCollector::RemovePack(int number) {
    auto it = _levelPacks.find(number);
    if (it == _levelPacks.end()) return;
    _packLoaderOnlineService.Remove(*it->second);
    it->second->Remove();
    _levelPacks.erase(it);
    auto& saved = _settings.PackSettings;
    saved.erase(std::remove_if(saved.begin(), saved.end(), [number](const auto& s) { return s.Number == number; }),
                saved.end());
    _logSystem.LogInfo("Remove #", number, " pack from device");
}

// Unlike RemovePack, this keeps the map entry and the saved settings, so FindPack still returns
// the pack.
void LevelPacksCollector::UnloadPack(int number) {
    LevelPack* pack = FindPack(number);
    if (pack == nullptr) return;
    _packLoaderOnlineService.Remove(*pack);
    pack->Unload();
    _logSystem.LogInfo("Unload #", number, " pack from device");
}

// Gives None for a level outside all packs. A pack marked Revalidated must pass the checksum: if
// it does, it is validated and Complete; if not, it is removed and a new one is created below.
// Another loaded pack gives Complete only with answerLoaded. The rest gives Load, and LoadPack
// does nothing for a pack that is still in the map.
ECheckingPackState LevelPacksCollector::CheckPack(int level, bool answerLoaded) {
    const int number = GetLevelPackNumberForLevel(level);
    if (number < 0) return ECheckingPackState::None;
    if (LevelPack* pack = FindPack(number)) {
        if (pack->IsRevalidated()) {
            if (_levelPackVerificator.CheckLevelPackChecksum(*pack)) {
                pack->Validate();
                return ECheckingPackState::Complete;
            }
            // This destroys the pack, so it must not be touched after this line. It also clears
            // the map entry, without which LoadPack would return at once.
            RemovePack(number);
        } else if (answerLoaded && pack->IsLoad()) {
            return ECheckingPackState::Complete;
        }
    }
    LoadPack(number);
    return ECheckingPackState::Load;
}

ECheckingPackState LevelPacksCollector::TryLoadLevelPack(int level, EPackType) { return CheckPack(level, true); }

// Passes false, so a current pack that is simply loaded is reported as Load here, where
// TryLoadLevelPack reports Complete.
ECheckingPackState LevelPacksCollector::TryLoadNextLevelPack(EPackType) { return CheckPack(CurrentLevel(), false); }

bool LevelPacksCollector::IsLoadedLevelPackForLevel(int level, EPackType) {
    return std::any_of(_levelPacks.begin(), _levelPacks.end(),
                       [level](const auto& entry) { return entry.second->IsLoad() && entry.second->ContainsScene(level); });
}

bool LevelPacksCollector::IsLoadedCurrentLevelPack(EPackType packType) {
    const int level = CurrentLevel();
    if (IsLoadedLevelPackForLevel(level, packType)) return true;
    std::string line = "[LEVELPACK][LevelPacksCollector] Pack for level " + std::to_string(level) + " not loaded.";
    // Only for the log: adds the state of the first pack that holds the level, or no state when
    // none does.
    for (const auto& [number, pack] : _levelPacks) {
        if (pack->ContainsScene(level)) {
            line += " State: " + std::to_string(static_cast<int>(pack->GetState()));
            break;
        }
    }
    _logSystem.LogTrace(line);
    return false;
}

bool LevelPacksCollector::IsLoadedAllLevelPacks() {
    const auto loaded = std::count_if(_levelPacks.begin(), _levelPacks.end(),
                                      [](const auto& entry) { return entry.second->IsLoad(); });
    // Map keys stay within 1 to _countPack, so an equal count means each pack is present and
    // loaded.
    return loaded == _countPack;
}

// True when each pack exists in one of the three states and at least one is not loaded yet. One
// absent pack, or one in another state, makes it false.
bool LevelPacksCollector::IsLoadingAllLevelPacks() {
    const auto inWork = std::count_if(_levelPacks.begin(), _levelPacks.end(), [](const auto& entry) {
        const auto state = entry.second->GetState();
        return state == LevelPack::EState::Loaded || state == LevelPack::EState::Created ||
               state == LevelPack::EState::LoadedBundle;
    });
    return inWork == _countPack && !IsLoadedAllLevelPacks();
}

void LevelPacksCollector::LoadAllLevelPacks() {
    for (int number = 1; number <= _countPack; ++number) LoadPack(number);
}

void LevelPacksCollector::SaveSettings() {
    // The known packs' records replace their saved ones; the rest stay.
    for (const auto& [number, pack] : _levelPacks) {
        auto& saved = _settings.PackSettings;
        auto it = std::find_if(saved.begin(), saved.end(), [n = number](const auto& s) { return s.Number == n; });
        if (it != saved.end()) {
            *it = pack->Setting;
        } else {
            saved.push_back(pack->Setting);
        }
    }
    // Packs enter the record in map order but new ones are appended: saved 1 and 5 plus a known 3
    // gives 1, 5, 3, and the sort restores 1, 3, 5. Without a profile the merged record stays in
    // memory.
    std::sort(_settings.PackSettings.begin(), _settings.PackSettings.end(),
              [](const auto& a, const auto& b) { return a.Number < b.Number; });
    if (save::ISaveStorage* profile = Profile()) profile->SetPackCollectorSettings(_settings);
    if (_saveManager != nullptr) _saveManager->Save(false);
}

// Starts at 2 so that pack 1 and its bundles stay. By the time SaveSettings runs, the map can hold
// no pack but 1, so no removed entry is merged back.
void LevelPacksCollector::RemoveAllPack() {
    for (int number = 2; number <= _countPack; ++number) RemovePack(number);
    // Saved packs of an earlier run go from the record too; pack 1 stays.
    auto& saved = _settings.PackSettings;
    saved.erase(std::remove_if(saved.begin(), saved.end(), [](const auto& s) { return s.Number != 1; }), saved.end());
    SaveSettings();
}

std::map<std::string, std::string> LevelPacksCollector::GetLastLoadInfo() {
    return {{"url", _packLoaderOnlineService.GetLastLoadURL()}, {"error", _packLoaderOnlineService.GetLastLoadError()}};
}

// The callback runs before this returns, and the record it gets is a local: valid during the call
// only, so copy what is needed later. It gets null when the pack has the level but its record
// can't be read, and is not called when no pack answers the request.
void LevelPacksCollector::GetLevelSettings(int level, core::GameLevelGroup group, Callback callback) {
    for (const auto& [number, pack] : _levelPacks) {
        auto request = pack->TryGetLevelSettings(level, group);
        if (!request) continue;
        const auto record = RecordOf(*request);
        if (callback) callback(record ? &*record : nullptr);
        return;
    }
}

void LevelPacksCollector::GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) {
    throw std::logic_error("");
}

void LevelPacksCollector::GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) {
    throw std::logic_error("");
}

// Looks only in the pack of the player's current level, not in the others. When that pack is not
// in the map, the callback is not called.
void LevelPacksCollector::GetComicsForNameAsync(const std::string& name, SpriteCallback callback) {
    if (LevelPack* pack = FindPack(GetLevelPackNumberForLevel(CurrentLevel()))) pack->GetComicsFromLevelPack(name, callback);
}

// Finds the comic's name in the level's settings, then asks the same pack for it. The settings are
// read for group A whatever group the player is in. The callback is not called here if the pack,
// the record or the name is missing.
void LevelPacksCollector::GetComicsForLevelAsync(int level, SpriteCallback callback) {
    LevelPack* pack = FindPack(GetLevelPackNumberForLevel(level));
    if (pack == nullptr) return;
    auto request = pack->TryGetLevelSettings(level, core::GameLevelGroup::A);
    if (!request) return;
    const auto record = RecordOf(*request);
    if (record && !record->ComicsName.empty()) pack->GetComicsFromLevelPack(record->ComicsName, callback);
}

std::shared_ptr<platform::engine::AsyncOperation> LevelPacksCollector::GetCurrentScene(int level,
                                                                                      core::GameLevelGroup group,
                                                                                      std::string& sceneName) {
    // Cleared first, so a name left from an earlier call can't be taken for a result when no pack
    // has the scene.
    sceneName.clear();
    for (const auto& [number, pack] : _levelPacks) {
        if (auto operation = pack->TryGetLevel(level, group, sceneName)) return operation;
    }
    return nullptr;
}

// Says only that a known pack covers the level; unlike IsLoadedLevelPackForLevel, it does not ask
// whether that pack is loaded.
bool LevelPacksCollector::ContainsScene(int level) const {
    return std::any_of(_levelPacks.begin(), _levelPacks.end(),
                       [level](const auto& entry) { return entry.second->ContainsScene(level); });
}

// Moves the window of kept packs along with the player. With 10 packs, being in pack 4 loads 5 if
// 4 is already in the map, otherwise 4 itself, and removes 3; in pack 1 the one removed is 10.
// Past the last pack, LoadPack ignores the number. The -1 of a level outside the packs stops at
// the first line.
void LevelPacksCollector::LoadNeighbours(int pack) {
    if (pack < 1) return;
    LoadPack(FindPack(pack) != nullptr ? pack + 1 : pack);
    RemovePack(pack == 1 ? _countPack : pack - 1);
}

void LevelPacksCollector::OnLevelSettingsUpdated(int level) { LoadNeighbours(GetLevelPackNumberForLevel(level)); }

// Packs are moved on only when the game enters the menu; other state changes are ignored.
void LevelPacksCollector::OnGameStateChanged(const app::GameStateChangedSignal& signal) {
    if (signal.NewGameState != save::GameState::Menu) return;
    LoadNeighbours(GetLevelPackNumberForLevel(CurrentLevel()));
}

std::vector<LevelPack::Settings> LevelPacksCollector::Sort(std::vector<LevelPack::Settings> settings,
                                                           int targetLevel) const {
    // Adds the distances from the target to both ends of a pack, so the pack holding the level
    // comes first. With length 20 and target 50, pack 3 gives 10 + 10 = 20, packs 2 and 4 give 40
    // each, and pack 1 gives 80.
    auto distance = [this, targetLevel](int n) {
        return std::abs(n * _lengthPack - targetLevel) + std::abs((n - 1) * _lengthPack - targetLevel);
    };
    // Ties keep their order: a sound ordering for the comparison that never says "equal".
    std::stable_sort(settings.begin(), settings.end(),
                     [&](const auto& a, const auto& b) { return distance(a.Number) < distance(b.Number); });
    return settings;
}

}  // namespace online
