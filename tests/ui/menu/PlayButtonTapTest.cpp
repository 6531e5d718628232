// The play button's tap before any level opens: a forced update read from a
// loopback content server, the answers of the pack check with the network
// and the free space, for the main line and a challenge level, and the
// challenge introduction on the way to the shipped briefing window.
#include "analytics/core/AnalyticsSignals.h"
#include "app/version/UpdateManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/PackManager.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "save/NeighbourSignals.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MinVersionRoute.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/menu/MenuComponents.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/settings/UpdateWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>

namespace ui_test {
namespace {

using online::ECheckingPackState;
using online::EPackType;

// Taps a real play button and checks how far the tap gets. A pending update ends it first;
// otherwise the pack check decides between an error dialog, the download window and the way on to
// the briefing, with a one-time introduction before the first challenge. Past this last main-line
// level the button offers challenges. Build runs once per test and wires fakes for packs, network
// and space, which the tests set before each tap. Between taps CloseAll hides the windows and
// clears the counts, so that each tap is judged alone.
constexpr int kPlayMaxLevel = 20;

// The paths start at the root, "Play". Each entry of _stateSettings ties a button state to the
// child object for it, so Default and Challenge have separate subtrees and separate number texts.
constexpr const char* kPlayTemplate = R"({"objects": [{"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button"}, {"type": "UIButton2022"},
    {"type": "HSPlayButton", "_button": "Play", "_levelNumber": "Play/Default/Number",
     "_challengeNumber": "Play/Challenge/Points", "_stateSettings": [{"State": "Default", "Transform": "Play/Default"},
       {"State": "Challenge", "Transform": "Play/Challenge"}]}],
  "children": [{"name": "Default", "children": [{"name": "Number", "components": [{"type": "Text"}]}]},
               {"name": "Challenge", "children": [{"name": "Points", "components": [{"type": "Text"}]}]}]}]})";

// The pack answers the test gives; counts the checks.
class ScriptedPacks final : public online::IPackCollector, public online::ILoader {
public:
    bool IsLoadedCurrentLevelPack(EPackType) override { return loaded; }
    // The main line's check. `loaded` takes its new value during the call, so a case can start
    // without the pack and have it count as present once the check has answered, or stay absent
    // even though the answer is Complete.
    ECheckingPackState TryLoadNextLevelPack(EPackType) override {
        ++checks;
        loaded = loadedAfterCheck;
        return answer;
    }
    // The check for a given level, which the challenge uses. It notes the level and leaves
    // `loaded` alone: in the challenge tests the answer Complete is enough to go on, with `loaded`
    // still false.
    ECheckingPackState TryLoadLevelPack(int level, EPackType) override {
        ++checks;
        checkedLevel = level;
        return answer;
    }
    bool IsLoadedAllLevelPacks() override { return false; }
    bool IsLoadingAllLevelPacks() override { return false; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int, EPackType) override { return loaded; }
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override { return {}; }
    float GetDownloadProgress() override { return 0; }
    float GetDownloadSize() override { return 0; }
    bool IsLoadingLevelPack() override { return false; }
    bool IsLoadingCurrentLevelPack(int) override { return false; }
    double GetPackDownloadTime() override { return 0; }

    bool loaded = false;
    bool loadedAfterCheck = false;
    ECheckingPackState answer = ECheckingPackState::Load;
    int checks = 0;
    // No level has been asked for yet. The value differs from any real level, so a comparison with
    // 4 can't pass without a check.
    int checkedLevel = -1;
};

