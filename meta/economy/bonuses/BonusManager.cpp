/*
 * Holds the live bonus objects and links them with the saved profile and the level group's table.
 * LoadLastState picks the group's row and the stock, writes the stock back and builds a new object
 * for each active type; the lookups, the icons and the two count changes then work on those
 * objects. SaveCurrentState does nothing until Initialize has finished. Each reload replaces the
 * objects, so an IBonus pointer is good only until the next one, and a countdown in progress is
 * not carried over.
 */
#include "meta/economy/bonuses/BonusManager.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/BonusSettingsJson.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/bonuses/BonusFactory.h"
#include "meta/economy/bonuses/BonusStock.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/SaveSignals.h"

#include <string>

namespace meta {

namespace {
const std::vector<core::BonusType> kDefaultActiveTypes{core::BonusType::Acceleration};
// It has static storage because LoadLastState keeps a reference to it when no row fits.
const BonusGroupSettings kNoGroup{};

template <class T, class F>
void SubscribeIfDeclared(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens,
                         F&& listener) {
    // An undeclared signal is skipped, so the manager also runs in a context that declares only
    // some of them.
    if (bus.IsDeclared<T>()) tokens.push_back(bus.Subscribe<T>(std::forward<F>(listener)));
}
}  // namespace

BonusManager::BonusManager(platform::signals::SignalBus& bus, const BonusGroupTable& table, BonusFactory& factory,
                           save::ISaveManager* saveManager, core::LogSystem* log)
    : _bus(bus), _table(table), _factory(factory), _saveManager(saveManager), _log(log) {}

BonusManager::~BonusManager() = default;

void BonusManager::Initialize() {
    LoadLastState();
    SubscribeIfDeclared<app::GameStateChangedSignalPtr>(_bus, _subscriptions, [this](const app::GameStateChangedSignalPtr& s) {
        if (s == nullptr) return;
        const save::GameState state = s->NewGameState;
        if (state != save::GameState::Menu && state != save::GameState::GameOver && state != save::GameState::Victory) {
            return;
        }
        // Every type is cancelled, loaded or not; a bonus that is already idle ignores it.
        for (const core::BonusType type : core::EnumValues<core::BonusType>()) _bus.TryFire(CancelBonusSignal{type});
    });
    SubscribeIfDeclared<app::ApplicationPauseSignal>(_bus, _subscriptions, [this](const app::ApplicationPauseSignal& s) {
        // A paused app may be closed by the system without a call to Dispose, so the counts are
        // stored now.
        if (s.Flag) SaveCurrentState();
    });
    SubscribeIfDeclared<online::LevelGroupChangedSignal>(_bus, _subscriptions,
                                                         [this](const online::LevelGroupChangedSignal&) {
                                                             _bonuses.clear();
                                                             LoadLastState();
                                                         });
    SubscribeIfDeclared<save::SaveReloadSignal>(_bus, _subscriptions, [this](const save::SaveReloadSignal&) { LoadLastState(); });
    SubscribeIfDeclared<online::ABTestSettingsChangedSignal>(
        _bus, _subscriptions, [this](const online::ABTestSettingsChangedSignal&) { LoadLastState(); });
    _initialized = true;
}

void BonusManager::Tick() {
    const float deltaTime = platform::engine::Time::deltaTime();
    // A tick can fire StopBonusSignal in the middle of this loop, so its listeners must not
    // rebuild _bonuses.
    for (const auto& entry : _bonuses) entry.second->Tick(deltaTime);
}

void BonusManager::Dispose() {
    // The save has to come first, since it does nothing once _initialized is false.
    SaveCurrentState();
    _subscriptions.clear();
    _initialized = false;
}

void BonusManager::Reset() {
    LoadLastState();
    // LoadLastState does not announce the counts itself, so listeners learn here that they may
    // differ.
    _bus.TryFire(BonusCountChangedSignal{});
}

void BonusManager::LoadLastState() {
    _activeTypes = kDefaultActiveTypes;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const core::GameLevelGroup group = profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    // A group with no row of its own uses the row of group A; only when that is missing too is the
    // error logged.
    auto row = _table.Groups.find(group);
    if (row == _table.Groups.end()) row = _table.Groups.find(core::GameLevelGroup::A);
    if (row == _table.Groups.end() && _log != nullptr) {
        _log->LogError("[BonusManager] No bonus settings for level group " + core::EnumToString(group));
    }
    const BonusGroupSettings& settings = row != _table.Groups.end() ? row->second : kNoGroup;

    std::optional<std::vector<BonusPlayerSettings>> saved;
    if (profile != nullptr) saved = profile->GetBonusesSettings<BonusPlayerSettings>();
    // A saved list wins even when it is empty; the group's starting stock is used only when the
    // profile has no list or there is no profile.
    std::vector<BonusPlayerSettings> stock =
        saved.has_value() ? CleanSavedBonusStock(std::move(*saved)) : settings.BonusPlayerSettings;
    if (profile != nullptr) profile->SetBonusesSettings<BonusPlayerSettings>(stock);

    // The old objects must go before new ones come: two of the same type would both hear a start,
    // and each would take a unit.
    _bonuses.clear();
    for (const core::BonusType type : _activeTypes) {
        const std::optional<BonusPlayerSettings> record = PickBonusRecord(type, stock, settings.BonusPlayerSettings);
        const BonusBalanceSettings* balance = nullptr;
        for (const BonusBalanceSettings& candidate : settings.BonusBalanceSettings) {
            if (candidate.Type == type) {
                balance = &candidate;
                break;
            }
        }
        // A type without a player record or a balance row is left out, and GetBonus then returns
        // null for it.
        if (!record.has_value() || balance == nullptr) {
            if (_log != nullptr) _log->LogError("[BonusManager] No settings for bonus " + core::EnumToString(type));
            continue;
        }
        _bonuses.emplace_back(type, _factory.Create(type, *record, *balance, *this));
    }
}

void BonusManager::SaveCurrentState() {
    // Without the _initialized test, a save before the first load could write an empty list over
    // the profile's stock.
    if (!_initialized || _saveManager == nullptr) return;
    save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    if (profile == nullptr) return;
    std::vector<BonusPlayerSettings> stock;
    stock.reserve(_bonuses.size());
    for (const auto& entry : _bonuses) stock.push_back(entry.second->Settings());
    profile->SetBonusesSettings<BonusPlayerSettings>(stock);
}

IBonus* BonusManager::GetBonus(core::BonusType type) const {
    for (const auto& entry : _bonuses) {
        if (entry.first == type) return entry.second.get();
    }
    return nullptr;
}

std::vector<IBonus*> BonusManager::GetBonuses() const {
    std::vector<IBonus*> bonuses;
    GetBonuses(bonuses);
    return bonuses;
}

void BonusManager::GetBonuses(std::vector<IBonus*>& bonuses) const {
    bonuses.clear();
    for (const auto& entry : _bonuses) {
        // A negative UnlockLevel hides a bonus from this list, though GetBonus still finds it and
        // GetCountBonuses still counts it.
        if (entry.second->BalanceSettings().UnlockLevel >= 0) bonuses.push_back(entry.second.get());
    }
}

int BonusManager::GetCountBonuses() const {
    int sum = 0;
    for (const auto& entry : _bonuses) sum = AddToBonusStock(sum, entry.second->Settings().CountBonus);
    return sum;
}

std::string BonusManager::GetBriefingIcon(core::BonusType type) const {
    const IBonus* bonus = GetBonus(type);
    if (bonus == nullptr || bonus->BalanceSettings().BriefingIcons.empty() ||
        bonus->BalanceSettings().BriefingIcons.front().empty()) {
        if (_log != nullptr) _log->LogError("[BonusManager] Can't find briefing icon for bonus " + core::EnumToString(type));
        return {};
    }
    return bonus->BalanceSettings().BriefingIcons.front();
}

std::string BonusManager::GetMarketIcon(core::BonusType type) const {
    std::string icon;
    CopyMarketIcon(type, icon);
    return icon;
}

void BonusManager::CopyMarketIcon(core::BonusType type, std::string& icon) const {
    const IBonus* bonus = GetBonus(type);
    if (bonus == nullptr || bonus->BalanceSettings().MarketIcons.empty() ||
        bonus->BalanceSettings().MarketIcons.front().empty()) {
        if (_log != nullptr) _log->LogError("[BonusManager] Can't find market icon for bonus " + core::EnumToString(type));
        // Cleared so that a reused string does not keep the icon of an earlier bonus.
        icon.clear();
        return;
    }
    icon = bonus->BalanceSettings().MarketIcons.front();
}

void BonusManager::IncreaseBonusCount(core::BonusType type, int count) {
    IBonus* bonus = GetBonus(type);
    if (bonus == nullptr) {
        LogNotFound("increase", type, count);
        return;
    }
    bonus->Settings().CountBonus = AddToBonusStock(bonus->Settings().CountBonus, count);
    // Saved before the signals go out, so a listener that reads the profile finds the new count
    // there.
    SaveCurrentState();
    _bus.TryFire(BonusCountChangedSignal{});
    _bus.TryFire(BonusAcquireSignal{type});
}

void BonusManager::DecreaseBonusCount(core::BonusType type, int count) {
    IBonus* bonus = GetBonus(type);
    if (bonus == nullptr) {
        LogNotFound("decrease", type, count);
        return;
    }
    // With an empty stock nothing is saved or signalled. Otherwise the count is clamped: 2 less 5
    // gives 0, and a count of -3 takes max(0, -3) = 0, so 2 stays 2.
    if (bonus->Settings().CountBonus < 1) return;
    // Never below 0, and a negative count takes nothing.
    bonus->Settings().CountBonus = std::max(0, bonus->Settings().CountBonus - std::max(0, count));
    SaveCurrentState();
    _bus.TryFire(BonusCountChangedSignal{});
    _bus.TryFire(BonusSpentSignal{type});
}

// After the failed request it logs one line for each loaded type, which shows what could have been
// changed.
void BonusManager::LogNotFound(const char* verb, core::BonusType type, int count) const {
    if (_log == nullptr) return;
    _log->LogError(std::string("[BonusManager] Attempt to ") + verb + " booster " + core::EnumToString(type) + " = " +
                   std::to_string(count) + ", " + "but booster not found at dictionary.\ndictionary:");
    for (const auto& entry : _bonuses) _log->LogError("[BonusManager] type: " + core::EnumToString(entry.first));
}

}  // namespace meta
