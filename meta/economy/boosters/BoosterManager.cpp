/*
 * Keeps the live booster records inside the objects of _boosters, and the profile follows them.
 * LoadLastState rebuilds that list from the profile and the group table; ticking, applying,
 * deselecting and the lookups then walk it. A change of stock or time edits a record through
 * Settings(), calls SaveCurrentState and only then fires its signals. Saving works only while
 * _initialized is set, which is from the end of Initialize until Dispose.
 */
#include "meta/economy/boosters/BoosterManager.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/boosters/Booster.h"
#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "meta/economy/boosters/BoosterSettingsJson.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/NeighbourSignals.h"
#include "save/SaveSignals.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace meta {

namespace {
// LoadLastState makes the objects in this order, so ticking, applying and the returned lists
// follow it too. StartPack is absent because CleanSavedBoosters turns its stock into ProductionVan
// stock.
const std::vector<core::BoosterType> kDefaultBoosterTypes{core::BoosterType::QuickResources,
                                                          core::BoosterType::ProductionVan,
                                                          core::BoosterType::FireworksStrikeBooster};
// LoadLastState binds a reference to this when no group row fits, so it has to outlive the call.
const BoosterGroupSettings kNoGroup{};
constexpr const char* kCheatIncreaseTime = "booster_increase_time";
constexpr const char* kCheatIncreaseCount = "booster_increase_count";
constexpr const char* kCheatResetCount = "booster_reset_count";

// The sum is made in 64 bits, so a huge added value can't overflow int before the cap. With 999998
// in stock and 5 added, 1000003 becomes 999999. A negative count starts from 0 and a negative
// addition counts as 0.
int AddToStock(int count, int added) {
    const std::int64_t sum = std::int64_t{std::clamp(count, 0, kBoosterStockLimit)} + std::max(0, added);
    return static_cast<int>(std::min<std::int64_t>(sum, kBoosterStockLimit));
}

// Counts into 0..limit, negative times to 0, then StartPack stock moves to
// ProductionVan (its infinite time is not converted).
std::vector<BoosterPlayerSettings> CleanSavedBoosters(std::vector<BoosterPlayerSettings> saved) {
    for (BoosterPlayerSettings& record : saved) {
        if (record.InfinityTime < 0) record.InfinityTime = 0;
        record.CountBooster = std::clamp(record.CountBooster, 0, kBoosterStockLimit);
    }
    // Index loop: an append may move the records.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Records already emptied are passed over, so running this again on its own result moves
        // nothing twice.
        if (saved[i].Type != core::BoosterType::StartPack || saved[i].CountBooster <= 0) continue;
        const int count = saved[i].CountBooster;
        // The source is emptied as part of the move; LoadLastState writes the result back, and
        // stock left here would be added again at the next load. StartPack 4 and ProductionVan 3
        // become 0 and 7.
        saved[i].CountBooster = 0;
        bool added = false;
        for (BoosterPlayerSettings& target : saved) {
            if (target.Type != core::BoosterType::ProductionVan) continue;
            target.CountBooster = AddToStock(target.CountBooster, count);
            added = true;
            // Only the first ProductionVan record gets the stock, the same one LoadLastState finds
            // when it searches by type.
            break;
        }
        // A save without a ProductionVan record gets one with no infinite time. The count needs no
        // cap here, as the first loop has already limited it.
        if (!added) saved.push_back({core::BoosterType::ProductionVan, count, 0, 0});
    }
    return saved;
}

template <class T, class F>
void SubscribeIfDeclared(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens,
                         F&& listener) {
    // A signal the bus doesn't know at this moment is left out, and nothing here tries again
    // later. The token goes into the caller's list, which decides how long the listener lives.
    if (bus.IsDeclared<T>()) tokens.push_back(bus.Subscribe<T>(std::forward<F>(listener)));
}
}  // namespace

