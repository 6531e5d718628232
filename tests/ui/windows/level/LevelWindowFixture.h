#pragma once
// The briefing side's windows from their shipped templates (offer, briefing,
// generic dialog, toast) in the project container, and the fail window in a
// level scene's container, over fakes of the economy, ads, lives and game
// state. The fakes note what was charged, granted and changed.

#include "analytics/AnalyticsGlobalContext.h"
#include "app/async/AsyncManager.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/BonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/store/IAdSystem.h"
#include "platform/engine/scene/Template.h"
#include "platform/promise/Promise.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/IUIIconLocator.h"
#include "ui/framework/UIButton2022.h"
#include "ui/windows/IncreaseLevelTimeSignal.h"
#include "ui/windows/RegisterWindowComponents.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IFailEventProgress.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace ui_test {

using core::BoosterType;
using save::GameState;

class FakeBoosters final : public ui::IBriefingBoosterManager {
public:
    explicit FakeBoosters(meta::LocalBoosterManager& stock) : _stock(stock) {}
    platform::signals::SignalBus* bus = nullptr;

    bool IsSelected(BoosterType type) const override { return selected.count(type) != 0; }
    void SetSelected(BoosterType type, bool value) override {
        if (value) selected.insert(type);
        else selected.erase(type);
    }
    bool IsInfinity(BoosterType type) const override {
        auto it = infinity.find(type);
        return it != infinity.end() && it->second > 0;
    }
    double GetInfinityTime(BoosterType type) const override { return IsInfinity(type) ? infinity.at(type) : 0; }
    std::string GetBriefingIcon(BoosterType type) const override { return "booster_" + core::EnumToString(type); }
    void IncreaseBoosterCount(BoosterType type, int count) override {
        for (auto& booster : _stock.boosters) {
            if (booster.value.Settings.Type == type) booster.value.Settings.CountBooster += count;
        }
        granted.push_back(core::EnumToString(type) + "+" + std::to_string(count));
        if (bus != nullptr) bus->Fire(save::BoosterCountChangedSignal{});
    }
    bool CheckPromoBooster(int level) const override { return promo.count(level) != 0; }
    void SetPromoBooster(BoosterType type, int level) override { promo[level] = type; }

    std::set<BoosterType> selected;
    std::map<BoosterType, double> infinity;
    std::map<int, BoosterType> promo;
    std::vector<std::string> granted;

private:
    meta::LocalBoosterManager& _stock;
};

class FakeMarket final : public ui::ICoinProductMarket {
public:
    ui::CoinBonusProduct GetBonusProduct(core::BonusType type) const override { return {type, 3, price}; }
    ui::CoinBoosterProduct GetBoosterProduct(BoosterType type) const override { return {type, 3, price}; }
    bool PurchaseBonus(core::BonusType) override { return Pay(); }
    bool PurchaseBooster(BoosterType) override { return Pay(); }
    bool Pay() {
        if (coins < price) return false;
        coins -= price;
        return true;
    }
    int coins = 1000;
    int price = 100;
};

class FakeFlow final : public ui::IGameFlow {
public:
    explicit FakeFlow(FixedGameState& state) : _state(state) {}
    GameState GetCurrentState() const override { return _state.state; }
    void ChangeState(GameState state, std::vector<std::any> args) override {
        changes.push_back(state);
        lastArgs = std::move(args);
        _state.state = state;
    }
    std::vector<GameState> changes;
    std::vector<std::any> lastArgs;

private:
    FixedGameState& _state;
};

class FakeAds final : public ui::IRewardedAds {
public:
    bool IsInitialized() const override { return true; }
    bool IsAdBoosterRewardReadyToShow(int, const level::LevelSettings&) const override { return boosterReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdBoosterReward(const RewardMap& reward) override {
        rewards.push_back(reward);
        return pending = platform::promise::Promise<ui::AdShowResult>::Create();
    }
    void OnAdBoosterSkip() override { ++skips; }
    bool IsAdExtraTimeRewardReadyToShow(int, const level::LevelSettings&) const override { return extraTimeReady; }
    platform::promise::Promise<ui::AdShowResult> ShowAdExtraTimeReward(const RewardMap& reward) override {
        rewards.push_back(reward);
        return pending = platform::promise::Promise<ui::AdShowResult>::Create();
    }
    bool boosterReady = true;
    bool extraTimeReady = true;
    int skips = 0;
    std::vector<RewardMap> rewards;
    platform::promise::Promise<ui::AdShowResult> pending = platform::promise::Promise<ui::AdShowResult>::Create();
};

class FakeEnergy final : public ui::IEnergyCheck {
public:
    bool HasEnergy() const override { return lives > 0; }
    int lives = 5;
};

class FakeTimeMarket final : public ui::ILevelTimeMarket {
public:
    ExtraTimeSettings GetExtraTimeSettings() const override { return {abTestTime}; }
    int GetAdditionalLevelTimePrice(int tryCount) const override {
        priceAsks.push_back(tryCount);
        return price;
    }
    bool PurchaseAdditionalLevelTime(int) override {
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
        std::string text = args.empty() ? std::string(key) : args.front();
        const std::size_t dot = key.rfind('.');
        if (!args.empty() && dot != std::string_view::npos && dot + 1 < key.size()) text += key[dot + 1];
        return text;
    }
};

class FakeStore final : public ui::IPremiumMarketOpener {
public:
    void OpenHardGems() override { ++opened; }
    int opened = 0;
};

class FakeEventProgress final : public ui::IFailEventProgress {
public:
    bool IsReadyToShow() const override { return ready; }
    void ResetStrikeFiveProgress() override { ++resets; }
    bool ready = false;
    int resets = 0;
};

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
    bool IsHidden() override { return false; }
    void Visible(bool) override {}

private:
    std::string _id;
    int _total;

public:
    int missing;
};