struct PlayNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return online; }
    // Online, like enough space below, is the default, so a test sets only the condition it wants
    // to fail.
    bool online = true;
};
struct PlayFreeSpace final : online::IFreeSpaceManager {
    bool IsAviabilityFreeSpace() const override { return enough; }
    bool enough = true;
};
struct PlayConfigs final : online::IAvailableConfigsManager {
    bool IsLoaded() const override { return true; }
    // Only the minimum version is offered by the server; any other config name is reported as
    // unavailable.
    bool IsConfigAvailableOnServer(std::string_view name) const override { return name == "min_version"; }
};
struct PlayMail final : online::IMailManager {
    void AddMessageIntoInbox(online::InboxMessage) override {}
    void RemoveWithId(const std::string&) override {}
};
struct PlayClock final : online::INetworkTimeManager {
    // A default time_point is the clock's epoch, so the update manager is given the same time in
    // every run.
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
};
// Every level has a record, handed over at once.
struct PlayLevels final : level::ILevelSettingsProvider {
    // Calls back before returning, with a pointer to a local record. The pointer is valid only
    // during the callback, so the receiver has to copy what it keeps. The level is noted first,
    // which lets a test see both whether settings were asked for and for which level.
    void GetLevelSettings(int level, core::GameLevelGroup, Callback callback) override {
        asked.push_back(level);
        level::LevelSettings settings;
        settings.Level = level;
        settings.FullTime = {60};
        settings.GoalDefinitions = {"type=count\nresource=Wood\ncount=5"};
        settings.ResourcesOnStart = {{3, level::EResourceType::Wood}};
        callback(&settings);
    }
    // These two drop the callback: a level asked for this way is never delivered and does not
    // appear in `asked`.
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) override {}
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) override {}
    std::vector<int> asked;
};
struct PlayEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

