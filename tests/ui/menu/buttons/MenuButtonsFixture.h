/*
 * Puts a whole menu world around scripted doubles, so that a test can press one button and read
 * what followed. Build saves the level and the developer flag, binds the doubles into the project
 * container and then into the menu's, subscribes the recorders, and only after that makes and
 * injects the page. A press shows up as checks counted by the pack double, as signals in the
 * recorder fields, and as windows on the menu's or the common manager. Tests script the doubles
 * through their public fields and call CloseAll between presses. The helpers that use the page or
 * the project need Build to have run.
 */
#pragma once
// The menu's buttons on the headless host: the project and menu containers
// of the reward windows' fixture, with the level groups (MaxLevel given),
// scripted pack answers, the network and free-space switches, level records
// handed over at once, the shipped briefing on the common manager, the
// developer mode's switch and, when asked, a forced update read from a
// loopback content server. The page (kButtonsPage) holds one of each button.

#include "analytics/core/AnalyticsSignals.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/version/UpdateManager.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/packs/ClearAllPacksSignal.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/LevelGroupHandler.h"
#include "online/packs/PackManager.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "save/NeighbourSignals.h"
#include "save/SaveSignals.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MinVersionRoute.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/settings/UpdateWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"
#include "tests/support/RecordingWindow.h"

#include <any>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ui_test {

// The main line is levels 0 to 19; 20 is the first level past it, where the random button appears.
inline constexpr int kButtonsMaxLevel = 20;

// Paths inside the components start at the root's own name, as in "Page/Play/Number", while the
// fixture's helpers search below the root and take "Play/Number". Renaming an object means
// changing both kinds of path. The type names must be known to the host before this text is
// instantiated.
inline constexpr const char* kButtonsPage = R"({"objects": [{"name": "Page", "components": [{"type": "RectTransform"}],
 "children": [
  {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIPlayButton", "_playButton": "Page/Play", "_levelNumber": "Page/Play/Number", "_moreLevelsText": "Page/Play/More",
     "_star": "Page/Play/Star", "_starBack": "Page/Play/StarBack", "_canvasGroup": "Page/Play"}],
   "children": [{"name": "Number", "components": [{"type": "Text"}]}, {"name": "More", "components": [{"type": "Text"}]},
                {"name": "Star"}, {"name": "StarBack"}]},
  {"name": "Challenge", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIChallengeButton", "_button": "Page/Challenge", "_buttonText": "Page/Challenge/Caption", "_fillScale": "Page/Challenge/Fill"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}, {"name": "Fill", "components": [{"type": "Image", "fillAmount": 0.5}]}]},
  {"name": "Gift", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIChallengeGiftButton", "_button": "Page/Gift", "_buttonText": "Page/Gift/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Forward", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UILevelSwitchButton", "Mode": "Forward", "PlayButton": "Page/Play", "Button": "Page/Forward"}]},
  {"name": "Backward", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UILevelSwitchButton", "Mode": "Backward", "PlayButton": "Page/Play", "Button": "Page/Backward"}]},
  {"name": "Previous", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIPreviousLevelButton", "_playButton": "Page/Previous"}]},
  {"name": "Random", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIRandomLevelButton", "_playButton": "Page/Random", "_text": "Page/Random/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Group", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIChangeLevelType", "_button": "Page/Group", "_text": "Page/Group/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Change", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UIChangeButton"}]}
 ]}]})";