template <class T>
void BindShippedWindow(DiContainer& c, const char* name) {
    c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(std::string("ui/windows/") + name))
        .AsSingle()
        .NonLazy();
}

inline meta::LocalBoosterManager::Booster MakeBooster(BoosterType type, int owned, int unlockLevel) {
    meta::BoosterSettings settings;
    settings.Settings = {type, owned};
    settings.BalanceSettings = {unlockLevel, type};
    return meta::LocalBoosterManager::Booster(settings);
}

class LevelWindowFixture : public WindowFixture {
protected:
    LevelWindowFixture() {
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        gameState.state = GameState::Menu;
        levelSettingsBus.DeclareSignal<level::LevelSettingsInitializedSignal>();
        levelSettings.emplace(levelSettingsBus);
    }
    ~LevelWindowFixture() override {
        if (scene && !scene->IsDisposed()) scene->Dispose();
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }

    // The project container with every briefing-side window; boosters as given.
    void Build(std::vector<meta::LocalBoosterManager::Booster> list) {
        stock.boosters = std::move(list);
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<save::BoosterCountChangedSignal>();
            c.DeclareSignal<ui::IncreaseLevelTimeSignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<level::GoalCreatedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<meta::IBoosterManager>().FromInstance(stock);
            c.Bind<ui::IBriefingBoosterManager>().FromInstance(boosters);
            c.Bind<ui::ICoinProductMarket>().FromInstance(market);
            c.Bind<ui::IGameFlow>().FromInstance(flow);
            c.Bind<ui::IRewardedAds>().FromInstance(ads);
            c.Bind<meta::IAdSystem>().FromInstance(interstitials);
            c.Bind<ui::IEnergyCheck>().FromInstance(energy);
            c.Bind<ui::IPremiumMarketOpener>().FromInstance(store);
            c.Bind<ui::IUIIconLocator>().FromInstance(icons);
            c.Bind<analytics::AnalyticsGlobalContext>().FromInstance(analyticsContext);
            c.Bind<level::LevelSettingsManager>().FromInstance(*levelSettings);
            BindShippedWindow<ui::GenericDialogWindow>(c, "GenericDialogWindow");
            BindShippedWindow<ui::FastMessageWindow>(c, "FastMessageWindow");
            BindShippedWindow<ui::BonusBoosterWindow>(c, "BonusBoosterWindow");
            BindShippedWindow<ui::BriefingWindow>(c, "BriefingWindow");
        });
        boosters.bus = &project->Bus();
    }

    // A level scene with the fail window over the goals given.
    void BuildLevel(std::vector<std::unique_ptr<level::IGoal>> goals) {
        goalManager.emplace(project->Bus(), *levelSettings, countFactory, eventFactory, taskFactory, nullptr, nullptr,
                            nullptr, nullptr, nullptr);
        for (auto& goal : goals) goalManager->RegisterGoal(std::move(goal));
        BuildScene([this](DiContainer& c) {
            c.Bind<level::GoalManager>().FromInstance(*goalManager);
            c.Bind<ui::ILevelTimeMarket>().FromInstance(timeMarket);
            c.Bind<ui::IFailEventProgress>().FromInstance(eventProgress);
            BindShippedWindow<ui::FailWindow>(c, "FailWindow");
        });
    }

    void SetLevel(level::LevelSettings settings) { levelSettings->SetLevelSettings(settings); }

    ui::BonusBoosterWindow& Offer() { return project->Resolve<ui::BonusBoosterWindow>(); }
    ui::BriefingWindow& Briefing() { return project->Resolve<ui::BriefingWindow>(); }
    ui::GenericDialogWindow& Dialog() { return project->Resolve<ui::GenericDialogWindow>(); }
    ui::FailWindow& Fail() { return scene->Resolve<ui::FailWindow>(); }
    ui::BriefingBoosterSlot& Slot(int i) { return *Briefing().BoosterSlots().at(static_cast<std::size_t>(i)).Get(); }

    // The object at `path` below the window's own object.
    static SceneObject& Part(platform::engine::Component& window, const std::string& path) {
        SceneObject* found = window.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no " + path);
        return *found;
    }
    static bool Active(platform::engine::Component& window, const std::string& path) {
        return Part(window, path).activeSelf();
    }
    static std::string TextOf(platform::engine::Component& window, const std::string& path) {
        return Part(window, path).GetComponent<platform::ui::Text>()->text();
    }
    static void Tap(platform::engine::Component& window, const std::string& path) {
        Part(window, path).GetComponent<ui::UIButton2022>()->onClick().Invoke();
    }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    app::AsyncManager* async = nullptr;
    test_support::ProfileSaveManager saves;
    meta::LocalBoosterManager stock;
    FakeBoosters boosters{stock};
    FakeMarket market;
    FakeFlow flow{gameState};
    FakeAds ads;
    meta::LocalAdSystem interstitials;
    FakeEnergy energy;
    FakeStore store;
    NamedIcons icons;
    KeyLocalization localization;
    analytics::AnalyticsGlobalContext analyticsContext;
    FakeTimeMarket timeMarket;
    FakeEventProgress eventProgress;
    // The level settings are read by both contexts; their own bus announces a load.
    platform::signals::SignalBus levelSettingsBus;
    std::optional<level::LevelSettingsManager> levelSettings;
    level::GoalCountFactory countFactory;
    level::GoalEventFactory eventFactory;
    level::GoalTaskFactory taskFactory;
    std::optional<level::GoalManager> goalManager;
};

}  // namespace ui_test
