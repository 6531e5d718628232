/*
 * Assembles two nested containers, a project and a child menu, from recording fakes and a few real
 * services, so that event windows can run without a backend. A test sets the public fields of the
 * fakes, usually prepares an event with CollectEvent, and calls Build, passing a callback that
 * binds the windows it wants to look at. Windows then query the fakes held here as members, while
 * the test steers them through those same members. Build has to come before Menu() and Chest(),
 * since both go through containers that it fills.
 */
#pragma once
// The event windows from their shipped templates in a menu scene over a
// project with the shipped chest window: the live events of a fake event
// manager (which records the closed ids), the player's clock the test
// moves, a real chest manager drawing the events' own rewards, the wallet
// and lives fakes, icons that arrive when the test lets them, and every
// log line.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "devtools/ICheatSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "app/async/AsyncManager.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/events/EventKinds.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/installers/WindowInstallerSignals.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/menu/tabs/TabsManager.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using namespace std::chrono_literals;

// Time stands still here: a test moves it by assigning `now`. The time also counts as loaded and
// trusted throughout, so a window's branches for an unknown time are not reached with this clock.
class EventClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return now; }
    bool IsTimeLoaded() const override { return true; }
    bool IsTrustedTime() const override { return true; }
    // The date alone is midnight UTC, and 12h moves it to noon on 10 December 2026. A fixed start
    // keeps countdown texts the same on every run, and noon leaves half a day on each side before
    // the date changes.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 10} + 12h;
};

// The flag is read again at each call, so a test can cut the network while a window is open.
struct EventNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return available; }
    bool available = true;
};

// The level packs as the event windows ask for them: loaded or not, and
// what a load attempt answers.
class EventPackCollector final : public online::IPackCollector {
public:
    // This ignores the pack type, and its level counterpart below ignores the number as well: one
    // flag answers for every pack.
    bool IsLoadedCurrentLevelPack(online::EPackType) override { return loaded; }
    // A load attempt returns `answer` and leaves `loaded` as it was. A test that plays a finished
    // download has to set `loaded` itself.
    online::ECheckingPackState TryLoadNextLevelPack(online::EPackType) override { return answer; }
    online::ECheckingPackState TryLoadLevelPack(int, online::EPackType) override { return answer; }
    // The questions about all packs stay false even while `loaded` is true, so the two kinds of
    // answer must not be taken as consistent.
    bool IsLoadedAllLevelPacks() override { return false; }
    bool IsLoadingAllLevelPacks() override { return false; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int, online::EPackType) override { return loaded; }
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override { return {}; }
    bool loaded = true;
    online::ECheckingPackState answer = online::ECheckingPackState::Load;
};

// A loader with no download under way: each query gives zero or false, and there is no state to
// set.
class IdlePackLoader final : public online::ILoader {
public:
    float GetDownloadProgress() override { return 0; }
    float GetDownloadSize() override { return 0; }
    bool IsLoadingLevelPack() override { return false; }
    bool IsLoadingCurrentLevelPack(int) override { return false; }
    double GetPackDownloadTime() override { return 0; }
};

class EventEconomy final : public meta::IEconomicSystem {
public:
    // Hands out a reference to the public member, so an edit a test makes to `economy` shows
    // through references taken earlier too.
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// Icons by name ("icon_" + name), answered when the test releases them.
class HeldIcons final : public ui::IUIIconLocator {
public:
    // The typed lookups answer inside the call, with a default value or a fixed name. Requests by
    // string, through GetIconToStringAsync, are the ones a test can delay.
    void GetResourceIconAsync(level::EResourceType, SpriteCallback callback) override { callback({}); }
    void GetGoalIconAsync(level::IGoal&, SpriteCallback callback) override { callback({}); }
    void GetGoalIconAsync(const std::string&, SpriteCallback callback) override { callback({}); }
    void GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback callback) override {
        callback({});
    }
    void GetBonusIconAsync(const meta::IBonus&, const std::string&, SpriteCallback callback) override { callback({}); }
    void GetWorkerIconAsync(level::EWorkerType, SpriteCallback callback) override { callback({}); }
    void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) override {
        // The request is queued even when nothing is being held, and then drained at once. Turning
        // `holding` off therefore does not answer old requests by itself; the next request does.
        // With "a" and "b" held, a request for "c" after the switch answers icon_a, icon_b and
        // icon_c in that order.
        held.push_back({icon, std::move(callback)});
        if (!holding) Release();
    }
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
    void GetItemIconAsync(meta::EItemType, SpriteCallback callback) override { callback("icon_item"); }

    // Answers the held requests, oldest first (or newest first).
    void Release(bool newestFirst = false) {
        // The queue is moved out before any callback runs, because a callback may ask for another
        // icon and so append to `held`; looping over `held` itself would then break its iterators.
        // Such a new request is either kept for the next Release or, when not holding, answered
        // before the loop goes on.
        auto requests = std::move(held);
        held.clear();
        // Reversing plays a slow first load: requests "a" then "b" are answered icon_b, then
        // icon_a, so the older answer arrives last.
        if (newestFirst) std::reverse(requests.begin(), requests.end());
        for (auto& [icon, callback] : requests) callback("icon_" + icon);
    }
    bool holding = false;
    std::vector<std::pair<std::string, SpriteCallback>> held;
};

