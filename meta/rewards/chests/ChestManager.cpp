/*
 * Turns designer or remote chest sets into finished lists of items and passes booster and bonus
 * lines on to their managers. Most requests pick a container by number, level, day or event, draw
 * one item per set until the draw is valid, resolve placeholders, replace unusable lines with
 * coins and fill an empty result. Cycle sets, resources rewards and consolation gifts leave that
 * path in places, as their lists can be taken whole. Validity depends on the active profile's
 * level and game access, so the same request can give other items once the profile changes.
 */
#include "meta/rewards/chests/ChestManager.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/chests/ChestAnalyticItems.h"
#include "meta/rewards/chests/ChestGrants.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <array>

namespace meta {
namespace {

using core::ChestSetItemType;

// The kinds a RandomBooster placeholder can turn into, infinite ones included. GetRandomBooster
// takes its range from the array's size, so a kind added here joins the draw without any other
// change.
constexpr std::array kChestBoosterKinds = {
    ChestSetItemType::AccelerationBooster,           ChestSetItemType::ProductionVanBooster,
    ChestSetItemType::FireworksStrikeBooster,        ChestSetItemType::SuperWorkerBooster,
    ChestSetItemType::AccelerationBoosterInfinity,   ChestSetItemType::ProductionVanBoosterInfinity,
    ChestSetItemType::SuperWorkerBoosterInfinity,    ChestSetItemType::QuickResourcesBooster,
    ChestSetItemType::QuickResourcesBoosterInfinity, ChestSetItemType::FireworksStrikeBoosterInfinity};
constexpr std::array kChestBonusKinds = {ChestSetItemType::FireworksStrikeBonus, ChestSetItemType::QuickResourcesBonus,
                                         ChestSetItemType::AccelerationBonus, ChestSetItemType::SuperWorkerBonus};

// Shared by the repair, filler and consolation lines, which differ only in the number of coins.
ChestSetItem ChestCoins(int count) { return ChestSetItem{ChestSetItemType::Coin, count, 100}; }

// A selector read from the profile: a damaged negative number counts as 0.
int ChestNumber(int number) { return number < 0 ? 0 : number; }

}  // namespace

// Pointer arguments may be null, and the methods below test them before use; the save manager, the
// economic system and the signal bus are references and must outlive the manager.
ChestManager::ChestManager(IBonusManager* bonusManager, IBoosterManager* boosterManager, save::ISaveManager& saveManager,
                           online::IRemoteChestSets* remoteSettingsManager,
                           level::LevelCompletedManager* levelCompletedManager, online::IABTestManager* abTestManager,
                           IAdChestSettings* adSystem, IEconomicSystem& economicSystem,
                           devtools::ICheatSystem* cheatSystem, platform::signals::SignalBus& signalBus,
                           CrossPromoButtonManager* crossPromoButtonManager, IChestRandomFactory* randomFactory)
    : _bonusManager(bonusManager),
      _boosterManager(boosterManager),
      _saveManager(saveManager),
      _remoteSettingsManager(remoteSettingsManager),
      _levelCompletedManager(levelCompletedManager),
      _abTestManager(abTestManager),
      _adSystem(adSystem),
      _economicSystem(economicSystem),
      _cheatSystem(cheatSystem),
      _signalBus(signalBus),
      _crossPromoButtonManager(crossPromoButtonManager),
      _randomFactory(randomFactory) {
    // Guarantees a factory for NewRandom, which uses the pointer unchecked. The fallback is owned
    // by _ownRandomFactory, while an injected factory stays the property of whoever passed it in.
    if (_randomFactory == nullptr) {
        _ownRandomFactory = std::make_unique<UnpredictableChestRandomFactory>();
        _randomFactory = _ownRandomFactory.get();
    }
    RegisterCheats();
}

// Defined here rather than in the header because the unique_ptr to the factory needs the complete
// IChestRandomFactory type to delete it. Dispose has to come first, since the registered cheat
// actions hold this manager's address.
ChestManager::~ChestManager() = default;

// The flag makes a second call do nothing, and a manager that had no cheat system has nothing to
// remove.
void ChestManager::Dispose() {
    if (_cheatSystem == nullptr || !_cheatsRegistered) return;
    _cheatsRegistered = false;
    _cheatSystem->UnregisterCheat(kWinChestIncreaseSerialNumberCheat);
    _cheatSystem->UnregisterCheat(kWinChestSetItemsCountCheat);
}

void ChestManager::RegisterCheats() {
    if (_cheatSystem == nullptr) return;
    devtools::Cheat serial;
    serial.Id = kWinChestIncreaseSerialNumberCheat;
    serial.LocalKitId = "ui.windows.dev_menu.cheat.win_star_chest.increase_serial_number";
    // The profile is looked up when the cheat runs, not when it is registered, so the action works
    // on whichever profile is active then and does nothing without one.
    serial.Actions.emplace_back([this](const std::any&) {
        if (save::ISaveStorage* profile = Profile()) {
            profile->IncreaseWinStarChestSerialNumber();
            _saveManager.Save(false);
        }
    });
    _cheatSystem->RegisterCheat(std::move(serial));

    devtools::Cheat count;
    count.Id = kWinChestSetItemsCountCheat;
    count.LocalKitId = "ui.windows.dev_menu.cheat.win_star_chest.set_items_count";
    count.Switchable = true;
    // These must stay plain ints: the action reads its argument with any_cast<int>, which accepts
    // that exact type only.
    for (const int value : {1, 5, 29}) count.Arguments.emplace_back(value);
    count.Actions.emplace_back([this](const std::any& value) {
        save::ISaveStorage* profile = Profile();
        // The pointer form of any_cast gives nullptr on an empty or differently typed argument
        // instead of throwing, so such a call ends on the next line.
        const int* added = std::any_cast<int>(&value);
        if (profile == nullptr || added == nullptr) return;
        // The argument is added to the stored count, not put in its place: with 7 items, the
        // argument 5 gives 12.
        profile->SetWinStarChestItemsCount(profile->GetWinStarChestItemsCount() + *added);
        _saveManager.Save(false);
        // After the change, so listeners read the new count.
        _signalBus.TryFire(StarChestCountChangedSignal{});
    });
    _cheatSystem->RegisterCheat(std::move(count));
    _cheatsRegistered = true;
}

const ChestSetSettings& ChestManager::Settings() const { return _economicSystem.CurrentEconomy().ChestSetSettings; }

save::ISaveStorage* ChestManager::Profile() const { return _saveManager.GetActiveStorage(); }

// Without an active profile the level counts as 0, so IsValid then rejects any booster or bonus
// whose UnlockLevel is above 0.
int ChestManager::CurrentLevel() const {
    const save::ISaveStorage* profile = Profile();
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

// Each call makes a separate generator; a request keeps the one it gets for all its redraws, so
// they continue one sequence instead of starting again.
std::unique_ptr<platform::random::IRandomSource> ChestManager::NewRandom() const { return _randomFactory->Create(); }

// ---- validity ----

bool ChestManager::IsValid(const ChestSetItem& item) const {
    // Output arguments of the EnumExtensions lookups below; their values mean something only after
    // a lookup has returned true.
    core::BoosterType booster{};
    core::BonusType bonus{};
    switch (item.ItemType) {
        case ChestSetItemType::Coin:
        case ChestSetItemType::Medal: return true;
        // Life items are of use only where the profile plays with energy, so under any other
        // access type, or without a profile, they are invalid and Repair turns them into coins.
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity: {
            const save::ISaveStorage* profile = Profile();
            return profile != nullptr && profile->GetCurrentGameAccess() == save::EGameAccessType::Energy;
        }
        default: break;
    }
    // An infinite booster resolves to its ordinary booster type, so both share one unlock level. A
    // booster the manager doesn't know, or a missing manager, makes the item invalid.
    if (core::EnumExtensions::GetBoosterType(item.ItemType, booster) ||
        core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
        const IBooster* found = _boosterManager != nullptr ? _boosterManager->GetBooster(booster) : nullptr;
        return found != nullptr && CurrentLevel() >= found->BalanceSettings().UnlockLevel;
    }
    if (core::EnumExtensions::GetBonusType(item.ItemType, bonus)) {
        const IBonus* found = _bonusManager != nullptr ? _bonusManager->GetBonus(bonus) : nullptr;
        return found != nullptr && CurrentLevel() >= found->BalanceSettings().UnlockLevel;
    }
    // Reached by kinds that are neither coins, medals, lives, boosters nor bonuses. Unresolved
    // placeholders end here, which is why Finish resolves them before it repairs.
    return false;
}

// A list is valid when each item is valid by itself and no kind occurs twice; two Coin lines fail
// even with different counts. An empty list passes, so it causes no redraw and is left for Fill.
bool ChestManager::ValidateItems(const std::vector<ChestSetItem>& items) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!IsValid(items[i])) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (items[j].ItemType == items[i].ItemType) return false;
        }
    }
    return true;
}