class PlayButtonTapTest : public RewardWindowFixture {
protected:
    PlayButtonTapTest() {
        ui::RegisterMenuComponents(host().Components());
        version.Version = "2.0.0.0";
        levelSettingsBus.DeclareSignal<level::LevelSettingsInitializedSignal>();
        levelSettings.emplace(levelSettingsBus, &levels, &saves);
    }
    // The containers belong to the base class, and C++ destroys this class's members before the
    // base destructor runs. Disposing here, the menu first and then the project, lets windows and
    // managers shut down while the fakes they use are still alive. The IsDisposed checks allow for
    // a container that was already disposed.
    ~PlayButtonTapTest() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
        // The briefing holds this test's fakes.
        if (project != nullptr && !project->IsDisposed()) project->Dispose();
    }

    // The menu at `level`; with `minVersion` the content server asks that
    // version from `minLevel` on, read before the button is made.
    void Build(int level, const char* minVersion = nullptr, int minLevel = 0) {
        // Stored before anything is built, so the button's first reading already finds this level.
        saves.profile.SetCurrentLevel(level);
        BuildWorld(
            [this](DiContainer& c) {
                c.DeclareSignal<app::UpdateRequiredSignal>();
                c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
                c.DeclareSignal<analytics::AnalyticsChallengeSerialNumberChangedSignal>();
                // Made inside the callback because the GameManager needs the project's bus. Every
                // level group gets the same 20 main-line levels and the same challenge settings.
                groups.emplace(c.Bus(), saves, kPlayMaxLevel, Challenges());
                c.Bind<app::GameManager>().FromInstance(*groups->game);
                BindBriefing(c);
            },
            [&](DiContainer& c) {
                // One scripted object fills both roles, collector and loader, so a test sets all
                // pack answers in a single place.
                packManager.emplace(project->Bus(), packs, packs);
                c.Bind<online::PackManager>().FromInstance(*packManager);
                c.Bind<online::INetworkManager>().FromInstance(network);
                c.Bind<online::IFreeSpaceManager>().FromInstance(space);
                c.Bind<core::GameVersion>().FromInstance(version);
                // Updates resolves from the finished project, so it can't move up into the first
                // callback. Without a minimum version nothing is bound, and the button has to work
                // with no update manager.
                if (minVersion != nullptr) c.Bind<app::UpdateManager>().FromInstance(Updates(minVersion, minLevel));
            });
        // Subscribed after the version has been read, so the count covers requests made from here
        // on, which are those of the taps.
        updateRequests = project->Bus().Subscribe<app::UpdateRequiredSignal>([this] { ++updatesAsked; });
        // The update and pack download windows are doubles that record what a tap opens.
        test_support::RegisterRecordingWindows(Menu(), menu->Bus(), {ui::UpdateWindow::ClassName, ui::LoadingPackWindow::ClassName});
        SceneObject& object = platform::engine::Object::Instantiate(platform::engine::Template::Parse(kPlayTemplate, "play"));
        // The object comes from a parsed template and not from a binding, so its dependencies have
        // to be filled in by hand, from the menu's container.
        menu->InjectGameObject(object);
        Step(2);
        button = object.GetComponent<ui::HSPlayButton>();
    }
    // The shipped briefing and the big dialog of the common manager, with
    // what the briefing takes.
    void BindBriefing(DiContainer& c) {
        c.DeclareSignal<save::BoosterCountChangedSignal>();
        c.DeclareSignal<ui::IncreaseLevelTimeSignal>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        c.DeclareSignal<ui::EnablePlayButtonSignal>();
        c.Bind<level::LevelSettingsManager>().FromInstance(*levelSettings);
        c.Bind<ui::IBriefingBoosterManager>().FromInstance(briefingBoosters);
        c.Bind<ui::IEnergyCheck>().FromInstance(energy);
        c.Bind<ui::IGameFlow>().FromInstance(flow);
        Shipped<ui::GenericDialogBigWindow>(c, "GenericDialogBigWindow");
        Shipped<ui::BriefingWindow>(c, "BriefingWindow");
    }
    template <class T>
    static void Shipped(DiContainer& c, const char* name) {
        // Loads the window from "ui/windows/" plus the name, such as "ui/windows/BriefingWindow".
        // NonLazy makes it along with the project, so it is ready before the first tap.
        c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load(std::string("ui/windows/") + name))
            .AsSingle()
            .NonLazy();
    }
    ui::BriefingWindow& Briefing() { return project->Resolve<ui::BriefingWindow>(); }
    ui::GenericDialogBigWindow& Intro() { return project->Resolve<ui::GenericDialogBigWindow>(); }
    // The introduction has a single button, which takes the first slot. The press goes through the
    // toolkit button, the same way as Tap.
    bool PressIntroOk() {
        return Intro().gameObject().Find("Window/Slot0")->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press();
    }

    static app::GameManager::ChallengeSettings Challenges() {
        app::GameManager::ChallengeSettings challenge;
        challenge.PointForGift = 3;
        // The first challenge level chosen. The expected 4 in the tests below comes from here, so
        // the two change together.
        challenge.StartLevel = 4;
        challenge.NextLevelOffset = 1;
        challenge.NextLevelSkip = 1;
        challenge.MinLevel = 2;
        challenge.MaxLevelOffset = 5;
        return challenge;
    }
    // Serves the version from the loopback server and returns only once the manager has read it.
    // The addresses are filled in before the manager is made, since it receives them in its
    // constructor.
    app::UpdateManager& Updates(const char* minVersion, int minLevel) {
        test_support::RouteMinVersion(server, minVersion, minLevel);
        urls.UrlGcdnPackServer = server.Url("/");
        urls.S3CommonDirectory = "common";
        updates.emplace(app::UpdateManager::Settings{0}, urls, version, project->Bus(), *async, network, configs, saves,
                        gameState, Common(), project->Resolve<ui::MenuWindowManagerMirror>(), mail, localization,
                        clock, economy, analyticsGroup.Group());
        updates->Initialize();
        // The answer arrives in real time, so each round runs a step and then sleeps 10 ms. The
        // loop stops as soon as the version is there, or after 500 rounds, at least five seconds;
        // the check after it then reports the failure.
        for (int i = 0; i < 500 && updates->GetMinVersionData().min_version != minVersion; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(updates->GetMinVersionData().min_version, minVersion);
        return *updates;
    }

    // The profile at `level` as the button reads it after a level.
    void AtLevel(int level) {
        // Changing the profile does not tell the button anything. The signal is what makes it read
        // the level again.
        saves.profile.SetCurrentLevel(level);
        project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    }
    // The windows of the last tap closed, its counts cleared.
    void CloseAll() {
        for (std::string_view name : {ui::UpdateWindow::ClassName, ui::LoadingPackWindow::ClassName}) {
            if (MenuShows(name)) Menu().Hide(*test_support::FindRecordingWindowIn(Menu(), name));
        }
        if (DialogShows()) Common().Hide<ui::GenericDialogWindow>();
        if (Intro().IsShowing()) Common().Hide<ui::GenericDialogBigWindow>();
        if (Briefing().IsShowing()) Common().Hide<ui::BriefingWindow>();
        // Closing may take further steps, so these run before the counts are cleared and can't add
        // to the next tap.
        Settle();
        // Only the counts start over. The pack answer, `loaded`, the last level checked and the
        // network keep their values, so a case that depends on them sets them itself.
        packs.checks = 0;
        updatesAsked = 0;
        analyticsGroup.Clear();
    }
    // Serial numbers are stored under the version with its dots replaced: "1.2" would become
    // "1_2".
    static std::string SerialKey(const core::GameVersion& version) {
        std::string key = version.MajorVersion();
        std::replace(key.begin(), key.end(), '.', '_');
        return key;
    }

    bool Tap() { return button->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press(); }
    // False both when the window isn't found and when it is hidden.
    bool MenuShows(std::string_view window) {
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(Menu(), window);
        return recorded != nullptr && recorded->IsShowing();
    }

    ScriptedPacks packs;
    PlayNetwork network;
    PlayFreeSpace space;
    PlayConfigs configs;
    PlayMail mail;
    PlayClock clock;
    PlayEconomy economy;
    PlayLevels levels;
    platform::signals::SignalBus levelSettingsBus;
    // Declared after the bus, the levels and the saves it points to. Members are destroyed in
    // reverse order, so the manager goes before the bus and the levels.
    std::optional<level::LevelSettingsManager> levelSettings;
    FakeBoosters briefingBoosters{stock};
    FakeEnergy energy;
    FakeFlow<FixedGameState> flow{gameState};
    core::GameVersion version;
    online::UrlSettings urls;
    test_support::LoopbackServer server;
    // These are optional because they can only be made in Build, once a project bus exists.
    std::optional<LevelGroupsRig> groups;
    std::optional<online::PackManager> packManager;
    std::optional<app::UpdateManager> updates;
    platform::signals::SubscriptionToken updateRequests;
    int updatesAsked = 0;
    ui::HSPlayButton* button = nullptr;
};