// The level briefing and the pack-loading window as their callers meet
// them: registered with their manager, noting each show's arguments.
class RecordingBriefing final : public ui::BriefingWindow {
public:
    using InjectBase = ui::BaseWindow;
    // Registers with the common manager, unlike the pack-loading window below, which asks for the
    // menu's. Showing it through the other manager would not find it.
    void Construct(ui::WindowManager& windowManager) { windowManager.RegisterWindow(*this); }
    // The overrides name BaseWindow explicitly and so pass over BriefingWindow's own versions. The
    // briefing's content logic and the services it would need stay out of these tests.
    void Initialize() override { ui::BaseWindow::Initialize(); }
    void Dispose() override { ui::BaseWindow::Dispose(); }
    void Show(std::vector<std::any> args) override {
        // The copy has to be taken before the next line moves the arguments away.
        shown.push_back(args);
        ui::BaseWindow::Show(std::move(args));
    }
    void Hide() override { ui::BaseWindow::Hide(); }
    void OnCloseClick() override { ui::BaseWindow::OnCloseClick(); }
    std::vector<std::vector<std::any>> shown;

protected:
    void OnShowComplete() override {}
    void OnHideComplete() override { ui::BaseWindow::OnHideComplete(); }
};

// Records in OnShowBegin, so an entry means that the show really began, whereas the briefing above
// notes the call to Show itself.
class RecordingLoadingPack final : public ui::LoadingPackWindow {
public:
    using InjectBase = ui::BaseWindow;
    void Construct(ui::MenuWindowManager& windowManager) { windowManager.RegisterWindow(*this); }
    void Initialize() override { ui::BaseWindow::Initialize(); }
    void Dispose() override { ui::BaseWindow::Dispose(); }
    std::vector<std::vector<std::any>> shown;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override {
        shown.push_back(args);
        ui::BaseWindow::OnShowBegin(args);
    }
    void OnHideBegin() override {}
    void OnHideComplete() override { ui::BaseWindow::OnHideComplete(); }
    // Left empty so that the inherited per-frame work does not run: the window stays as the test
    // put it.
    void Update() override {}
};

class EventWindowsFixture : public WindowFixture {
protected:
    EventWindowsFixture() {
        // The content folder is set first because Build loads its templates from the shipped
        // content, and the component types are registered before any template that names them is
        // instantiated.
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        // Keeps the manager's object alive across scene changes, as the project container goes on
        // using it. `async` is a plain pointer and does not own the component.
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        gameState.state = save::GameState::Menu;
        lives.icon = "energy";
        coins.icon = "coin_stack";
    }
    ~EventWindowsFixture() override {
        // Disposes the menu while the fakes and the parent project still exist. The null check
        // covers a test that never called Build, the second one a test that disposed the menu
        // itself.
        if (menu && !menu->IsDisposed()) menu->Dispose();
        menu.reset();
    }