// ---- placeholders ----

ChestSetItem ChestManager::GetRandomBooster(const ChestSetItem& item) const {
    // Only the kind changes and the count stays. GrantChestItems reads that count as pieces for an
    // ordinary booster but as minutes for an infinite one: 30 gives 30 boosters or half an hour.
    ChestSetItem copy = item.Clone();
    auto& random = platform::random::GlobalRandom::Get();
    copy.ItemType = kChestBoosterKinds[static_cast<std::size_t>(random.Next(static_cast<int>(kChestBoosterKinds.size())))];
    return copy;
}

ChestSetItem ChestManager::GetRandomBonus(const ChestSetItem& item) const {
    ChestSetItem copy = item.Clone();
    auto& random = platform::random::GlobalRandom::Get();
    copy.ItemType = kChestBonusKinds[static_cast<std::size_t>(random.Next(static_cast<int>(kChestBonusKinds.size())))];
    return copy;
}

// Works on clones, so the designer's lists keep their placeholders and the next request resolves
// them anew. The result has as many lines as the input, in the same order.
std::vector<ChestSetItem> ChestManager::GetChestItemsCopy(const std::vector<ChestSetItem>& items) const {
    std::vector<ChestSetItem> copies;
    copies.reserve(items.size());
    for (const ChestSetItem& item : items) {
        ChestSetItem copy = item.Clone();
        // Has to run before the two checks below: it narrows the mixed placeholder to a booster or
        // bonus placeholder, and those checks then replace that with a concrete kind.
        if (copy.ItemType == ChestSetItemType::RandomBoosterOrBonus) {
            copy.ItemType = platform::random::GlobalRandom::Get().Next(2) == 1 ? ChestSetItemType::RandomBonus
                                                                             : ChestSetItemType::RandomBooster;
        }
        if (copy.ItemType == ChestSetItemType::RandomBooster) copy = GetRandomBooster(copy);
        if (copy.ItemType == ChestSetItemType::RandomBonus) copy = GetRandomBonus(copy);
        copies.push_back(copy);
    }
    return copies;
}