// The listeners capture this, so their tokens stay in _subscriptions until Dispose clears them.
// They can run before Initialize: a reload signal then loads as usual, but SaveCurrentState does
// nothing yet.
BoosterManager::BoosterManager(platform::signals::SignalBus& bus, const BoosterGroupTable& table,
                               BoosterPromoHandler& promo, save::ISaveManager* saveManager,
                               online::INetworkTimeManager* clock, core::LogSystem* log,
                               devtools::ICheatSystem* cheats, analytics::IGameAnalyticsGroup* analytics)
    : _bus(bus),
      _table(table),
      _promo(promo),
      _saveManager(saveManager),
      _clock(clock),
      _log(log),
      _cheats(cheats),
      _analytics(analytics) {
    SubscribeIfDeclared<app::ApplicationPauseSignal>(_bus, _subscriptions, [this](const app::ApplicationPauseSignal& s) {
        if (s.Flag) SaveCurrentState();
    });
    SubscribeIfDeclared<app::GameStateChangedSignalPtr>(_bus, _subscriptions, [this](const app::GameStateChangedSignalPtr& s) {
        if (s == nullptr) return;
        // Only this exact change applies boosters; entering BoosterApplying from another state
        // applies none. The old state can't be both LevelLoading and BoosterApplying, so one
        // signal never applies and deselects together.
        if (s->OldGameState == save::GameState::LevelLoading && s->NewGameState == save::GameState::BoosterApplying) {
            ApplyBoosters();
        }
        if (s->OldGameState == save::GameState::BoosterApplying) Deselect();
    });
    SubscribeIfDeclared<online::LevelGroupChangedSignal>(_bus, _subscriptions,
                                                         [this](const online::LevelGroupChangedSignal&) { LoadLastState(); });
    SubscribeIfDeclared<save::LevelSettingsUpdatedSignal>(_bus, _subscriptions,
                                                          [this](const save::LevelSettingsUpdatedSignal&) { Deselect(); });
    SubscribeIfDeclared<save::SaveReloadSignal>(_bus, _subscriptions, [this](const save::SaveReloadSignal&) { LoadLastState(); });
    SubscribeIfDeclared<online::ABTestSettingsChangedSignal>(
        _bus, _subscriptions, [this](const online::ABTestSettingsChangedSignal&) { LoadLastState(); });
}

// Defined here because the header only forward-declares Booster, and destroying the unique_ptr
// list needs the full type.
BoosterManager::~BoosterManager() = default;

// The order matters: RegisterCheats offers the types that LoadLastState puts in _activeTypes, and
// the flag comes last so that nothing is saved from a half-loaded list.
void BoosterManager::Initialize() {
    LoadLastState();
    RegisterCheats();
    _initialized = true;
}

void BoosterManager::RegisterCheats() {
    if (_cheats == nullptr) return;
    auto cheat = [this](const char* id, const char* key, auto action) {
        devtools::Cheat made;
        made.Switchable = true;
        for (const core::BoosterType type : _activeTypes) made.Arguments.emplace_back(type);
        // any_cast throws if the value handed in isn't a core::BoosterType, so the arguments above
        // are built from that very type. The action is copied into the lambda because the local
        // one ends with this call.
        made.Actions.emplace_back([action](const std::any& value) { action(std::any_cast<core::BoosterType>(value)); });
        made.Id = id;
        made.LocalKitId = key;
        return made;
    };
    // A quarter of an hour, so each use adds 0.25 * 3600 = 900 seconds.
    _cheats->RegisterCheat(cheat(kCheatIncreaseTime, "ui.windows.dev_menu.cheat.booster.increase.time",
                                 [this](core::BoosterType type) { IncreaseBoosterInfinityTime(type, 0.25f); }));
    _cheats->RegisterCheat(cheat(kCheatIncreaseCount, "ui.windows.dev_menu.cheat.booster.increase.count",
                                 [this](core::BoosterType type) { IncreaseBoosterCount(type, 3); }));
    _cheats->RegisterCheat(cheat(kCheatResetCount, "ui.windows.dev_menu.cheat.booster.reset.count", [this](core::BoosterType type) {
        SetBoosterCount(type, 0);
        SetBoosterInfinityTime(type, 0);
    }));
}

void BoosterManager::Tick() {
    const float deltaTime = platform::engine::Time::deltaTime();
    for (const auto& entry : _boosters) entry.second->Tick(deltaTime);
}

// The save has to come before the flag is cleared, or SaveCurrentState would return at once. The
// cheats hold lambdas on this object, so they are removed here, and only if Initialize registered
// them. A second call saves nothing and removes nothing.
void BoosterManager::Dispose() {
    SaveCurrentState();
    if (_cheats != nullptr && _initialized) {
        for (const char* id : {kCheatIncreaseTime, kCheatIncreaseCount, kCheatResetCount}) _cheats->UnregisterCheat(id);
    }
    _subscriptions.clear();
    _initialized = false;
}

