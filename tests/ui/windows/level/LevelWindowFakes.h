/*
 * Lets window tests run without the real economy, ads, lives, dialogues or icon loading. Each fake
 * answers from public fields that a test sets beforehand, and many append their calls to lists or
 * counters that the test reads afterwards. Answers that would normally arrive later are held back:
 * an ad's promise and a dialogue's end callback wait until the test settles them, while icon
 * callbacks run at once. The booster fake and the game flow write through references into state
 * owned elsewhere, which must outlive them.
 */
#pragma once
// Fakes of what the briefing side's windows reach (economy, ads, lives, game
// state, icons, texts); each notes what was charged, granted and changed.

#include "core/text/EnumInfo.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/IGoal.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/promise/Promise.h"
#include "platform/signals/SignalBus.h"
#include "save/NeighbourSignals.h"
#include "save/enums/GameState.h"
#include "tests/support/FakeBoosters.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IFailEventProgress.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"

#include <any>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {

using core::BoosterType;


// Keeps selection, endless boosters and promos itself, but counts live in the shared stock, so a
// grant here shows up wherever that stock is read.
class FakeBoosters final : public ui::IBriefingBoosterManager {
public:
    explicit FakeBoosters(test_support::FakeBoosterManager& stock) : _stock(stock) {}
    // While this is null, grants are recorded but no signal is fired.
    platform::signals::SignalBus* bus = nullptr;

    bool IsSelected(BoosterType type) const override { return selected.count(type) != 0; }
    void SetSelected(BoosterType type, bool value) override {
        if (value) selected.insert(type);
        else selected.erase(type);
    }
    // An entry with zero or less time left counts as not endless, the same as no entry.
    bool IsInfinity(BoosterType type) const override {
        auto it = infinity.find(type);
        return it != infinity.end() && it->second > 0;
    }
    // The check comes first because at() throws for a type without an entry.
    double InfinityTime(BoosterType type) const override { return IsInfinity(type) ? infinity.at(type) : 0; }
    std::string BriefingIcon(BoosterType type) const override { return "booster_" + core::EnumToString(type); }
    // Adds to each stocked booster of the type; with none in stock the grant is still noted, as
    // the type's name followed by, say, "+3".
    void IncreaseBoosterCount(BoosterType type, int count) override {
        for (auto& booster : _stock.boosters) {
            if (booster.value.PlayerSettings.Type == type) booster.value.PlayerSettings.CountBooster += count;
        }
        granted.push_back(core::EnumToString(type) + "+" + std::to_string(count));
        // Fired last, so a listener that reads the stock already sees the raised count.
        if (bus != nullptr) bus->Fire(save::BoosterCountChangedSignal{});
    }
    // Promos are keyed by level alone: a second one for the same level replaces the first.
    bool CheckPromoBooster(int level) const override { return promo.count(level) != 0; }
    void SetPromoBooster(BoosterType type, int level) override { promo[level] = type; }

    std::set<BoosterType> selected;
    std::map<BoosterType, double> infinity;
    std::map<int, BoosterType> promo;
    std::vector<std::string> granted;

private:
    test_support::FakeBoosterManager& _stock;
};

// Both kinds of product share one price and one purse. A purchase moves coins only; the 3 pieces
// named in the product are not credited here.
class FakeMarket final : public ui::ICoinProductMarket {
public:
    ui::CoinBonusProduct GetBonusProduct(core::BonusType type) const override { return {type, 3, price}; }
    ui::CoinBoosterProduct GetBoosterProduct(BoosterType type) const override { return {type, 3, price}; }
    bool PurchaseBonus(core::BonusType) override { return Pay(); }
    bool PurchaseBooster(BoosterType) override { return Pay(); }
    // Exactly enough is enough: with 1000 coins at 100 each, ten purchases succeed and the
    // eleventh returns false, leaving the coins at 0.
    bool Pay() {
        if (coins < price) return false;
        coins -= price;
        return true;
    }
    int coins = 1000;
    int price = 100;
};