// The pack answers the test gives; counts the checks.
class ButtonsPacks final : public online::IPackCollector, public online::ILoader {
public:
    bool IsLoadedCurrentLevelPack(online::EPackType) override { return loaded; }
    // Counts a check but notes no level, since none is passed, so checks can be larger than the
    // size of checkedLevels.
    online::ECheckingPackState TryLoadNextLevelPack(online::EPackType) override {
        ++checks;
        // A check also moves the loaded flag. With the default of false, a pack that was loaded
        // before the check counts as not loaded after it, so a test that presses twice has to set
        // loaded or loadedAfterCheck to suit.
        loaded = loadedAfterCheck;
        return answer;
    }
    online::ECheckingPackState TryLoadLevelPack(int level, online::EPackType) override {
        ++checks;
        // Kept in the order asked, so a test can see both which level was wanted and that it was
        // asked for once.
        checkedLevels.push_back(level);
        loaded = loadedAfterCheck;
        return answer;
    }
    // The queries about all packs and about loads in progress have fixed answers: no download ever
    // appears to be running, and progress, size and time stay at 0.
    bool IsLoadedAllLevelPacks() override { return false; }
    bool IsLoadingAllLevelPacks() override { return false; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    // One flag answers for every level and pack type; a test cannot have one pack loaded and
    // another not.
    bool IsLoadedLevelPackForLevel(int, online::EPackType) override { return loaded; }
    // Only counted: loaded keeps its value, and CloseAll does not reset the count.
    void RemoveAllPack() override { ++removals; }
    std::map<std::string, std::string> GetLastLoadInfo() override { return {}; }
    float GetDownloadProgress() override { return 0; }
    float GetDownloadSize() override { return 0; }
    bool IsLoadingLevelPack() override { return false; }
    bool IsLoadingCurrentLevelPack(int) override { return false; }
    double GetPackDownloadTime() override { return 0; }

    bool loaded = true;
    bool loadedAfterCheck = false;
    // What a check returns until a test changes it. It is independent of loaded, so the two can be
    // set to disagree.
    online::ECheckingPackState answer = online::ECheckingPackState::Load;
    int checks = 0;
    int removals = 0;
    std::vector<int> checkedLevels;
};

struct ButtonsNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return online; }
    // A test sets this to false to play a device without a network.
    bool online = true;
};
struct ButtonsFreeSpace final : online::IFreeSpaceManager {
    bool IsAviabilityFreeSpace() const override { return enough; }
    bool enough = true;
};
struct ButtonsConfigs final : online::IAvailableConfigsManager {
    bool IsLoaded() const override { return true; }
    // Only min_version is offered, the config whose arrival Updates waits for.
    bool IsConfigAvailableOnServer(std::string_view name) const override { return name == "min_version"; }
};
struct ButtonsMail final : online::IMailManager {
    void AddMessageIntoInbox(online::InboxMessage) override {}
    void RemoveWithId(const std::string&) override {}
};
struct ButtonsClock final : online::INetworkTimeManager {
    // An empty time point is the clock's epoch, so server time stands still and nothing that
    // depends on it changes during a test.
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
};
struct ButtonsEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};
// Every level has a record, handed over at once.
struct ButtonsLevels final : level::ILevelSettingsProvider {
    // The callback runs before this method returns and gets a pointer to a local record. The
    // pointer is good only during the call, so a receiver that wants the settings later must copy
    // them.
    void GetLevelSettings(int level, core::GameLevelGroup, Callback callback) override {
        asked.push_back(level);
        level::LevelSettings settings;
        settings.Level = level;
        settings.FullTime = {60};
        // The goal is given as text with one key=value pair a line: five Wood to count, while the
        // level starts with three.
        settings.GoalDefinitions = {"type=count\nresource=Wood\ncount=5"};
        settings.ResourcesOnStart = {{3, level::EResourceType::Wood}};
        callback(&settings);
    }
    // Strike and Halloween requests are dropped without calling back, so a caller that waits for
    // such a record waits for good.
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) override {}
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) override {}
    std::vector<int> asked;
};
// "key" alone, or "key(a,b)" with its arguments.
class ButtonsLocalization final : public core::ILocalizationSystem {
public:
    // Returning the key lets a test name the exact text a widget chose without depending on a
    // language.
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        std::string text(key);
        text += '(';
        // The comma goes before every argument but the first: "key" with "a" and "b" gives
        // "key(a,b)", and with an empty list "key()".
        for (std::size_t i = 0; i < args.size(); ++i) text += (i > 0 ? "," : "") + args[i];
        return text + ')';
    }
};

