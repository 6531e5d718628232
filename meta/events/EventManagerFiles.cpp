// The event files: where they come from, the loading pass, the parsers and
// the seasonal-pack preload.
#include "meta/events/EventManager.h"

#include "app/async/AsyncManager.h"
#include "core/json/JSONNodeTryParseExtensions.h"
#include "core/logging/LogSystem.h"
#include "core/time/LocalTime.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "online/remote/files/RemoteChestSettings.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/engine/host/Application.h"
#include "platform/json/Json.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace meta {

namespace {

using Json = platform::json::Json;
using Parse = core::JSONNodeTryParseExtensions;
using online::remote_file::Member;
using online::remote_file::Text;

// Gives a reference in every case: a missing member yields a shared empty value instead of a null
// pointer. A found member lies inside the document and is valid only as long as that.
const Json& Child(const Json& node, const char* key) {
    static const Json kNone;
    const Json* member = Member(node, key);
    return member ? *member : kNone;
}

// The array under key (none for a missing member); more than `limit`
// elements reject the file.
const Json* BoundedArray(const Json& node, const char* key, std::size_t limit) {
    // A member of another type counts as missing. The limit itself is allowed: with 200, an array
    // of 200 passes and one of 201 throws.
    const Json* list = Member(node, key);
    if (list == nullptr || !list->is_array()) return nullptr;
    if (list->size() > limit) {
        throw EventParseException(std::string("\"") + key + "\" holds " + std::to_string(list->size()) +
                                  " entries, more than " + std::to_string(limit));
    }
    return list;
}

// Missing, null and "" count as empty, but 0 does not, so a "coverage" of 0 is read as 0 while an
// empty one becomes 100.
bool IsEmptyValue(const Json& node, const char* key) {
    const Json* member = Member(node, key);
    return member == nullptr || member->is_null() || (member->is_string() && member->get_ref<const std::string&>().empty());
}

// The device's own local date and time to the second, the start of an event without a date.
core::DateTime EventDeviceLocalNow() {
    return std::chrono::floor<std::chrono::seconds>(core::DeviceLocalNow());
}

// Clears the preload's flag when its routine ends or is destroyed.
struct PreloadFlag {
    // The flag below points into the manager, which may be gone when the routine is destroyed, so
    // this shared one is tested before the write.
    std::shared_ptr<bool> alive;
    bool* flag;
    ~PreloadFlag() {
        if (*alive) *flag = false;
    }
};

}  // namespace

const std::vector<std::pair<EEventType, std::string>>& EventManager::ConfigFiles() {
    // One table serves the download and the project folder. A kind added here also needs its own
    // case in FromJSON, or its file is rejected there. Halloween has no entry, so ConfigAddress
    // returns an empty string for it.
    static const std::vector<std::pair<EEventType, std::string>> kFiles = {
        {EEventType::CollectItemOnLevel, "events_collect.json"},
        {EEventType::StrikeFive, "events_strike5.json"},
    };
    return kFiles;
}

std::string EventManager::ConfigAddress(EEventType kind) const {
    for (const auto& [type, file] : ConfigFiles()) {
        // No slash is put after the base address, so it must bring its own: base "b/", version
        // "1.2" and directory "d" give "b/1.2/d/events_collect.json".
        if (type == kind) return _cdnUrl + _gameVersion.Version + "/" + _s3CommonDirectory + "/" + file;
    }
    return {};
}

void EventManager::DownloadConfig() {
    if (!_loading.IsEmpty()) _asyncManager.StopRoutine(_loading);
    _loading = _asyncManager.StartRoutine(DownloadEventsOnInitialize(_alive));
}