TEST_F(PlayButtonTapTest, AForcedUpdateOpensTheUpdateWindowOnlyOnlineAndFromItsLevel) {
    struct Case {
        const char* what;
        int level;
        bool online;
        bool update;
        const char* dialog;  // the error dialog of the pack check after it, "" none
    };
    const Case cases[] = {
        {"online at its level", 5, true, true, ""},
        {"offline: as if none were pending", 5, false, false, "ui.common.error.network"},
        {"below its level: let through", 2, true, false, ""},
    };
    Build(1, "9.0.0.0", 3);
    // This already holds at level 1, below the demand's first level of 3. It is about the version
    // alone; the level is weighed at the tap.
    ASSERT_TRUE(updates->IsNeedToUpdate());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtLevel(c.level);
        network.online = c.online;
        ASSERT_TRUE(Tap());
        Step();
        EXPECT_EQ(updatesAsked, c.update ? 1 : 0);
        EXPECT_EQ(MenuShows(ui::UpdateWindow::ClassName), c.update);
        const auto reported = analyticsGroup.EventsNamed("min_version");
        ASSERT_EQ(reported.size(), c.update ? 1u : 0u);
        // The event carries the version demanded, not the installed 2.0.0.0.
        if (c.update) EXPECT_EQ(test_support::AnalyticsWire::EventLine(reported.front()), "min_version version=9.0.0.0");
        EXPECT_EQ(packs.checks, c.update ? 0 : 1) << "the update ends the tap";
        EXPECT_EQ(DialogText(), c.dialog);
        // Tells how far the tap came: past the update and with a network, which is true only of
        // the level 2 case.
        EXPECT_EQ(MenuShows(ui::LoadingPackWindow::ClassName), !c.update && c.online);
        CloseAll();
    }
}