// ---- the pipeline ----

std::vector<ChestSetItem> ChestManager::Draw(const std::vector<ChestSet>& sets,
                                             platform::random::IRandomSource& random) const {
    std::vector<ChestSetItem> drawn;
    drawn.reserve(sets.size());
    for (const ChestSet& set : sets) {
        // A set that yields no item is skipped, so the draw can be shorter than the list of sets,
        // or empty.
        if (const ChestSetItem* item = set.GetRandomItem(random)) drawn.push_back(*item);
    }
    return drawn;
}

// Makes one draw and at most kRedraws more, 101 in all. Each redraw replaces the whole list,
// because a repeated kind can't be blamed on a single set. The last draw is returned even if still
// invalid, so callers follow with Repair.
std::vector<ChestSetItem> ChestManager::DrawValid(const std::vector<ChestSet>& sets,
                                                  platform::random::IRandomSource& random) const {
    std::vector<ChestSetItem> drawn = Draw(sets, random);
    for (int redraw = 0; redraw < kRedraws && !ValidateItems(drawn); ++redraw) drawn = Draw(sets, random);
    return drawn;
}

// Looks at each line alone and keeps the list's length. Repeated kinds therefore stay, and two
// unusable lines become two lines of 15 coins rather than one of 30.
void ChestManager::Repair(std::vector<ChestSetItem>& items) const {
    for (ChestSetItem& item : items) {
        if (!IsValid(item)) item = ChestCoins(kRepairCoins);
    }
}

