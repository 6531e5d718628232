/*
 * Runs the real windows from their shipped templates, with fakes bound in place of the services
 * they call. The work has a fixed order: the constructor prepares components, logging and level
 * settings, Build makes the project container with the briefing windows, and BuildLevel adds a
 * scene container with the goals and the fail window. The containers work on the fixture's own
 * members, so a test can change a fake after building and read its records later. Tests find parts
 * by path and tap buttons through their click event.
 */
#pragma once
// The briefing side's windows from their shipped templates (offer, briefing,
// generic dialog, toast) in the project container, and the fail window in a
// level scene's container, over fakes of the economy, ads, lives and game
// state. The fakes note what was charged, granted and changed.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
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
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/store/IAdSystem.h"
#include "tests/support/CountingAdSystem.h"
#include "platform/engine/scene/Template.h"
#include "platform/promise/Promise.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IFailEventProgress.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace ui_test {

using save::GameState;


// Binds the window and its two lifecycle interfaces to one instance made from the named template.
// NonLazy creates it along with the container, so whatever it needs must already be bound and
// filled by then.
template <class T>
void BindShippedWindow(DiContainer& c, const char* name) {
    c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(std::string("ui/windows/") + name))
        .AsSingle()
        .NonLazy();
}

// Call Build first, then BuildLevel if the fail window is wanted: the goal manager takes the
// project's bus.
class LevelWindowFixture : public WindowFixture {
protected:
    LevelWindowFixture() {
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        // The container refers to this object, so it has to survive a change of scene.
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        gameState.state = GameState::Menu;
        // Declared before the manager that announces loads on this bus is created.
        levelSettingsBus.DeclareSignal<level::LevelSettingsInitializedSignal>();
        levelSettings.emplace(levelSettingsBus);
    }
    // The containers are disposed in the body, while the fakes they refer to are still alive;
    // members are destroyed only afterwards. The scene goes before the project it was built upon,
    // and the checks allow for a test that has already disposed either one.
    ~LevelWindowFixture() override {
        if (scene && !scene->IsDisposed()) scene->Dispose();
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }

    // The project container with every briefing-side window; boosters as given.
    void Build(std::vector<test_support::FakeBoosterManager::Booster> list) {
        // Filled before the container is built, because the windows are created with it and may
        // read the stock at once.
        stock.boosters = std::move(list);
        BuildProject([this](DiContainer& c) {
            // The signals are declared ahead of the windows that use them.
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<save::BoosterCountChangedSignal>();
            c.DeclareSignal<ui::IncreaseLevelTimeSignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<level::GoalCreatedSignal>();
            c.DeclareSignal<ui::EnablePlayButtonSignal>();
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
            c.Bind<ui::IBeforeLevelDialogue>().FromInstance(beforeLevel);
            c.Bind<ui::IPremiumMarketOpener>().FromInstance(store);
            c.Bind<ui::IUIIconLocator>().FromInstance(icons);
            c.Bind<analytics::AnalyticsGlobalContext>().FromInstance(reported.context);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(reported.Group());
            c.Bind<level::LevelSettingsManager>().FromInstance(*levelSettings);
            BindShippedWindow<ui::GenericDialogWindow>(c, "GenericDialogWindow");
            BindShippedWindow<ui::FastMessageWindow>(c, "FastMessageWindow");
            BindShippedWindow<ui::BonusBoosterWindow>(c, "BonusBoosterWindow");
            BindShippedWindow<ui::BriefingWindow>(c, "BriefingWindow");
        });
        // The bus belongs to the project and exists only now. From here on a booster grant also
        // fires its signal.
        boosters.bus = &project->Bus();
    }