    // The project (with the chest window), then the menu scene with the
    // windows `bind` adds.
    void Build(const std::function<void(DiContainer&)>& bind, const std::function<void(DiContainer&)>& moreProject = {}) {
        // Has to precede BuildProject, whose callback dereferences chestManager. It gets a bus of
        // its own, so what it fires there does not reach subscribers on the project's bus.
        chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, nullptr, economy, nullptr, chestBus,
                             nullptr, nullptr);
        BuildProject([&](DiContainer& c) {
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<meta::ChestOpenSignal>();
            c.DeclareSignal<meta::PushEnergyToStorageSignal>();
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<ui::EventWindowClosedSignal>();
            c.DeclareSignal<ui::LoadingPackSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<meta::ChestManager>().FromInstance(*chestManager);
            c.Bind<meta::ICoinManager>().FromInstance(coins);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<meta::IBoosterManager>().FromInstance(stock);
            c.Bind<meta::IEventManager>().FromInstance(events);
            c.Bind<online::INetworkTimeManager>().FromInstance(clock);
            c.Bind<online::INetworkManager>().FromInstance(network);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            // The chest window belongs to the project, not the menu, which is why Chest() resolves
            // it there. NonLazy makes it during the build, and the two interface bindings let the
            // container call its Initialize and Dispose.
            c.Bind<ui::ChestWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/rewards/ChestWindow"))
                .AsSingle()
                .NonLazy();
            // The default argument is an empty function, and calling one would throw
            // std::bad_function_call, hence the check. `bind` has no such check and must be given.
            if (moreProject) moreProject(c);
        });
        // A child of the project: what the menu does not bind itself, such as the clock or the
        // events, is resolved from the parent. The project must therefore be built first.
        menu = std::make_unique<DiContainer>(project.get());
        menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle().NonLazy();
        menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        menu->Bind<ui::IUIIconLocator>().FromInstance(icons);
        // The caller's bindings must be in place before Build, which creates the windows bound as
        // NonLazy.
        bind(*menu);
        menu->Build();
    }
    // Binds a window from a shipped template. It exists as soon as the menu is built, whether or
    // not anything resolves it.
    template <class T>
    static void BindMenuWindow(DiContainer& c, const std::string& templatePath) {
        c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load(templatePath))
            .AsSingle()
            .NonLazy();
    }

    // The briefing and the error dialog (common), the pack-loading window (menu).
    static void BindCommonLevelWindows(DiContainer& c) {
        WindowFixture::BindWindow<RecordingBriefing>(c, "Briefing");
        c.Bind<ui::GenericDialogWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/GenericDialogWindow"))
            .AsSingle()
            .NonLazy();
    }
    static void BindLoadingPack(DiContainer& c) { WindowFixture::BindWindow<RecordingLoadingPack>(c, "LoadingPack"); }

    ui::MenuWindowManager& Menu() { return menu->Resolve<ui::MenuWindowManager>(); }
    ui::ChestWindow& Chest() { return project->Resolve<ui::ChestWindow>(); }

    // A running collect event ending 2 days from now, with its own reward
    // (`reward`) and consolations by count.
    std::shared_ptr<meta::EventCollectItemOnLevel> CollectEvent(int current, int target,
                                                                 std::vector<meta::ChestSetItem> reward) {
        auto event = std::make_shared<meta::EventCollectItemOnLevel>();
        event->Id = "collect_keys";
        event->EventType = meta::EEventType::CollectItemOnLevel;
        event->EventState = meta::EEventState::Active;
        // With the clock at noon on 10 December the event starts at noon on the 9th, and 72h later
        // is noon on the 12th, 48h ahead. The cast is needed because a finer time point does not
        // convert to milliseconds implicitly. The dates are fixed at this call, so moving the
        // clock afterwards brings the end nearer.
        event->StartDate = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.now - 24h);
        event->ActivateDate = event->StartDate;
        event->TimeDuration = 72h;
        // Both counts are taken unchecked, so a test may pass a finished event (current equal to
        // target) or one past its target.
        event->CurrentCount = current;
        event->TargetCount = target;
        event->IsCustomRewardInEvent = true;
        meta::EventChestSetContainer chest;
        // Each item gets a set of its own: two rewards become two sets of one item, not one set of
        // two. An empty list leaves the container without reward sets.
        for (const meta::ChestSetItem& item : reward) chest.Items.push_back(meta::ChestSet{{item}});
        meta::EventConsolationChestSet little;
        little.ChestItems = {meta::ChestSetItem{core::ChestSetItemType::Coin, 11}};
        little.MaxItemCount = 100;
        chest.ConsolationItems = std::vector<meta::EventConsolationChestSet>{little};
        event->ChestSetContainer = chest;
        skin.NameSkin = "event_keys";
        skin.NameId = "ui.events.collect.keys.name";
        skin.DescriptionId = "ui.events.collect.keys.description";
        // The event is given the address of the fixture's member, not of a local, as it is used
        // long after this function returns. A second call writes the same skin again.
        event->SetSkin(&skin);
        // The manager and the caller share one event object, so a test can change its counts or
        // state through the returned pointer.
        events.SetCurrentEvents({event});
        return event;
    }

    // Gives null both for a missing path and for an object without a Text, so a test should assert
    // on the result before reading it.
    static platform::ui::Text* TextOf(SceneObject& root, const std::string& path) {
        SceneObject* found = root.Find(path);
        return found != nullptr ? found->GetComponent<platform::ui::Text>() : nullptr;
    }
    // Returns false for a missing object and for one hidden by itself or by a parent, as a player
    // could not press it. The path must name the object that carries the Button, not its label.
    static bool Press(SceneObject& root, const std::string& path) {
        SceneObject* found = root.Find(path);
        return found != nullptr && found->activeInHierarchy() && found->GetComponent<platform::ui::Button>()->Press();
    }
    bool Logged(const std::string& part) const { return CountLogged(part) > 0; }
    // Counts lines, not occurrences: a line holding the text twice counts once, and an empty text
    // matches every line.
    int CountLogged(const std::string& part) const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    // The order of these members matters, since they are destroyed from last to first: the chest
    // manager goes before the bus, economy, saves and boosters it was given, and the log system
    // before its handler.
    app_test::RecordedLog log;
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    KeyLocalization localization;
    test_support::ProfileSaveManager saves;
    test_support::FakeBoosterManager stock;
    EventEconomy economy;
    platform::signals::SignalBus chestBus;
    // Empty until Build, so a test must not dereference it earlier.
    std::optional<meta::ChestManager> chestManager;
    FakeCoins coins;
    FakeLives lives;
    test_support::FakeEventManager events;
    EventClock clock;
    EventNetwork network;
    test_support::AnalyticsWire analyticsGroup{&saves};
    app::AsyncManager* async = nullptr;
    meta::EventSkin skin;
    HeldIcons icons;
    std::unique_ptr<DiContainer> menu;
};

}  // namespace ui_test