// Gets the available files, then goes on to the preload. The flag is taken by value so that the
// routine holds its own share of it after the manager is gone. The handled flag is shared with the
// callbacks, and the first file dealt with releases the wait; another one still arriving is merged
// by its own callback.
platform::routines::Routine EventManager::DownloadEventsOnInitialize(std::shared_ptr<bool> alive) {
    auto handled = std::make_shared<bool>(false);
    if (platform::engine::Application::isEditor() && _useProjectConfig) {
        core::LogSystem::Debug("[EventManager] Editor mode configs.");
        LoadConfigFromProject();
        *handled = true;
    } else {
        // The test of alive comes first, because configs may no longer exist once the manager is
        // gone. The pass waits here for as long as the list is not loaded.
        auto listLoaded = [alive, configs = &_availableConfigsManager] { return !*alive || configs->IsLoaded(); };
        co_await platform::routines::WaitUntil(listLoaded);
        if (!*alive) co_return;
        // Pending downloads hold the flag weakly: an expired pointer and a false value both mean
        // that the manager must not be used.
        std::weak_ptr<bool> weak = alive;
        for (const auto& [kind, file] : ConfigFiles()) {
            const std::string address = ConfigAddress(kind);
            if (!_availableConfigsManager.IsConfigAvailableOnServer(file)) {
                core::LogSystem::Debug("[EventManager] Events config not found in available configs list.");
                *handled = true;
                continue;
            }
            const EEventType type = kind;
            _cacheableDownloadHandler.GetData(address)
                .Then([this, weak, handled, type](const std::string& text) {
                    if (auto live = weak.lock(); !live || !*live) return;
                    // Exceptions from a broken file are caught inside this call, so handled is set
                    // whether or not the text was usable.
                    OnConfigurationLoaded(text, type);
                    *handled = true;
                })
                .Catch([this, weak, handled, address](std::exception_ptr) {
                    if (auto live = weak.lock(); !live || !*live) return;
                    core::LogSystem::Info(std::string("[EventManager] Event config not loaded. URL: ") + address);
                    ActualizeEvent(false);
                    *handled = true;
                });
        }
    }
    auto done = [alive, handled] { return !*alive || *handled; };
    co_await platform::routines::WaitUntil(done);
    if (!*alive) co_return;
    co_await DownloadEventData(alive);
}

void EventManager::LoadConfigFromProject() {
    namespace fs = std::filesystem;
    const fs::path folder = platform::engine::Application::streamingAssetsPath() / kProjectConfigFolder;
    core::LogSystem::Debug(std::string("[EventManager] Editor mode! Try load from path: ") + folder.string());
    std::error_code error;
    // The folder is resolved as well, so that a project reached through a link still matches. If
    // events_collect.json links to /other/x.json, its resolved parent is /other, not root, and it
    // counts as not found.
    const fs::path root = fs::weakly_canonical(folder, error);
    for (const auto& [kind, file] : ConfigFiles()) {
        const fs::path path = folder / file;
        const fs::path real = fs::weakly_canonical(path, error);
        // Only files of the folder itself: a link leading elsewhere is not read.
        const bool inside = !error && real.parent_path() == root;
        if (inside && fs::is_regular_file(real, error)) {
            core::LogSystem::Debug(std::string("[EventManager] Editor mode! Config found on path: ") + path.string());
            std::ifstream in(real, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            OnConfigurationLoaded(text.str(), kind);
        } else {
            core::LogSystem::Debug(std::string("[EventManager] Editor mode! Config not found on path: ") + path.string());
        }
    }
}

// Applies one file as a whole. All parsing comes before the first change of _events, so a file
// rejected by a parser leaves the events and the version as they were, though ids from
// "force_closed" may already be stored in the profile. The merge comes before ActualizeEvent,
// which then filters new and saved events together, and the save comes last to store the filtered
// result.
void EventManager::OnConfigurationLoaded(const std::string& text, EEventType kind) {
    try {
        const Json root = online::remote_file::ParseDocument(text, "events");
        Events events = FromJSON(root, kind);
        _currentConfigVersion = ParseVersion(root);
        _events = MergeEvents(_events, std::move(events));
        ActualizeEvent(false);
        SaveAllEvents();
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("Event config broken, clear local data. Exception: ") + error.what());
        // Clearing the cache keeps a broken file from being served from it again.
        _cacheableDownloadHandler.ClearCache();
    }
}

EventManager::Events EventManager::FromJSON(const Json& root, EEventType kind) {
    if (!root.is_object()) throw EventParseException("an event file is no JSON object");
    if (const Json* closed = BoundedArray(root, "force_closed", kMaxEntriesPerList)) {
        if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
            // The file's ids come first, then the stored ones, each id once: file [b, c] and
            // stored [a, b] give [b, c, a]. Ids are only added here, so a later file without them
            // does not lift a closure. FilterBlackListEvents acts on them at the next
            // ActualizeEvent.
            std::vector<std::string> united;
            for (const Json& id : *closed) united.push_back(Text(id));
            for (auto& id : profile->GetBlackListEvents()) united.push_back(std::move(id));
            std::vector<std::string> unique;
            for (auto& id : united) {
                if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(std::move(id));
            }
            profile->SetBlackListEvents(unique);
        }
    }
    switch (kind) {
        case EEventType::CollectItemOnLevel: return ParseCollectItemOnLevel(root);
        case EEventType::StrikeFive: return ParseStrikeFive(root);
        case EEventType::Halloween: ParseHalloweenEvent(root);
    }
    throw EventParseException("Parse " + core::EnumToString(kind) + " not implemented");
}