// Rereads the profile without saving first, so stock that exists only in memory is replaced by
// what the profile holds.
void BoosterManager::Reset() {
    LoadLastState();
    _bus.TryFire(BoosterCountChangedSignal{});
}

// Seconds on the network clock. Without a clock this is a constant 0, so a load takes no time off
// the boosters.
double BoosterManager::Now() const { return _clock != nullptr ? _clock->GetTotalSeconds() : 0.0; }

// Runs in four steps: pick the group's settings, settle the stock, build the objects, then charge
// the time away. Without a profile it uses group A and its default stock.
void BoosterManager::LoadLastState() {
    _activeTypes = kDefaultBoosterTypes;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const core::GameLevelGroup group = profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    auto row = _table.Groups.find(group);
    // A group without a row of its own borrows the row of group A. The error is logged only if
    // that is missing too; then there are no balance records and the booster list ends up empty.
    if (row == _table.Groups.end()) row = _table.Groups.find(core::GameLevelGroup::A);
    if (row == _table.Groups.end() && _log != nullptr) {
        _log->LogError("[BoosterManager] No booster settings for level group " + core::EnumToString(group));
    }
    const BoosterGroupSettings& settings = row != _table.Groups.end() ? row->second : kNoGroup;

    std::optional<std::vector<BoosterPlayerSettings>> saved;
    if (profile != nullptr) saved = profile->GetBoostersSettings<BoosterPlayerSettings>();
    // A missing array means default stock. An array that is present but empty counts as saved, and
    // the search below then falls back to the defaults type by type.
    const std::vector<BoosterPlayerSettings> stock =
        saved.has_value() ? CleanSavedBoosters(std::move(*saved)) : settings.BoosterPlayerSettings;
    // Written before the objects exist, so the moved StartPack stock reaches the profile even on
    // the first load, when SaveCurrentState is still switched off.
    if (profile != nullptr) profile->SetBoostersSettings<BoosterPlayerSettings>(stock);

    // This destroys the old objects, so an IBooster pointer from GetBooster or one of the lists
    // must not be kept across a load.
    _boosters.clear();
    for (const core::BoosterType type : _activeTypes) {
        const BoosterPlayerSettings* record = nullptr;
        // The player's record wins over the group's default. If the save holds only
        // QuickResources, ProductionVan still starts with its default record.
        for (const auto* list : {&stock, &settings.BoosterPlayerSettings}) {
            for (const BoosterPlayerSettings& candidate : *list) {
                if (candidate.Type == type) {
                    record = &candidate;
                    break;
                }
            }
            if (record != nullptr) break;
        }
        const BoosterBalanceSettings* balance = nullptr;
        for (const BoosterBalanceSettings& candidate : settings.BoosterBalanceSettings) {
            if (candidate.Type == type) {
                balance = &candidate;
                break;
            }
        }
        // A booster needs both its stock and its balance record. A type lacking either is logged
        // and left out, and the others still load.
        if (record == nullptr || balance == nullptr) {
            if (_log != nullptr) _log->LogError("[BoosterManager] No settings for booster " + core::EnumToString(type));
            continue;
        }
        _boosters.emplace_back(type, std::make_unique<Booster>(_bus, *this, _saveManager, *record, *balance, _analytics));
    }

    // Time that passed while the app was closed; a clock that went back gives none.
    const double now = Now();
    bool touched = false;
    for (const auto& entry : _boosters) {
        BoosterPlayerSettings& booster = entry.second->Settings();
        if (booster.InfinityTime <= 0) continue;
        if (booster.LastInfinityTime > now) booster.LastInfinityTime = now;
        const double passed = now - booster.LastInfinityTime;
        // With 900 seconds left, a stamp of 1000 and a clock of 1300, 300 have passed and 600
        // remain. At 2000 the 1000 passed seconds exceed the 900, so the result is 0 and not
        // negative.
        booster.InfinityTime = passed >= booster.InfinityTime ? 0.0f : static_cast<float>(booster.InfinityTime - passed);
        // The stamp moves together with the remaining time; otherwise the next load would take the
        // same span off again.
        booster.LastInfinityTime = now;
        touched = true;
    }
    // During Initialize this call returns at once. The profile then keeps the old time with its
    // old stamp, a pair that still gives the right remainder at the next load.
    if (touched) SaveCurrentState();
}