// Works with any state type that has a public state field of type GameState. The reference is
// shared, so a change made here is seen at once by other readers of that object.
template <class TState>
class FakeFlow final : public ui::IGameFlow {
public:
    explicit FakeFlow(TState& state) : _state(state) {}
    save::GameState GetCurrentState() const override { return _state.state; }
    void ChangeState(save::GameState state, std::vector<std::any> args) override {
        changes.push_back(state);
        // Only the latest call's arguments are kept, while changes lists each state in order.
        // After GameOver and then Menu, these belong to Menu.
        lastArgs = std::move(args);
        _state.state = state;
    }
    std::vector<save::GameState> changes;
    std::vector<std::any> lastArgs;

private:
    TState& _state;
};

// The three kinds of ad share one pending promise and one reward list, so a test can settle only
// the ad asked for last.
class FakeAds final : public ui::IRewardedAds {
public:
    bool IsInitialized() const override { return true; }
    bool IsAdBoosterRewardReadyToShow(int, const level::LevelSettings&) const override { return boosterReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdBoosterReward(const RewardMap& reward) override {
        rewards.push_back(reward);
        // The caller and the test hold the same promise: settling pending after the call answers
        // the window. Each new request replaces it.
        return pending = platform::promise::Promise<ui::AdShowResult>::Create();
    }
    void OnAdBoosterSkip() override { ++skips; }
    bool IsAdExtraTimeRewardReadyToShow(int, const level::LevelSettings&) const override { return extraTimeReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdExtraTimeReward(const RewardMap& reward) override {
        rewards.push_back(reward);
        return pending = platform::promise::Promise<ui::AdShowResult>::Create();
    }
    bool IsAdDoubleRewardReadyToShow(int) const override { return doubleReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdDoubleReward(int level, const RewardMap& reward) override {
        doubleLevels.push_back(level);
        rewards.push_back(reward);
        return pending = platform::promise::Promise<ui::AdShowResult>::Create();
    }
    bool boosterReady = true;
    bool extraTimeReady = true;
    bool doubleReady = false;
    std::vector<int> doubleLevels;
    int skips = 0;
    std::vector<RewardMap> rewards;
    platform::promise::Promise<ui::AdShowResult> pending = platform::promise::Promise<ui::AdShowResult>::Create();
};

// Nothing here uses lives up; a test sets 0 to get the refusal.
class FakeEnergy final : public ui::IEnergyCheck {
public:
    bool HasEnergy() const override { return lives > 0; }
    int lives = 5;
};

// One before-level dialogue per (level, type); a show is held until End().
class FakeBeforeLevelDialogue final : public ui::IBeforeLevelDialogue {
public:
    bool TryGetDialogue(int level, core::GameLevelGroup group, save::ELevelType type, std::string& id) const override {
        const auto found = dialogues.find({level, type});
        // The group must match too, and id is left untouched on a miss.
        if (found == dialogues.end() || group != wantedGroup) return false;
        id = found->second;
        return true;
    }
    int MaxLevel() const override { return maxLevel; }
    void ShowDialogue(const std::string& id, std::function<void()> onEnd) override {
        shown.push_back(id);
        // Replaces a callback that is still waiting, so End should come before the next show.
        pending = std::move(onEnd);
    }
    // Empties pending before the callback runs, so a callback that opens another dialogue keeps
    // its new one. It needs a show in progress: calling an empty std::function throws
    // std::bad_function_call.
    void End() { std::exchange(pending, {})(); }

    std::map<std::pair<int, save::ELevelType>, std::string> dialogues;
    core::GameLevelGroup wantedGroup = core::GameLevelGroup::A;
    int maxLevel = 100;
    std::vector<std::string> shown;
    std::function<void()> pending;
};

class FakeTimeMarket final : public ui::ILevelTimeMarket {
public:
    ExtraTimeSettings GetExtraTimeSettings() const override { return {abTestTime}; }
    int GetAdditionalLevelTimePrice(int tryCount) const override {
        // Asking for a price is a const call, hence the mutable list. The price does not depend on
        // the try number; the list shows which tries were asked about.
        priceAsks.push_back(tryCount);
        return price;
    }
    bool PurchaseAdditionalLevelTime(int) override {
        // A refusal changes neither the coins nor the purchase count.
        if (coins < price) return false;
        coins -= price;
        ++purchases;
        return true;
    }
    int abTestTime = 30;
    int price = 90;
    int coins = 1000;
    int purchases = 0;
    mutable std::vector<int> priceAsks;
};

// Answers a key with itself; a unit key with its figure ("1h", "02m").
class KeyLocalization final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        // Only the first argument is used. With "1" and a key ending in ".hours", the text is "1"
        // plus the letter after the last dot, "1h".
        std::string text = args.empty() ? std::string(key) : args.front();
        const std::size_t dot = key.rfind('.');
        // The size check covers a key that ends in a dot, which has no letter to add.
        if (!args.empty() && dot != std::string_view::npos && dot + 1 < key.size()) text += key[dot + 1];
        return text;
    }
};

class FakeStore final : public ui::IPremiumMarketOpener {
public:
    void OpenHardGems() override { ++opened; }
    int opened = 0;
};

// The reset is only counted: ready stays as the test set it.
class FakeEventProgress final : public ui::IFailEventProgress {
public:
    bool IsReadyToShow() const override { return ready; }
    void ResetEventProgress() override { ++resets; }
    bool ready = false;
    int resets = 0;
};

// Runs each callback before returning, so an icon is in place without a step. Goal icons and icons
// asked for by string get a name that tests can compare, such as "goal_D"; the rest get an empty
// value.
class NamedIcons final : public ui::IUIIconLocator {
public:
    void GetResourceIconAsync(level::EResourceType, SpriteCallback callback) override { callback({}); }
    void GetGoalIconAsync(level::IGoal& goal, SpriteCallback callback) override { callback("goal_" + goal.GetId()); }
    void GetGoalIconAsync(const std::string& icon, SpriteCallback callback) override { callback("goal_" + icon); }
    void GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback callback) override {
        callback({});
    }
    void GetBonusIconAsync(const meta::IBonus&, const std::string&, SpriteCallback callback) override { callback({}); }
    void GetWorkerIconAsync(level::EWorkerType, SpriteCallback callback) override { callback({}); }
    void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) override { callback("icon_" + icon); }
    void GetHintIconAsync(ui::UIHintType, SpriteCallback callback) override { callback({}); }
    void GetFlyingResourceIconAsync(level::EResourceType, int, SpriteCallback callback) override { callback({}); }
    void GetFlyingResourceGoldIconAsync(level::EResourceType, int, SpriteCallback callback) override { callback({}); }
    void GetResourceIconMiniAsync(level::EResourceType, SpriteCallback callback) override { callback({}); }
    void GetResourceTapIconAsync(level::EResourceType, SpriteCallback callback) override { callback({}); }
    void GetOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, SpriteCallback callback) override {
        callback({});
    }
    void GetCustomOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, level::CustomOutlineType,
                                   SpriteCallback callback) override {
        callback({});
    }
    void GetItemIconAsync(meta::EItemType, SpriteCallback callback) override { callback({}); }
};