class MenuButtonsFixture : public RewardWindowFixture {
protected:
    MenuButtonsFixture() {
        // The component types have to be registered before Build instantiates the page, whose JSON
        // names them.
        ui::RegisterMenuComponents(host().Components());
        // Updates hands this version to the update manager, so a test picks its minVersion in
        // relation to 2.0.0.0.
        version.Version = "2.0.0.0";
        // The level settings manager has a bus of its own because it is made here, before Build
        // creates the project and its bus. The signal is declared before the manager gets the bus.
        levelSettingsBus.DeclareSignal<level::LevelSettingsInitializedSignal>();
        levelSettings.emplace(levelSettingsBus, &levels, &saves);
    }
    // The containers refer to members of this class, and those are destroyed as soon as this body
    // ends, so both containers are disposed here and not left to the base class. The menu goes
    // first, the reverse of the order they are built in. A test that never called Build has null
    // pointers, and one that disposed a container itself is not made to do it twice.
    ~MenuButtonsFixture() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
        if (project != nullptr && !project->IsDisposed()) project->Dispose();
    }

    struct Options {
        // Sets only the manager's flag before the world is built. Widgets that learn the mode from
        // the signal still need SetDevMode.
        bool dev = false;
        const char* minVersion = nullptr;  // a forced update to this version
        int minLevel = 0;                  // from this level on
        // Another page may be given; the helpers' paths are then relative to its root.
        const char* page = kButtonsPage;
    };

    // The menu at `level`, the page made and injected, two frames stepped.
    void Build(int level, Options options) {
        // The level and the flag are set before anything is built, because widgets read them while
        // they are constructed and on their first refresh.
        saves.profile.SetCurrentLevel(level);
        devMode.DevModeFlag = options.dev;
        BuildWorld(
            [this](DiContainer& c) {
                c.DeclareSignal<app::UpdateRequiredSignal>();
                c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
                c.DeclareSignal<analytics::AnalyticsChallengeSerialNumberChangedSignal>();
                // DeclareOnce is for signals that may already be declared on this bus by the time
                // this step runs.
                DeclareOnce<devtools::DevModeChangedSignal>(c);
                DeclareOnce<devtools::DevModeCommandSignal>(c);
                DeclareOnce<app::LocalizationChangedSignal>(c);
                DeclareOnce<app::SceneLoadedSignal>(c);
                DeclareOnce<save::ResetProgressSignal>(c);
                DeclareOnce<save::SaveReloadSignal>(c);
                DeclareOnce<online::LevelGroupChangedSignal>(c);
                DeclareOnce<online::ClearAllPacksSignal>(c);
                DeclareOnce<ui::TabWindowOpenedSignal>(c);
                // The rig takes maxLevel and challenge as they are now. A test that wants other
                // values sets the fields before Build or calls Redesign afterwards.
                groups.emplace(c.Bus(), saves, maxLevel, challenge);
                c.Bind<app::GameManager>().FromInstance(*groups->game);
                c.Bind<devtools::DevModeManager>().FromInstance(devMode);
                BindBriefing(c);
                // Runs after the fixture's own project bindings; an empty function is skipped.
                // moreMenu does the same for the menu's container.
                if (more) more(c);
            },
            [&](DiContainer& c) {
                // The same double is passed twice, once as the pack collector and once as the
                // loader, so both roles share its flags and counts.
                packManager.emplace(project->Bus(), packs, packs);
                groupHandler.emplace(project->Bus(), saves, *logSystem);
                c.Bind<online::PackManager>().FromInstance(*packManager);
                c.Bind<online::LevelGroupHandler>().FromInstance(*groupHandler);
                c.Bind<online::INetworkManager>().FromInstance(network);
                c.Bind<online::IFreeSpaceManager>().FromInstance(space);
                c.Bind<core::GameVersion>().FromInstance(version);
                c.Bind<core::ILocalizationSystem>().FromInstance(texts);
                // Without a minVersion the fixture binds no update manager. With one, Build blocks
                // inside this binding until the loopback server's answer has been read.
                if (options.minVersion != nullptr) {
                    c.Bind<app::UpdateManager>().FromInstance(Updates(options.minVersion, options.minLevel));
                }
                if (moreMenu) moreMenu(c);
            });
        // Started by hand, and before the page exists, so the buttons meet a pack manager that is
        // already initialized.
        packManager->Initialize();
        // The recorders are subscribed after the containers are built and before the page is made:
        // signals from the containers' setup are not recorded, those the page fires while it
        // starts are.
        tokens.push_back(project->Bus().Subscribe<app::UpdateRequiredSignal>([this] { ++updatesAsked; }));
        tokens.push_back(project->Bus().Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal& s) { levelUpdates.push_back(s.Level); }));
        tokens.push_back(project->Bus().Subscribe<devtools::DevModeCommandSignal>(
            [this](const devtools::DevModeCommandSignal& s) { commands.push_back(s); }));
        // The update and pack download windows are doubles that record what a press opens.
        test_support::RegisterRecordingWindows(Menu(), menu->Bus(), {ui::UpdateWindow::ClassName, ui::LoadingPackWindow::ClassName});
        test_support::RecordingWindowIn(Common(), project->Bus(), ui::LoadingPackWindow::ClassName);  // a challenge's download
        // The page is kept before injection, and from here on the path helpers can find its
        // objects.
        page = &platform::engine::Object::Instantiate(platform::engine::Template::Parse(options.page, "page"));
        menu->InjectGameObject(*page);
        // Gives the buttons their first frames, so a test sees them after their opening refresh.
        Step(2);
    }
    template <class T>
    static void DeclareOnce(DiContainer& c) {
        if (!c.Bus().IsDeclared<T>()) c.DeclareSignal<T>();
    }
    // The shipped briefing and the big dialog of the common manager, with
    // what the briefing takes.
    void BindBriefing(DiContainer& c) {
        c.DeclareSignal<save::BoosterCountChangedSignal>();
        c.DeclareSignal<ui::IncreaseLevelTimeSignal>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        // The tests fire this signal on the project bus themselves to hide and show the arrows, so
        // it must be declared there.
        c.DeclareSignal<ui::EnablePlayButtonSignal>();
        c.Bind<level::LevelSettingsManager>().FromInstance(*levelSettings);
        c.Bind<ui::IBriefingBoosterManager>().FromInstance(briefingBoosters);
        c.Bind<ui::IEnergyCheck>().FromInstance(energy);
        c.Bind<ui::IGameFlow>().FromInstance(flow);
        // Bound under the two lifecycle interfaces as well, so the container initializes and
        // disposes the window. NonLazy makes it with the container and not at the first Resolve.
        c.Bind<ui::BriefingWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/BriefingWindow"))
            .AsSingle()
            .NonLazy();
    }
    // Static, so it can initialize the challenge field without relying on any other member. Tests
    // copy the result and change single fields.
    static app::GameManager::ChallengeSettings Challenges() {
        app::GameManager::ChallengeSettings challenge;
        challenge.PointForGift = 4;
        // One time for each main line level, 20 entries of 120, so its length follows
        // kButtonsMaxLevel.
        challenge.ChallengeLevelTime = std::vector<int>(kButtonsMaxLevel, 120);
        challenge.StartLevel = 4;
        challenge.NextLevelOffset = 3;
        challenge.NextLevelSkip = 1;
        challenge.MinLevel = 2;
        challenge.MaxLevelOffset = 5;
        return challenge;
    }
    app::UpdateManager& Updates(const char* minVersion, int minLevel) {
        // The route has to exist before Initialize starts the request below.
        test_support::RouteMinVersion(server, minVersion, minLevel);
        urls.UrlGcdnPackServer = server.Url("/");
        urls.S3CommonDirectory = "common";
        // Resolves the menu window mirror from the project, so this can run only once the project
        // container is built, as it is during the menu's bindings.
        updates.emplace(app::UpdateManager::Settings{0}, urls, version, project->Bus(), *async, network, configs, saves,
                        gameState, Common(), project->Resolve<ui::MenuWindowManagerMirror>(), mail, localization,
                        serverClock, economy, analyticsGroup.Group());
        updates->Initialize();
        // The answer comes over a real socket, so each round steps a frame to let the manager take
        // it in and also sleeps 10 ms to let it arrive. The loop ends as soon as the version
        // matches and gives up after 500 rounds, at least five seconds; the check below then fails
        // the test.
        for (int i = 0; i < 500 && updates->GetMinVersionData().min_version != minVersion; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(updates->GetMinVersionData().min_version, minVersion);
        return *updates;
    }

    // The level groups' settings changed in place (the buttons read them on
    // their next refresh).
    void Redesign(int newMaxLevel, const app::GameManager::ChallengeSettings& newChallenge) {
        // The fields are updated too, so they keep matching what the game manager holds.
        maxLevel = newMaxLevel;
        challenge = newChallenge;
        app::GameManager::GameSettings settings;
        settings.MaxLevel = newMaxLevel;
        // The existing manager is constructed again in place, because the container is bound to
        // this very object and a new one would not reach the buttons. The vectors hold five equal
        // entries, one for each level group from A to E, so the result does not depend on the
        // current group.
        groups->game->Construct(groups->states, project->Bus(),
                                std::vector<app::GameManager::ChallengeSettings>(5, newChallenge), saves,
                                std::vector<app::GameManager::GameSettings>(5, settings), nullptr);
    }
    // Finds hidden objects too, so a test can call the handler of a button that is not shown.
    template <class T>
    T& Widget(const char* path) {
        platform::engine::SceneObject* object = page->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    // A press of the engine button on `path` (false when it did not run).
    bool Press(const char* path) { return page->Find(path)->GetComponent<platform::ui::Button>()->Press(); }
    // Reads the object's own flag and not its parents', so hiding the page would not change the
    // answer.
    bool Shows(const char* path) { return page->Find(path)->activeSelf(); }
    void SetDevMode(bool flag) {
        // The flag changes before the signal is fired, so a handler that asks the manager already
        // gets the new value.
        devMode.DevModeFlag = flag;
        project->Bus().Fire(devtools::DevModeChangedSignal{flag});
    }
    bool MenuShows(std::string_view window) {
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(Menu(), window);
        // A window without a double counts as not showing; MenuArgs throws in that case, since it
        // has no list to return.
        return recorded != nullptr && recorded->IsShowing();
    }
    const std::vector<std::any>& MenuArgs(std::string_view window) {
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(Menu(), window);
        if (recorded == nullptr) throw std::logic_error("no double of " + std::string(window) + " in the menu");
        return recorded->Args();
    }
    ui::BriefingWindow& Briefing() { return project->Resolve<ui::BriefingWindow>(); }
    // The windows of the last press closed, its counts cleared.
    void CloseAll() {
        // Only the menu's doubles are closed here; the LoadingPackWindow on the common manager
        // keeps its state.
        for (std::string_view name : {ui::UpdateWindow::ClassName, ui::LoadingPackWindow::ClassName}) {
            if (MenuShows(name)) Menu().Hide(*test_support::FindRecordingWindowIn(Menu(), name));
        }
        if (DialogShows()) Common().Hide<ui::GenericDialogWindow>();
        if (Briefing().IsShowing()) Common().Hide<ui::BriefingWindow>();
        // The closing windows finish first, so whatever they cause is wiped with the counts below.
        Settle();
        // levelUpdates, commands, removals and the pack double's scripted answers are kept; a test
        // that needs them fresh resets them itself.
        packs.checks = 0;
        packs.checkedLevels.clear();
        updatesAsked = 0;
        levels.asked.clear();
        sounds.clear();
        analyticsGroup.Clear();
    }

    int maxLevel = kButtonsMaxLevel;
    app::GameManager::ChallengeSettings challenge = Challenges();
    std::function<void(DiContainer&)> more;
    std::function<void(DiContainer&)> moreMenu;
    // Members are destroyed in reverse order, so the doubles declared here outlive the managers
    // further down that were given references to them.
    ButtonsPacks packs;
    ButtonsNetwork network;
    ButtonsFreeSpace space;
    ButtonsConfigs configs;
    ButtonsMail mail;
    ButtonsClock serverClock;
    ButtonsEconomy economy;
    ButtonsLevels levels;
    ButtonsLocalization texts;
    devtools::DevModeManager devMode;
    platform::signals::SignalBus levelSettingsBus;
    // Optional because the manager can be made only after its signal is declared on the bus, in
    // the constructor's body.
    std::optional<level::LevelSettingsManager> levelSettings;
    FakeBoosters briefingBoosters{stock};
    FakeEnergy energy;
    FakeFlow<FixedGameState> flow{gameState};
    core::GameVersion version;
    online::UrlSettings urls;
    // Declared before updates, so the server is still there when the update manager that reads
    // from it is destroyed.
    test_support::LoopbackServer server;
    std::optional<LevelGroupsRig> groups;
    std::optional<online::PackManager> packManager;
    std::optional<online::LevelGroupHandler> groupHandler;
    std::optional<app::UpdateManager> updates;
    int updatesAsked = 0;
    // Levels in the order they were announced, an unchanged level included, so both the count and
    // the values can be checked.
    std::vector<int> levelUpdates;
    std::vector<devtools::DevModeCommandSignal> commands;
    // Null until Build has instantiated the page.
    platform::engine::SceneObject* page = nullptr;
};

}  // namespace ui_test