// Acts on an empty list only; a short list isn't topped up to count.
void ChestManager::Fill(std::vector<ChestSetItem>& items, int count) {
    if (!items.empty()) return;
    for (int i = 0; i < count; ++i) items.push_back(ChestCoins(kFillerCoins));
}

// The order matters. Resolving comes first, since Repair would turn placeholders into coins, and
// Repair must see the resolved kinds, since a random booster may still be locked at this level.
// Fill can come last because Repair removes nothing.
std::vector<ChestSetItem> ChestManager::Finish(const std::vector<ChestSetItem>& drawn) const {
    std::vector<ChestSetItem> items = GetChestItemsCopy(drawn);
    Repair(items);
    Fill(items);
    return items;
}

// ---- chest kinds ----

std::vector<ChestSetItem> ChestManager::GetAdChest(int number) {
    const bool remote = _remoteSettingsManager != nullptr && _remoteSettingsManager->IsAdChestSetsAviable();
    const auto& containers = remote ? _remoteSettingsManager->GetAdChestSets() : Settings().AdChestSets;
    // Without containers the result is empty, with no filler, as Finish is not reached.
    if (containers.empty()) return {};
    // Numbers past the end start again from the first container: with 3 containers, number 7 gives
    // index 1. The modulo relies on the check for an empty list above.
    const auto& container = containers[static_cast<std::size_t>(ChestNumber(number)) % containers.size()];
    auto random = NewRandom();
    return Finish(DrawValid(container.Items, *random));
}

std::vector<ChestSetItem> ChestManager::GetStarChest(int number) {
    const ChestSetSettings& settings = Settings();
    const auto& containers = settings.StarChestSets;
    if (containers.empty()) return {};
    const auto index = static_cast<std::size_t>(ChestNumber(number));
    const auto& cycle = settings.StarChestCycleSets;
    // Numbers within the containers are drawn set by set. Past them the cycle takes over, or, when
    // there is no cycle, the last container repeats.
    if (index < containers.size() || cycle.empty()) {
        auto random = NewRandom();
        return Finish(DrawValid(containers[std::min(index, containers.size() - 1)].Items, *random));
    }
    // Cycle chests are fixed lists, so nothing is drawn or redrawn. With 4 containers and 3 cycle
    // sets, number 5 gives (5 - 4) % 3 = 1 and number 7 returns to 0.
    return Finish(cycle[(index - containers.size()) % cycle.size()].ChestItems);
}

std::vector<ChestSetItem> ChestManager::GetSuperAdChest(int number) {
    const bool remote = _remoteSettingsManager != nullptr && _remoteSettingsManager->IsSuperAdChestSetsAviable();
    const auto& containers = remote ? _remoteSettingsManager->GetSuperAdChestSets() : Settings().SuperAdChestSets;
    if (containers.empty()) return {};
    // Unlike the ad chest, high numbers stay on the last container instead of wrapping: with 3
    // containers, number 7 gives index 2.
    const auto index = std::min(static_cast<std::size_t>(ChestNumber(number)), containers.size() - 1);
    auto random = NewRandom();
    // No copy and resolve: a placeholder line becomes the repair item.
    std::vector<ChestSetItem> items = DrawValid(containers[index].Items, *random);
    Repair(items);
    Fill(items);
    return items;
}