std::string EventManager::ParseVersion(const Json& root) { return Text(root, "version"); }

void EventManager::ParseHalloweenEvent(const Json&) {
    throw std::logic_error("Halloween config is not readable");
}

// Picks the rewards of the group named after the current economy, else of the first group: with
// groups A and B, economy B gets B and economy C gets A. Null means there are no groups at all; a
// group without "rewards" gives a pointer to the empty value instead. A found list lies inside
// root, so the pointer must not be kept after parsing.
const Json* EventManager::RewardList(const Json& root, const char* errorLine) const {
    const Json* groups = Member(root, "reward_groups");
    if (groups == nullptr || !groups->is_array() || groups->empty()) {
        core::LogSystem::Error(errorLine);
        return nullptr;
    }
    const std::string& economy = _economicSystem.CurrentEconomy().Name;
    const Json* chosen = &groups->front();
    for (const Json& group : *groups) {
        if (Text(group, "group") == economy) {
            chosen = &group;
            break;
        }
    }
    return &Child(*chosen, "rewards");
}

void EventManager::CommonGenericParse(const Json& common, GenericEvent& event) {
    const Json& levels = Child(common, "player_level");
    event.MinLevel = Parse::TryParseInt(levels, "min", 0);
    event.MaxLevel = Parse::TryParseInt(levels, "max", 0);
    for (const int level : {event.MinLevel, event.MaxLevel}) {
        if (level < 0 || level > kMaxPlayerLevel) {
            throw EventParseException("\"player_level\" " + std::to_string(level) + " is out of range");
        }
    }
    event.PushDatas.clear();
    if (const Json* pushes = BoundedArray(common, "push_data", kMaxEntriesPerList)) {
        for (const Json& push : *pushes) {
            PushData data;
            data.Type = Parse::TryParseEnum(push, "type", EEventPushDataType::OnStart);
            data.TitleId = Text(push, "title_id");
            data.TextId = Text(push, "text_id");
            event.PushDatas.push_back(std::move(data));
        }
    }
}

void EventManager::ParseGenericEvent(const Json& element, GenericEvent& event, const Json* rewardList) {
    event.Id = Text(element, "id");
    event.Coverage = IsEmptyValue(element, "coverage") ? 100 : Parse::TryParseInt(element, "coverage", 100);
    event.StartDate = Parse::TryParseDateTime(element, "start_date", EventDeviceLocalNow());
    const double hours = Parse::TryParseFloat(element, "duration_h", 0.0f);
    // Checked before the conversion, since llround has no defined result for NaN or for a value
    // too large for its type. The limit is 8784 hours, or 366 days.
    if (!std::isfinite(hours) || std::fabs(hours) > kMaxDurationHours) {
        throw EventParseException("Event " + event.Id + " lasts beyond " + std::to_string(kMaxDurationHours) + " hours");
    }
    // Hours become milliseconds, rounded to the nearest: 1.5 gives 5400000. Rounding also removes
    // small float errors, as 0.1 read as a float gives about 360000.005 and ends as 360000.
    event.TimeDuration = EventSpan(std::llround(hours * 3600000.0));
    event.IsCustomRewardInEvent = Parse::TryParseBool(element, "is_custom_reward", false);
    if (event.IsCustomRewardInEvent) {
        // This throw rejects the whole file, not just the event. For events without custom
        // rewards, missing reward groups are only logged.
        if (rewardList == nullptr) throw EventParseException("No reward groups for the custom rewards of " + event.Id);
        event.ChestSetContainer =
            online::RemoteChestSettings::EventChestSetFromJson(Child(element, "event_rewards"), *rewardList, event.Id);
    } else {
        event.ChestSetContainer = EventChestSetContainer{};
    }
    event.EventOpenType = IsEmptyValue(element, "open_type")
                              ? EEventOpenType::Message
                              : Parse::TryParseEnum(element, "open_type", EEventOpenType::Message);
}