// Progress is stored as what is still missing, so GetCurrentCount falls towards zero as the goal
// advances. A goal of 10 with 4 missing is 6 done, and one with 0 missing is complete.
class CountGoal final : public level::IGoal {
public:
    CountGoal(std::string id, int total, int missing) : _id(std::move(id)), _total(total), missing(missing) {}
    int GetTotalCount() override { return _total; }
    int GetCurrentCount() override { return missing; }
    bool IsComplete() override { return missing == 0; }
    bool IsCompleteTarget(level::IGoalTarget*) override { return false; }
    bool HasTarget(level::IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject*) override { return false; }
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return {}; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return {}; }
    std::string GetGoalIcon() override { return _id; }
    std::string GetId() override { return _id; }
    level::EGoalMultiplier GetGoalMultiplier() override { return level::EGoalMultiplier::Small; }
    // Always false, so a goal is hidden in these tests only through its level definition.
    bool IsHidden() override { return false; }
    void Visible(bool) override {}

private:
    std::string _id;
    int _total;

public:
    // Public, so a test can move the goal on after handing it over.
    int missing;
};

// The type goes into both the player and the balance settings, so the two agree; FakeBoosters
// compares the one in PlayerSettings when it adds to a count.
inline test_support::FakeBoosterManager::Booster MakeBooster(BoosterType type, int owned, int unlockLevel) {
    meta::BoosterSettings settings;
    settings.PlayerSettings = {type, owned, 0, 0};
    settings.BalanceSettings = {unlockLevel, type, {}, {}};
    return test_support::FakeBoosterManager::Booster(settings);
}

}  // namespace ui_test