TEST_F(PlayButtonTapTest, TheMainLinePackCheckAsksTheNetworkFirstThenTheSpaceThenLoads) {
    struct Case {
        const char* what;
        ECheckingPackState answer;
        bool online;
        bool space;
        const char* dialog;
        bool loading;
        bool loadedAfterCheck = false;  // Complete: the pack counts as loaded now
        save::ELevelType type = save::ELevelType::Random;  // left alone unless the briefing opens
    };
    // A row that stops early takes the defaults: not loaded after the check, and the level type
    // left at Random. Both Complete rows run offline and without space and still expect no dialog,
    // which shows that these two conditions matter only when something has to be downloaded.
    const Case cases[] = {
        {"missing and offline", ECheckingPackState::Load, false, true, "ui.common.error.network", false},
        {"offline and full: the network is told", ECheckingPackState::Load, false, false, "ui.common.error.network", false},
        {"missing without space", ECheckingPackState::Load, true, false, "ui.common.error.no_free_space", false},
        {"missing: its download shows", ECheckingPackState::Load, true, true, "", true},
        {"no packs at all", ECheckingPackState::None, true, true, "", false},
        {"complete but still not on the device", ECheckingPackState::Complete, false, false, "", false},
        {"complete and loaded: towards the briefing", ECheckingPackState::Complete, false, false, "", false, true,
         save::ELevelType::Current},
    };
    // Level 6 is below the last main-line level, 20, so the button stays on the main line, and 6
    // is the level the download window is given.
    Build(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back before each tap, so that Current at the end can only come from this one.
        saves.profile.SetTypeLevel(save::ELevelType::Random);
        packs.answer = c.answer;
        // The last check may have set this to true, so every case starts again with the pack
        // missing.
        packs.loaded = false;
        packs.loadedAfterCheck = c.loadedAfterCheck;
        network.online = c.online;
        space.enough = c.space;
        ASSERT_TRUE(Tap());
        Step();
        EXPECT_EQ(packs.checks, 1);
        EXPECT_EQ(DialogText(), c.dialog);
        // The dialog's parameters are read only when the case expects one, since otherwise they
        // say nothing about this tap.
        if (c.dialog[0] != '\0') {
            auto& dialog = project->Resolve<ui::GenericDialogWindow>().CurrentParams();
            EXPECT_EQ(dialog.HeaderText, "ui.common.error");
            // With no close button and a single button below, the player has one way out of the
            // error.
            EXPECT_FALSE(dialog.AllowCloseButton);
            ASSERT_EQ(dialog.Buttons.size(), 1u);
        }
        EXPECT_EQ(MenuShows(ui::LoadingPackWindow::ClassName), c.loading);
        if (c.loading) {
            ASSERT_TRUE(MenuShows(ui::LoadingPackWindow::ClassName));
            const auto& args = test_support::FindRecordingWindowIn(Menu(), ui::LoadingPackWindow::ClassName)->Args();
            ASSERT_EQ(args.size(), 2u);
            // The arguments come in a fixed order, the level and then the kind of pack, and each
            // cast must name the exact type stored.
            EXPECT_EQ(std::any_cast<int>(args[0]), 6);
            EXPECT_EQ(std::any_cast<ui::LevelPackType>(args[1]), ui::LevelPackType::LineLevels);
        }
        EXPECT_EQ(saves.profile.GetTypeLevel(), c.type);
        CloseAll();
    }
}

TEST_F(PlayButtonTapTest, AChallengeLevelWhosePackIsMissingStaysChosenAndLoadsAsAChallenge) {
    // The profile stands at the last main-line level, which already counts as finished: the button
    // turns to challenges at 20, not at 21.
    Build(kPlayMaxLevel);
    ASSERT_EQ(button->CurrentState(), ui::HSPlayButton::ButtonState::Challenge);
    // The first tap fails at the pack check on purpose. By then the level has been chosen and
    // stored, which is what the second tap has to build on.
    network.online = false;
    ASSERT_TRUE(Tap());
    Step();
    EXPECT_EQ(DialogText(), "ui.common.error.network");
    const int chosen = packs.checkedLevel;
    EXPECT_EQ(chosen, 4) << "the first challenge: the start level";
    // Marks a challenge level as already chosen. It is set even though the tap ended in an error,
    // so the next tap keeps level 4.
    EXPECT_TRUE(saves.profile.GetChallengeLevelGenerate());
    CloseAll();

    network.online = true;
    ASSERT_TRUE(Tap());
    Step();
    EXPECT_EQ(packs.checkedLevel, chosen) << "the same level, not chosen again";
    // Two taps, one challenge: the number goes up when a level is chosen, not each time the player
    // tries to start it.
    EXPECT_EQ(saves.profile.GetChallengeLevelSerialNumber(SerialKey(version)), 1) << "counted once";
    ASSERT_TRUE(MenuShows(ui::LoadingPackWindow::ClassName));
    const auto& args = test_support::FindRecordingWindowIn(Menu(), ui::LoadingPackWindow::ClassName)->Args();
    EXPECT_EQ(std::any_cast<int>(args[0]), chosen);
    EXPECT_EQ(std::any_cast<ui::LevelPackType>(args[1]), ui::LevelPackType::ChallengeLevels);
}