// Gives the event its managers and the first skin with its name, so SkinName must be set before. A
// missing skin throws, with different results: Reload drops that one event, while ParseKind passes
// the exception on and the whole file is rejected.
void EventManager::LoadSkinAndSetupManagers(GenericEvent& event) const {
    event.Construct(&_networkTimeManager, &_saveManager);
    for (const EventSkin& skin : _eventSkins) {
        if (skin.NameSkin == event.SkinName) {
            event.SetSkin(&skin);
            return;
        }
    }
    throw std::runtime_error("Skin " + event.SkinName + " no found");
}

// Skips an event whose start or end falls inside one accepted earlier from the same file, so the
// earlier entry wins and the rest of the file goes on. An end equal to the next start is allowed:
// after 10:00 to 12:00, an event from 12:00 to 14:00 is accepted, and one from 11:00 to 13:00 is
// skipped.
void EventManager::CheckEventTimeSpan(Events& accepted, std::shared_ptr<GenericEvent> event) {
    const core::DateTime start = event->GetStartDate();
    const core::DateTime end = event->GetEndDate();
    for (const auto& kept : accepted) {
        const core::DateTime keptStart = kept->GetStartDate();
        const core::DateTime keptEnd = kept->GetEndDate();
        if ((keptStart <= start && start < keptEnd) || (keptStart < end && end <= keptEnd)) {
            core::LogSystem::Error(std::string("Config for Strike5 is not valid! Events overlap, event ") + event->Id + " skip!!!");
            return;
        }
    }
    accepted.push_back(std::move(event));
}

// Each entry of "events" names a part by nameKey, and the part with that "name" in the listKey
// array supplies the skin and the goal: in a collect file, "target": "t1" finds the entry of
// "targets" named "t1". A file without "events" gives an empty list. An entry without its part
// throws and takes the whole file with it, while an event refused by CheckEventTimeSpan is left
// out singly.
template <class Kind>
EventManager::Events EventManager::ParseKind(const Json& root, const char* listKey, const char* nameKey,
                                             const char* errorLine) {
    Events accepted;
    const Json* events = BoundedArray(root, "events", kMaxEventsPerFile);
    if (events == nullptr) return accepted;
    const Json* parts = BoundedArray(root, listKey, kMaxEventsPerFile);
    const Json& common = Child(root, "common");
    for (const Json& element : *events) {
        const Json& wanted = Child(element, nameKey);
        const Json* part = nullptr;
        if (parts != nullptr) {
            for (const Json& candidate : *parts) {
                if (Child(candidate, "name") == wanted) {
                    part = &candidate;
                    break;
                }
            }
        }
        if (part == nullptr) {
            throw EventParseException(std::string("No ") + nameKey + " " + Text(wanted) + " for event " + Text(element, "id"));
        }
        const Json* rewardList = RewardList(root, errorLine);
        auto event = std::make_shared<Kind>();
        CommonGenericParse(common, *event);
        ParseGenericEvent(element, *event, rewardList);
        event->SkinName = Text(*part, "skin");
        LoadSkinAndSetupManagers(*event);
        if constexpr (std::is_same_v<Kind, EventCollectItemOnLevel>) {
            event->EventType = EEventType::CollectItemOnLevel;
            event->ItemType = Parse::TryParseEnum(*part, "item_type", EItemType::Key);
            event->TargetCount = Parse::TryParseInt(*part, "count", 0);
            event->ProbabilityEvents.clear();
            if (const Json* entries = BoundedArray(*part, "probablitity", kMaxEntriesPerList)) {
                for (const Json& entry : *entries) {
                    ConditionProbabilityPair pair{Text(entry, "condition"), Parse::TryParseFloat(entry, "probability", 0.0f)};
                    event->ProbabilityEvents.push_back(pair.Parse());
                }
            }
            // A parsed event starts without progress. For a known id MergeEvents keeps the saved
            // object and only passes this one to its UpdateEventData.
            event->CurrentCount = 0;
        } else {
            event->EventType = EEventType::StrikeFive;
            event->LevelCount = Parse::TryParseInt(common, "levels_count", 0);
            if (event->LevelCount < 0 || event->LevelCount > static_cast<int>(kMaxLevelsPerEvent)) {
                throw EventParseException("\"levels_count\" " + std::to_string(event->LevelCount) + " is out of range");
            }
            event->CurrentLevel = 0;
            event->LevelList.clear();
            std::string levels;
            if (const Json* list = BoundedArray(*part, "levels", kMaxLevelsPerEvent)) {
                for (const Json& level : *list) {
                    event->LevelList.push_back(Parse::TryParseInt(level, 0));
                    if (!levels.empty()) levels += ' ';
                    levels += std::to_string(event->LevelList.back());
                }
            }
            core::LogSystem::Debug(std::string("[ParseStrikeFive] ") + levels);
        }
        CheckEventTimeSpan(accepted, std::move(event));
    }
    return accepted;
}