void BoosterManager::SaveCurrentState() {
    if (!_initialized || _saveManager == nullptr) return;
    save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    if (profile == nullptr) return;
    const double now = Now();
    std::vector<BoosterPlayerSettings> stock;
    stock.reserve(_boosters.size());
    for (const auto& entry : _boosters) {
        // Each record gets the same stamp, as the remaining time is correct at this moment and the
        // next load counts the time away from here.
        entry.second->Settings().LastInfinityTime = now;
        stock.push_back(entry.second->Settings());
    }
    profile->SetBoostersSettings<BoosterPlayerSettings>(stock);
}

// With a current level of 4 the coming level is 5: a booster with UnlockLevel 5 is applied, one
// with 6 is not. Promo types skip both the unlock test and Apply.
void BoosterManager::ApplyBoosters() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int level = (profile != nullptr ? profile->GetCurrentLevel() : 0) + 1;
    for (const auto& entry : _boosters) {
        if (_promo.CheckPromoBooster(entry.first, level)) continue;
        if (entry.second->BalanceSettings().UnlockLevel > level) continue;
        entry.second->Apply();
    }
    // This walks the promo list and not _boosters, so a promo type without a loaded object is
    // announced as well.
    for (const core::BoosterType type : _promo.GetPromoBoosters(level)) _bus.TryFire(BoosterPromoAppliedSignal{type});
}

void BoosterManager::Deselect() {
    for (const auto& entry : _boosters) entry.second->Selected(false);
}

bool BoosterManager::IsActive(core::BoosterType type) const {
    return std::find(_activeTypes.begin(), _activeTypes.end(), type) != _activeTypes.end();
}

// The manager keeps ownership. The result is null for a type that isn't loaded, and each caller
// here checks for that.
IBooster* BoosterManager::GetBooster(core::BoosterType type) const {
    for (const auto& entry : _boosters) {
        if (entry.first == type) return entry.second.get();
    }
    return nullptr;
}

std::vector<IBooster*> BoosterManager::GetBonuses() const {
    std::vector<IBooster*> boosters;
    for (const auto& entry : _boosters) {
        // A negative UnlockLevel keeps a booster out of this list, and so out of GetRandomBooster
        // as well.
        if (entry.second->BalanceSettings().UnlockLevel >= 0) boosters.push_back(entry.second.get());
    }
    return boosters;
}

std::vector<IBooster*> BoosterManager::GetActiveBoosters() const {
    std::vector<IBooster*> boosters;
    for (const auto& entry : _boosters) {
        if (IsActive(entry.first)) boosters.push_back(entry.second.get());
    }
    return boosters;
}

int BoosterManager::GetBoosterCount(core::BoosterType type) const {
    const IBooster* booster = GetBooster(type);
    return booster != nullptr && IsActive(type) ? booster->Settings().CountBooster : 0;
}

int BoosterManager::GetCountBoosters() const {
    int sum = 0;
    for (const auto& entry : _boosters) {
        // The running total has the same cap as a single stock: 600000 and 600000 give 999999.
        if (IsActive(entry.first)) sum = AddToStock(sum, entry.second->Settings().CountBooster);
    }
    return sum;
}

core::BoosterType BoosterManager::GetRandomBooster(int level) const {
    std::vector<IBooster*> unlocked;
    for (IBooster* booster : GetBonuses()) {
        // The comparison is strict, unlike in ApplyBoosters: for level 5 a booster with
        // UnlockLevel 4 can be drawn, one with 5 can't.
        if (booster->BalanceSettings().UnlockLevel < level) unlocked.push_back(booster);
    }
    // Leaving here keeps the draw from running on an empty range; callers have to expect None.
    if (unlocked.empty()) return core::BoosterType::None;
    const int index = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(unlocked.size()));
    return unlocked[static_cast<std::size_t>(index)]->Type();
}

void BoosterManager::IncreaseBoosterCount(core::BoosterType type, int count) {
    IBooster* booster = GetBooster(type);
    if (booster == nullptr) {
        LogNotFound("increase", type, count);
        return;
    }
    booster->Settings().CountBooster = AddToStock(booster->Settings().CountBooster, count);
    // Saved before the signals, so a listener that reads the profile already finds the new count.
    SaveCurrentState();
    _bus.TryFire(BoosterCountChangedSignal{});
    _bus.TryFire(BoosterAcquireSignal{type});
}