LevelChestSet ChestManager::GetLevelChest(int level) {
    const ChestSetSettings& settings = Settings();
    const bool remote = _remoteSettingsManager != nullptr && _remoteSettingsManager->IsLevelChestSetsAviable();
    const auto& containers = remote ? _remoteSettingsManager->GetLevelChestSets() : settings.LevelChestSets;
    LevelChestSet result;
    // ChestSetItems is optional, so it gets an empty list here; a caller then finds a value even
    // when there are no containers.
    result.ChestSetItems.emplace();
    if (containers.empty()) return result;
    const auto& overrides = settings.LevelChestOverridedLevels;
    const auto found = std::find(overrides.begin(), overrides.end(), level);
    std::vector<ChestSetItem> drawn;
    if (found != overrides.end()) {
        // An overridden level uses the container at its own position in the override list: with
        // overrides 3, 7 and 12, level 7 takes container 1. The order of both lists therefore
        // matters, also when the containers are remote.
        const auto position = static_cast<std::size_t>(found - overrides.begin());
        if (position >= containers.size()) {
            core::LogSystem::Error("[ChestManager] No level chest container for overridden level " +
                                   std::to_string(level) + ", a filler chest given");
        } else {
            auto random = NewRandom();
            drawn = DrawValid(containers[position].Items, *random);
            result.ChestIconType = containers[position].ChestIconType;
        }
    } else {
        // The regular cycle is counted from the highest overridden level, which need not be the
        // last in the list, or from 0 without overrides.
        const int highest = overrides.empty() ? 0 : *std::max_element(overrides.begin(), overrides.end());
        const int every = settings.LevelCompleteCount;
        const auto& cycle = settings.LevelChestCycleSets;
        // Keeps the division by every and the modulo by the cycle's size below from meeting a
        // zero.
        if (every < 1 || cycle.empty()) {
            core::LogSystem::Error("[ChestManager] No level chest cycle for level " + std::to_string(level) +
                                   " (LevelCompleteCount " + std::to_string(every) + ", " +
                                   std::to_string(cycle.size()) + " cycle sets), a filler chest given");
        } else {
            // With highest 20, every 5 and 3 cycle sets, level 25 gives step 0, level 30 step 1
            // and level 40 step 3, which wraps to index 0. Level 22 gives -1, which must be caught
            // before the cast, as a negative number would become a huge index.
            const int step = (level - highest) / every - 1;
            const auto index = step < 0 ? 0 : static_cast<std::size_t>(step) % cycle.size();
            drawn = cycle[index].ChestItems;
            result.ChestIconType = cycle[index].ChestIconType;
        }
    }
    // After either error above drawn is still empty, so Finish gives one line of 30 coins, and the
    // icon type keeps its default.
    result.ChestSetItems = Finish(drawn);
    return result;
}

std::vector<ChestSetItem> ChestManager::GetDailyReward(core::EDay day) {
    // Both the availability flag and the pointer are checked, because the next statement
    // dereferences the pointer. If either fails, the economy's reward for the day is used.
    const bool remote = _remoteSettingsManager != nullptr && _remoteSettingsManager->IsRewardForDayAviable(day) &&
                        _remoteSettingsManager->GetRewardForDaySets(day) != nullptr;
    const auto& sets = remote ? *_remoteSettingsManager->GetRewardForDaySets(day) : Settings().GetRewardForDay(day);
    auto random = NewRandom();
    return Finish(DrawValid(sets, *random));
}

std::vector<ChestSetItem> ChestManager::GetChallengeChest() {
    const auto& containers = Settings().ChallengeGiftSets;
    if (containers.empty()) return {};
    auto random = NewRandom();
    // The container is picked at random, not by a number, with the same generator that then draws
    // its items.
    const auto& container = containers[static_cast<std::size_t>(random->Next(static_cast<int>(containers.size())))];
    return Finish(DrawValid(container.Items, *random));
}

// Returns a copy the caller owns, so a custom reward built on the spot and a container from the
// settings are handled alike.
std::unique_ptr<EventChestSetContainer> ChestManager::EventContainer(const IEvent& event) const {
    bool infinityBooster = false;
    if (_abTestManager != nullptr) {
        if (auto test = _abTestManager->GetRunningTest("InfinityBooster")) infinityBooster = test->IsEnabled();
    }
    // A custom reward goes before both remote and economy containers, and the A/B flag only has an
    // effect here.
    if (event.IsCustomReward()) return std::make_unique<EventChestSetContainer>(event.GetCustomReward(infinityBooster));
    const bool remote = _remoteSettingsManager != nullptr && _remoteSettingsManager->IsEventChestSetsAviable();
    const auto& candidates = remote ? _remoteSettingsManager->GetEventChestSets() : Settings().EventChests;
    const std::string id = event.GetId();
    auto byId = std::find_if(candidates.begin(), candidates.end(), [&id](const auto& c) { return c.EventId == id; });
    if (byId == candidates.end()) {
        byId = std::find_if(candidates.begin(), candidates.end(), [](const auto& c) { return c.EventId == "default"; });
    }
    if (byId == candidates.end()) return nullptr;
    return std::make_unique<EventChestSetContainer>(*byId);
}