EventManager::Events EventManager::ParseCollectItemOnLevel(const Json& root) {
    return ParseKind<EventCollectItemOnLevel>(root, "targets", "target",
                                              "Events error, ParseCollectItemOnLevel rewards default == null");
}

EventManager::Events EventManager::ParseStrikeFive(const Json& root) {
    return ParseKind<EventStrikeFive>(root, "packs", "pack", "Events error, ParseStrikeFive rewards default == null");
}

// Fetches the level packs of unfinished Halloween events, one after another. Both the start-up
// routine and the loading pass end here and may wait for the network together, so _isDownloadData
// is tested after the wait and set with no pause between: the second to wake finds it true and
// leaves.
platform::routines::Routine EventManager::DownloadEventData(std::shared_ptr<bool> alive) {
    auto networkUp = [alive, network = &_networkManager] { return !*alive || network->IsNetworkAviability(); };
    co_await platform::routines::WaitUntil(networkUp);
    if (!*alive || _isDownloadData) co_return;
    _isDownloadData = true;
    // Also when the routine is stopped mid-way (an actualisation stops the start-up one).
    const PreloadFlag flag{alive, &_isDownloadData};
    core::LogSystem::Debug("[EventManager] Preload data for Halloween start");
    // A copy, because ActualizeEvent can replace _events during a wait below, and the loop would
    // otherwise run over a changed vector.
    const Events events = _events;
    for (const auto& event : events) {
        auto* story = dynamic_cast<IEventHalloween*>(event.get());
        if (story == nullptr || event->GetEventState() == EEventState::Closed) continue;
        online::IPackCollector* packs = PackCollector();
        if (IsProgressComplete(event->GetProgress()) || packs == nullptr) continue;
        const int level = story->GetCurrentLevel();
        if (packs->IsLoadedLevelPackForLevel(level, online::EPackType::Halloween)) continue;
        core::LogSystem::Debug(std::string("[EventManager] Preload data for level ") + std::to_string(level) + " Halloween");
        // A download that fails (no time, no space, no network) ends the wait.
        auto ended = std::make_shared<bool>(false);
        // The handlers capture only the shared ended flag, neither the manager nor the routine's
        // locals, so a late signal can touch nothing that is gone. The tokens last until this pass
        // of the loop ends.
        std::vector<platform::signals::SubscriptionToken> tokens;
        if (_signalBus.IsDeclared<online::LoadedLevelPackSignal>()) {
            tokens.push_back(_signalBus.Subscribe<online::LoadedLevelPackSignal>(
                [ended](const online::LoadedLevelPackSignal& loaded) {
                    if (loaded.PackDownloadTime <= 0) *ended = true;
                }));
        }
        if (_signalBus.IsDeclared<online::SpaceErrorSignal>()) {
            tokens.push_back(_signalBus.Subscribe<online::SpaceErrorSignal>([ended] { *ended = true; }));
        }
        if (_signalBus.IsDeclared<online::NetworkErrorSignal>()) {
            tokens.push_back(_signalBus.Subscribe<online::NetworkErrorSignal>([ended] { *ended = true; }));
        }
        // Called after subscribing, so that a failure signalled during the call itself is not
        // missed.
        const online::ECheckingPackState state = packs->TryLoadLevelPack(level, online::EPackType::Halloween);
        if (state == online::ECheckingPackState::Load) {
            auto loadedOrEnded = [alive, ended, packs, level] {
                return !*alive || *ended || packs->IsLoadedLevelPackForLevel(level, online::EPackType::Halloween);
            };
            co_await platform::routines::WaitUntil(loadedOrEnded);
            if (!*alive) co_return;
        }
        // The wait can end by success or by failure, so the collector is asked again. One failure
        // ends the loop, and the events after it are not tried in this run.
        if (!packs->IsLoadedLevelPackForLevel(level, online::EPackType::Halloween)) {
            core::LogSystem::Warning(std::string("[EventManager] Preload data for level ") + std::to_string(level) + " Halloween failed, the pack is not on the device");
            break;
        }
    }
    core::LogSystem::Debug("[EventManager] Preload data for Halloween ended");
}

}  // namespace meta