void BoosterManager::SetBoosterCount(core::BoosterType type, int count) {
    // Limited before the lookup, so the error for an unknown type also reports the limited value.
    count = std::clamp(count, 0, kBoosterStockLimit);
    IBooster* booster = GetBooster(type);
    if (booster == nullptr) {
        LogNotFound("set", type, count);
        return;
    }
    const int before = booster->Settings().CountBooster;
    booster->Settings().CountBooster = count;
    SaveCurrentState();
    _bus.TryFire(BoosterCountChangedSignal{});
    // Only a fall is spending.
    if (count < before) _bus.TryFire(BoosterSpentSignal{type});
}

void BoosterManager::DecreaseBoosterCount(core::BoosterType type, int count) {
    IBooster* booster = GetBooster(type);
    if (booster == nullptr) {
        LogNotFound("decrease", type, count);
        return;
    }
    // With nothing in stock there is nothing to spend, so no save and no signal follow.
    if (booster->Settings().CountBooster < 1) return;
    // Taking 5 from a stock of 2 leaves 0. The inner max stops a negative count from raising the
    // stock.
    booster->Settings().CountBooster = std::max(0, booster->Settings().CountBooster - std::max(0, count));
    SaveCurrentState();
    _bus.TryFire(BoosterCountChangedSignal{});
    _bus.TryFire(BoosterSpentSignal{type});
}

// Adds to the time left, with the hours turned into seconds: 0.5 gives 1800. Negative hours
// shorten it, down to 0 at most. An unknown type is ignored without a log entry, unlike in the
// count methods.
void BoosterManager::IncreaseBoosterInfinityTime(core::BoosterType type, float hours) {
    IBooster* booster = GetBooster(type);
    if (booster == nullptr) return;
    booster->Settings().InfinityTime = std::max(0.0f, booster->Settings().InfinityTime + hours * 3600.0f);
    booster->Settings().LastInfinityTime = Now();
    SaveCurrentState();
    _bus.TryFire(BoosterInfTimeChangedSignal{});
    _bus.TryFire(BoosterAcquireSignal{type});
}

// Replaces the time left instead of adding to it, and takes seconds where
// IncreaseBoosterInfinityTime takes hours.
void BoosterManager::SetBoosterInfinityTime(core::BoosterType type, float seconds) {
    IBooster* booster = GetBooster(type);
    if (booster == nullptr) return;
    booster->Settings().InfinityTime = std::max(0.0f, seconds);
    booster->Settings().LastInfinityTime = Now();
    SaveCurrentState();
    _bus.TryFire(BoosterInfTimeChangedSignal{});
    _bus.TryFire(BoosterAcquireSignal{type});
}

// Uses the first icon of the list. An unknown booster, an empty list and an empty first name all
// end in an error entry and an empty string.
std::string BoosterManager::GetBriefingIcon(core::BoosterType type) const {
    const IBooster* booster = GetBooster(type);
    if (booster == nullptr || booster->BalanceSettings().BriefingIcons.empty() ||
        booster->BalanceSettings().BriefingIcons.front().empty()) {
        if (_log != nullptr) _log->LogError("[BoosterManager] Can't find briefing icon for booster " + core::EnumToString(type));
        return {};
    }
    return booster->BalanceSettings().BriefingIcons.front();
}

std::string BoosterManager::GetMarketIcon(core::BoosterType type) const {
    std::string icon;
    CopyMarketIcon(type, icon);
    return icon;
}

void BoosterManager::CopyMarketIcon(core::BoosterType type, std::string& icon) const {
    const IBooster* booster = GetBooster(type);
    if (booster == nullptr || booster->BalanceSettings().MarketIcons.empty() ||
        booster->BalanceSettings().MarketIcons.front().empty()) {
        if (_log != nullptr) _log->LogError("[BoosterManager] Can't find market icon for booster " + core::EnumToString(type));
        // Cleared so that a string the caller uses again doesn't keep the icon of an earlier
        // booster.
        icon.clear();
        return;
    }
    icon = booster->BalanceSettings().MarketIcons.front();
}

// The verb completes the sentence, as in "Attempt to set booster". The loaded types follow one
// entry each, which shows whether the list was empty or just lacked this type.
void BoosterManager::LogNotFound(const char* verb, core::BoosterType type, int count) const {
    if (_log == nullptr) return;
    _log->LogError(std::string("[BoosterManager] Attempt to ") + verb + " booster " + core::EnumToString(type) + " = " +
                   std::to_string(count) + ", " + "but booster not found at dictionary.\ndictionary:");
    for (const auto& entry : _boosters) _log->LogError("[BoosterManager] type: " + core::EnumToString(entry.first));
}

}  // namespace meta