// Follows the order of one first tap: the introduction opens and the flag is stored, then the ok
// closes it, the settings of level 4 are asked for and the briefing opens. Two more taps skip the
// introduction and ask for the same level again.
TEST_F(PlayButtonTapTest, TheFirstChallengeIsIntroducedItsOkLeadsToTheBriefingAndLaterTapsGoStraightThere) {
    Build(kPlayMaxLevel);
    // Complete keeps the download window out of the way, so the tap gets as far as the
    // introduction.
    packs.answer = ECheckingPackState::Complete;
    ASSERT_TRUE(Tap());
    Settle();
    ASSERT_TRUE(Intro().IsShowing());
    const auto& intro = Intro().CurrentParams();
    EXPECT_EQ(intro.HeaderText, "ui.common.challenge_intro.header");
    EXPECT_EQ(intro.DescriptionText, "ui.common.challenge_intro.description");
    EXPECT_TRUE(intro.LocalizeText);
    EXPECT_FALSE(intro.AllowCloseButton);
    ASSERT_EQ(intro.Buttons.size(), 1u);
    EXPECT_EQ(intro.Buttons[0].Text, "ui.common.ok");
    EXPECT_EQ(intro.Buttons[0].State, ui::GenericDialogWindow::ButtonState::Green);
    EXPECT_FALSE(Briefing().IsShowing()) << "the briefing waits for the ok";
    EXPECT_TRUE(levels.asked.empty()) << "no level settings before the ok";
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Random);
    // The flag is already stored while the introduction is up. It records that the introduction
    // was offered, not that the player pressed ok.
    EXPECT_TRUE(saves.profile.GetChallengeFirstEvent());

    ASSERT_TRUE(PressIntroOk());
    Settle();
    EXPECT_FALSE(Intro().IsShowing());
    ASSERT_TRUE(Briefing().IsShowing());
    EXPECT_TRUE(Briefing().CurrentParams().IsChallenge);
    EXPECT_EQ(levels.asked, std::vector<int>{4}) << "the chosen challenge level's record";
    CloseAll();

    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        // Cleared for each tap, so the list shows that the record is asked for anew each time the
        // briefing opens.
        levels.asked.clear();
        ASSERT_TRUE(Tap());
        Settle();
        EXPECT_FALSE(Intro().IsShowing()) << "offered once";
        ASSERT_TRUE(Briefing().IsShowing());
        EXPECT_TRUE(Briefing().CurrentParams().IsChallenge);
        EXPECT_EQ(levels.asked, std::vector<int>{4}) << "the same level until it is won";
        CloseAll();
    }
}

// The flag is used up by the first tap whatever the pack check answers. That tap ends in the
// download window without an introduction, and the next one, with the pack complete, opens the
// briefing at once. Moving the flag behind the pack check would change this result.
TEST_F(PlayButtonTapTest, AFirstChallengeTapThatMustDownloadUsesUpTheIntroduction) {
    Build(kPlayMaxLevel);
    packs.answer = ECheckingPackState::Load;
    ASSERT_TRUE(Tap());
    Settle();
    EXPECT_TRUE(MenuShows(ui::LoadingPackWindow::ClassName));
    EXPECT_FALSE(Intro().IsShowing());
    CloseAll();

    packs.answer = ECheckingPackState::Complete;
    ASSERT_TRUE(Tap());
    Settle();
    EXPECT_FALSE(Intro().IsShowing()) << "the flag was stored before the pack check";
    ASSERT_TRUE(Briefing().IsShowing());
    EXPECT_TRUE(Briefing().CurrentParams().IsChallenge);
}

}  // namespace
}  // namespace ui_test