std::vector<ChestSetItem> ChestManager::GetEventReward(const IEvent& event) {
    const auto container = EventContainer(event);
    std::vector<ChestSetItem> items;
    if (container == nullptr) {
        core::LogSystem::Error("[ChestManager] No event chest for " + event.GetId() + " and no default, filler coins given");
    } else {
        auto random = NewRandom();
        // The same steps as Finish, kept apart because an event's filler is three lines of 30
        // coins instead of one.
        items = GetChestItemsCopy(DrawValid(container->Items, *random));
        Repair(items);
    }
    Fill(items, 3);
    return items;
}

std::vector<ChestSetItem> ChestManager::GetEventConsolation(const IEvent& event) {
    const auto container = EventContainer(event);
    if (container == nullptr) {
        core::LogSystem::Error("[ChestManager] No event chest for " + event.GetId() +
                               " and no default, consolation coins given");
        return {ChestCoins(kConsolationCoins)};
    }
    // An absent list counts as empty. This is a copy, so sorting it leaves the container as it
    // was.
    std::vector<EventConsolationChestSet> sets = container->ConsolationItems.value_or(std::vector<EventConsolationChestSet>{});
    // The search below takes the first threshold that is high enough, which is the nearest one
    // only in ascending order. The stable sort keeps sets with equal thresholds in their
    // configured order.
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a.MaxItemCount < b.MaxItemCount; });
    std::string thresholds;
    for (const auto& set : sets) thresholds += (thresholds.empty() ? "" : " ") + std::to_string(set.MaxItemCount);
    core::LogSystem::Debug("[EventManager] progress GetEventConsolation " + thresholds);

    int progress = 0;
    // Progress is measured in collected items for this event type and in whole percent for the
    // others, so MaxItemCount must be configured in the matching unit. The cast cuts off
    // fractions: 0.459 becomes 45.
    if (event.GetEventType() == EEventType::CollectItemOnLevel) {
        const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(&event);
        progress = collect != nullptr ? collect->GetCurrentCount() : 0;
    } else {
        progress = static_cast<int>(event.GetProgress() * 100.0f);
    }
    // With thresholds 30, 60 and 100, progress 45 picks 60, and progress 60 does too, as the limit
    // is inclusive.
    auto chosen = std::find_if(sets.begin(), sets.end(), [progress](const auto& s) { return s.MaxItemCount >= progress; });
    if (chosen == sets.end()) {
        if (sets.empty()) {
            core::LogSystem::Error("[EventManager] Consolation reward is null, config values not found, accept 10 Coins");
            return {ChestCoins(kConsolationCoins)};
        }
        // Progress above the highest threshold falls back to the set with the lowest one, as the
        // list is sorted by now.
        chosen = sets.begin();
        core::LogSystem::Error("[EventManager] Consolation reward is null, accept first config value");
    }
    std::vector<ChestSetItem> drawn = chosen->ChestItems;
    // A valid list from the chosen set is given whole, without any draw; an empty one also counts
    // as valid and is later filled with three coin lines.
    if (!ValidateItems(drawn)) {
        auto random = NewRandom();
        for (int redraw = 0; redraw < kRedraws; ++redraw) {
            drawn.clear();
            for (const auto& set : sets) {
                if (const ChestSetItem* item = set.GetRandomItem(*random)) drawn.push_back(*item);
            }
            if (ValidateItems(drawn)) break;
        }
    }
    std::vector<ChestSetItem> items = GetChestItemsCopy(drawn);
    Repair(items);
    Fill(items, 3);
    // Comes after Fill, so removing lines without a positive count can empty the list again; the
    // next line then makes sure at least 10 coins are given.
    std::erase_if(items, [](const ChestSetItem& item) { return item.Count <= 0; });
    if (items.empty()) items.push_back(ChestCoins(kConsolationCoins));
    return items;
}

std::vector<ChestSetItem> ChestManager::GetPromoChest() {
    // Without a promo manager its default reward stands in, so the chest still holds one coin
    // line.
    const int reward = _crossPromoButtonManager != nullptr ? _crossPromoButtonManager->GetReward()
                                                           : CrossPromoButtonManager::kDefaultReward;
    return {ChestSetItem{ChestSetItemType::Coin, reward, 1}};
}