    // A level scene with the fail window over the goals given.
    void BuildLevel(std::vector<std::unique_ptr<level::IGoal>> goals) {
        // Needs Build to have run, for the project's bus. Emplacing again would replace the
        // manager and its goals.
        goalManager.emplace(project->Bus(), *levelSettings, countFactory, eventFactory, taskFactory, nullptr, nullptr,
                            nullptr, nullptr, nullptr);
        // Ownership moves to the manager. The goals are registered before the scene exists, so the
        // fail window is created with them in place.
        for (auto& goal : goals) goalManager->RegisterGoal(std::move(goal));
        BuildScene([this](DiContainer& c) {
            c.Bind<level::GoalManager>().FromInstance(*goalManager);
            c.Bind<ui::ILevelTimeMarket>().FromInstance(timeMarket);
            c.Bind<ui::IFailEventProgress>().FromInstance(eventProgress);
            BindShippedWindow<ui::FailWindow>(c, "FailWindow");
        });
    }

    // Belongs before BuildLevel, so that the goals are registered against the right level.
    void SetLevel(level::LevelSettings settings) { levelSettings->SetLevelSettings(settings); }

    ui::BonusBoosterWindow& Offer() { return project->Resolve<ui::BonusBoosterWindow>(); }
    ui::BriefingWindow& Briefing() { return project->Resolve<ui::BriefingWindow>(); }
    ui::GenericDialogWindow& Dialog() { return project->Resolve<ui::GenericDialogWindow>(); }
    // Valid only after BuildLevel; the windows above need just Build.
    ui::FailWindow& Fail() { return scene->Resolve<ui::FailWindow>(); }
    // A bad index throws: a negative one turns into a huge size_t, which at() rejects.
    ui::BriefingBoosterSlot& Slot(int i) { return *Briefing().BoosterSlots().at(static_cast<std::size_t>(i)).Get(); }

    // The object at `path` below the window's own object.
    static SceneObject& Part(platform::engine::Component& window, const std::string& path) {
        SceneObject* found = window.gameObject().Find(path);
        // Throws with the path in the message, so a renamed or moved part in a template fails by
        // name and not through a null pointer. Inactive parts are found too, which Active depends
        // on.
        if (found == nullptr) throw std::runtime_error("no " + path);
        return *found;
    }
    static bool Active(platform::engine::Component& window, const std::string& path) {
        return Part(window, path).activeSelf();
    }
    static std::string TextOf(platform::engine::Component& window, const std::string& path) {
        return Part(window, path).GetComponent<platform::ui::Text>()->text();
    }
    // Fires the click event directly, with no pointer or hit test in between, so a tap also
    // reaches a button whose window is already hiding.
    static void Tap(platform::engine::Component& window, const std::string& path) {
        Part(window, path).GetComponent<ui::UIButton2022>()->onClick().Invoke();
    }

    // Declared before the log system that uses it, and therefore destroyed after it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    app::AsyncManager* async = nullptr;
    test_support::ProfileSaveManager saves;
    test_support::FakeBoosterManager stock;
    // Takes the stock by reference, so the stock has to be declared first.
    FakeBoosters boosters{stock};
    FakeMarket market;
    // Shares the base fixture's game state: a state change made by a window is what the next state
    // check reads.
    FakeFlow<FixedGameState> flow{gameState};
    FakeAds ads;
    test_support::CountingAdSystem interstitials;
    FakeEnergy energy;
    FakeBeforeLevelDialogue beforeLevel;
    FakeStore store;
    NamedIcons icons;
    KeyLocalization localization;
    // What the project's windows report to analytics; its global context
    // reads `saves`.
    test_support::AnalyticsWire reported{&saves};
    analytics::AnalyticsGlobalContext& analyticsContext = reported.context;
    FakeTimeMarket timeMarket;
    FakeEventProgress eventProgress;
    // The level settings are read by both contexts; their own bus announces a load.
    platform::signals::SignalBus levelSettingsBus;
    // Optional because it is made in the constructor body, after its signal is declared. It stands
    // after its bus, so it is destroyed first.
    std::optional<level::LevelSettingsManager> levelSettings;
    level::GoalCountFactory countFactory;
    level::GoalEventFactory eventFactory;
    level::GoalTaskFactory taskFactory;
    // Last in the list, so it is destroyed before the factories and the level settings it was
    // built with.
    std::optional<level::GoalManager> goalManager;
};

}  // namespace ui_test