namespace {
// The running "StarsChest" option, "Time_boosters" without one.
std::string StarsChestVariant(const online::IABTestManager* abTestManager) {
    if (abTestManager != nullptr) {
        if (auto test = abTestManager->GetRunningMultipleTest("StarsChest")) {
            if (!test->GetOptionValue().empty()) return test->GetOptionValue();
        }
    }
    return "Time_boosters";
}
}  // namespace

const std::vector<ChestSet>* ChestManager::GetABTestStarsChest() const {
    const std::string variant = StarsChestVariant(_abTestManager);
    const WinStarChestSettings& star = Settings().WinStarChestSettings;
    // Stays null for a variant that is neither of the two names, which gives the same result as a
    // variant whose sets are absent.
    const std::optional<std::vector<ChestSet>>* sets = nullptr;
    if (variant == "Time_boosters") sets = &star.TimeResources;
    if (variant == "Hard_boosters") sets = &star.HardResources;
    // The first star reaches the optional and the second its vector. The pointer leads into the
    // current economy's settings, so use it at once and don't store it.
    return sets != nullptr && sets->has_value() ? &**sets : nullptr;
}

std::vector<ChestSetItem> ChestManager::GetABTestStarsChestItem(const std::vector<ChestSet>& sets, int number) const {
    if (sets.empty()) return {};
    const std::string variant = StarsChestVariant(_abTestManager);
    const auto count = sets.size();
    const auto at = static_cast<std::size_t>(ChestNumber(number));
    const ChestSet* chosen = nullptr;
    if (variant == "Time_boosters") {
        // All sets repeat in turn: with 4 sets, number 9 gives index 1.
        chosen = &sets[at % count];
    } else if (variant == "Hard_boosters") {
        // The first two sets once, then a cycle over the others; with fewer
        // than three sets there is no such rest: a cycle over all of them.
        if (at < count) {
            chosen = &sets[at];
        } else if (count < 3) {
            chosen = &sets[at % count];
        } else {
            // With 5 sets, number 5 gives 2 + 3 % 3 = 2, number 6 gives 3, number 7 gives 4 and
            // number 8 is back at 2.
            chosen = &sets[2 + (at - 2) % (count - 2)];
        }
    }
    // Any other variant picks no set, even when the sets passed in are remote; GetResourcesReward
    // then gives its filler coins.
    if (chosen == nullptr) return {};
    return GetChestItemsCopy(chosen->ChestItems);
}

std::vector<ChestSetItem> ChestManager::GetResourcesReward(int number) {
    const bool remote = _remoteSettingsManager != nullptr && _remoteSettingsManager->IsResourcesChestSetAvailable();
    const std::vector<ChestSet>* sets = remote ? &_remoteSettingsManager->GetResourcesChestSet() : GetABTestStarsChest();
    if (sets == nullptr || sets->empty()) return {};
    std::vector<ChestSetItem> items = GetABTestStarsChestItem(*sets, number);
    // Unusable lines are dropped here, not turned into coins as Repair does, so the reward may
    // have fewer lines than its set. Only when none is left does the filler take their place.
    std::erase_if(items, [this](const ChestSetItem& item) { return !IsValid(item); });
    if (items.empty()) items.push_back(ChestCoins(kFillerCoins));
    return items;
}

// ---- grants and analytics ----

void ChestManager::ApplyChest(const std::vector<ChestSetItem>& items, EChestType) {
    // The chest type has no influence on the grant. Validity isn't checked again, so the list
    // should be one that a request above has already cleaned.
    GrantChestItems(items, _boosterManager, _bonusManager);
}

analytics::AnalyticsItemMap ChestManager::ConvertIntoAnalyticItems(
    const std::vector<ChestSetItem>& items) const {
    analytics::AnalyticsItemMap result;
    // Lines of one analytics kind are added together: an AccelerationBooster of 2 and an
    // AccelerationBonus of 3 count as 5 of Accelerator.
    for (const ChestSetItem& item : items) AddAnalyticItem(result, item.ItemType, item.Count);
    return result;
}

}  // namespace meta
