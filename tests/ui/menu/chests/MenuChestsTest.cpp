// The menu's star and super ad chests from a small template, through frames
// of the headless host: the star chest's flags, pending display, flight and
// landing (with a profile whose stars-test flag reads false, and the shipped
// one that hides the widget), and the super ad chest's states.
#include "analytics/core/AnalyticsSignals.h"
#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/winstars/FXWinStar.h"
#include "fx/effects/winstars/FXWinStarInstaller.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "meta/economy/wallet/StarManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/chests/UIStarChest.h"
#include "ui/menu/chests/UISuperAdChest.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ui_test {
namespace {

// Keeps the log's lines.
class Lines final : public core::BaseLogHandler {
public:
    // The type and source are dropped and each message ends in a newline, so a test can search the
    // whole log as one string whatever the level.
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        text += std::string(message) + "\n";
    }
    std::string text;
};

// Builds the JSON of one chest object. Both widgets take the same part names, so one builder
// serves them and only the object name and the component type differ.
std::string Chest(const char* name, const char* type) {
    // The references are paths from the template's root, not from the chest. For "StarChest" the
    // prefix is "Safe/StarChest", so the count label is found at "Safe/StarChest/Count". Renaming
    // the root object in the constructor means changing this prefix too.
    const std::string p = std::string("Safe/") + name;
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [300, 500]},
        {"type": ")" + type + R"(", "Count": ")" + p + R"(/Count", "Fill": ")" + p + R"(/Fill", "Open": ")" + p +
           R"(/Open", "Close": ")" + p + R"(/Close", "Light": ")" + p + R"(/Light", "OpenButton": ")" + p +
           R"(/OpenButton", "PopupButton": ")" + p + R"(/PopupButton", "Raycast": ")" + p + R"(/Raycast"}],
      "children": [{"name": "Count", "components": [{"type": "Text"}]},
        {"name": "Fill", "components": [{"type": "Image", "imageType": "Filled"}]},
        {"name": "Open"}, {"name": "Close", "components": [{"type": "Image"}]}, {"name": "Light"},
        {"name": "OpenButton", "components": [{"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "PopupButton", "components": [{"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "Raycast", "components": [{"type": "Image"}]}]})";
}

// Fixture for both chests. A test sets the profile, the capacity and the flag first, then calls
// Build, then usually Initialize. Frames advance only through Step, so each test decides how much
// time passes.
class MenuChestsTest : public WindowFixture {
protected:
    // Puts in place what Build loads later: the component types that the templates name, the two
    // template files and the log system.
    MenuChestsTest() {
        host().SetScreenSize(1080, 1920);
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        // The two chests are siblings under one root. Build relies on that when it goes from the
        // star chest to its parent to find the super ad chest.
        WriteContent("prefabs/Safe.json", std::string(R"({"objects": [{"name": "Safe", "components": [{"type": "RectTransform"}],
            "children": [)") + Chest("StarChest", "UIStarChest") + ", " + Chest("SuperAdChest", "UISuperAdChest") +
                                              "]}]}");
        // The flying star uses the real content template, copied into this test's own content
        // folder, because Build loads "fx/FXWinStar" from there. The folder has to exist before
        // the file is written.
        std::ifstream star(test_support::ContentDir() / "prefabs/fx/FXWinStar.json");
        std::stringstream text;
        text << star.rdbuf();
        std::filesystem::create_directories(contentDir() / "prefabs/fx");
        WriteContent("prefabs/fx/FXWinStar.json", text.str());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
    }

    // Wires the project container, then the scene container, then the test's own replacements. The
    // capacity is bound here, so a test that wants another value sets it before the call.
    void Build() {
        BuildProject([this](DiContainer& c) {
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<meta::StarsUpdatedSignal>();
            c.DeclareSignal<ui::EnablePlayButtonSignal>();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<analytics::AdWatchedCountUpdated>();
            c.DeclareSignal<meta::ChestOpenSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            // The plain integer is bound under an id and only for the star manager, so it can't be
            // picked up by another class that asks for an integer.
            c.Bind<std::int32_t>().WithId("MaxCountStar").FromInstance(capacity).WhenInjectedInto<meta::StarManager>();
            c.BindInterfacesAndSelfTo<meta::StarManager>().AsSingle();
            c.Install<fx::FXWinStarInstaller>(platform::engine::Template::Load("fx/FXWinStar"));
        });
        auto& bus = project->Bus();
        // The recorders subscribe before the scene container is built, so a signal sent while the
        // widgets are being created would be recorded as well.
        _tokens.push_back(bus.Subscribe<ui::EnablePlayButtonSignal>(
            [this](const ui::EnablePlayButtonSignal& s) { playButtons.push_back(s.Flag); }));
        _tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) {
            if (s.AudioClip == fx::AudioUIHandler::EUIAudioClip::ChestAviable) ++chestSounds;
        }));
        // A child of the project container: the widgets are created here but find the signals, the
        // profile and the star manager in the parent.
        scene = std::make_unique<DiContainer>(project.get());
        scene->Bind<ui::UIStarChest>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("Safe"))
            .AsSingle()
            .NonLazy();
        scene->Build();
        // The popups' dialog is a double that records what it is shown with.
        test_support::RecordingWindowIn(Common(), project->Bus(), "GenericDialogWindow");
        // The flag reader is replaced after the widget exists but before a test calls Initialize
        // or UpdateState. With the shipped reader the chest would stay hidden and the other star
        // tests would have nothing to look at.
        star = &scene->Resolve<ui::UIStarChest>();
        // The shipped profile answers the stars flag as set; the others read it false.
        if (!shippedStarsFlag) star->SetStarsTestFlag([](const save::ISaveStorage&) { return false; });
        // Only the star chest is bound in the container. The super ad chest came with the same
        // prefab instance and is reached through the shared parent.
        ad = star->gameObject().parent()->Find("SuperAdChest")->GetComponent<ui::UISuperAdChest>();
        // The settings are read from the field on every call, so a test can change them between
        // two signals without building again.
        ad->SetSettingsSource([this] { return adSettings; });
    }

    platform::engine::SceneObject& StarPart(const std::string& path) { return *star->gameObject().Find(path); }
    platform::engine::SceneObject& AdPart(const std::string& path) { return *ad->gameObject().Find(path); }
    static std::string TextOf(platform::engine::SceneObject& o) { return o.GetComponent<platform::ui::Text>()->text(); }
    static float FillOf(platform::engine::SceneObject& o) { return o.GetComponent<platform::ui::Image>()->fillAmount(); }
    save::ISaveStorage& Profile() { return saves.profile; }
    // Counts stars in flight across the whole scene, wherever they are parented. Inactive objects
    // are searched too, then left out by the active check, so a star that went back to its pool
    // counts as zero.
    int FlyingStars() {
        int count = 0;
        for (auto* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
            for (auto* s : root->GetComponentsInChildren<fx::FXWinStar>(true)) count += s->gameObject().activeSelf() ? 1 : 0;
        }
        return count;
    }
    void GameState(save::GameState to) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->NewGameState = to;
        project->Bus().Fire(signal);
    }

    // Declared before the log system that is given it, so it is constructed first and destroyed
    // last. Keep this order.
    Lines logHandler;
    // Optional because it is created in the constructor's body, after the host has been set up.
    std::optional<core::LogSystem> logSystem;
    KeyLocalization localization;
    test_support::ProfileSaveManager saves;
    std::int32_t capacity = 10;
    bool shippedStarsFlag = false;
    ui::UISuperAdChest::ChestSettings adSettings;
    ui::UIStarChest* star = nullptr;
    ui::UISuperAdChest* ad = nullptr;
    // The flags of the play button signals in order. False then true means the buttons were
    // blocked once and given back once; an empty list means that no flight touched them.
    std::vector<bool> playButtons;
    int chestSounds = 0;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

// With four stars and no arrival shown yet, the chest would normally start a flight, as the first
// arrival test shows. Here neither Initialize nor the stars signal may do so, and the empty play
// button list proves it.
TEST_F(MenuChestsTest, TheShippedStarsFlagHidesTheStarChestWhateverTheCount) {
    shippedStarsFlag = true;
    Profile().SetStarCount(4);
    Build();
    EXPECT_FALSE(star->gameObject().activeSelf());
    star->Initialize();
    project->Bus().Fire(meta::StarsUpdatedSignal{4});
    EXPECT_FALSE(star->gameObject().activeSelf());
    EXPECT_TRUE(playButtons.empty());
}

TEST_F(MenuChestsTest, NoStarYetHidesTheChestAndAShownArrivalShowsTheCountAtOnce) {
    Build();
    star->Initialize();
    EXPECT_FALSE(star->gameObject().activeSelf()) << "first arrival not shown, 0 stars";
    // Marking the first arrival as shown leaves no flight pending, so the signal writes the real
    // count straight away: 7 of 10 gives a fill of 0.7.
    Profile().SetFirstStarEvent();
    Profile().SetStarCount(7);
    project->Bus().Fire(meta::StarsUpdatedSignal{7});
    EXPECT_TRUE(star->gameObject().activeSelf());
    EXPECT_EQ(TextOf(StarPart("Count")), "7/10");
    EXPECT_FLOAT_EQ(FillOf(StarPart("Fill")), 0.7f);
    EXPECT_TRUE(StarPart("PopupButton").activeSelf());
    EXPECT_TRUE(StarPart("Close").activeSelf());
    EXPECT_FALSE(StarPart("OpenButton").activeSelf());
    EXPECT_FALSE(StarPart("Raycast").activeSelf());
    EXPECT_EQ(chestSounds, 0);
    EXPECT_TRUE(playButtons.empty());

    // Only Empty and Menu refresh; the stars signal does in any state.
    Profile().SetStarCount(8);
    GameState(save::GameState::Gameplay);
    // The profile already holds 8, but the label keeps 7 because entering gameplay doesn't refresh
    // the chest. Returning to the menu does.
    EXPECT_EQ(TextOf(StarPart("Count")), "7/10");
    GameState(save::GameState::Menu);
    EXPECT_EQ(TextOf(StarPart("Count")), "8/10");
}

// Follows one arrival through its stages: pending count, wait, flight, landing, shake. The steps
// count frames at 60 a second, so 54 frames are 0.9 s.
TEST_F(MenuChestsTest, AFirstArrivalFliesAStarIntoTheChestThenShowsTheNewCount) {
    Profile().SetStarCount(4);
    Build();
    star->Initialize();
    // While the star is pending the chest shows one less than the profile, 3 for a stored 4, so
    // that the landing can add the last one.
    EXPECT_EQ(TextOf(StarPart("Count")), "3/10");
    EXPECT_FLOAT_EQ(FillOf(StarPart("Fill")), 0.3f);
    EXPECT_EQ(playButtons, std::vector<bool>{false});
    Step(54);  // 0.9 s: still waiting
    EXPECT_EQ(FlyingStars(), 0);
    // Frame 63 is 1.05 s after the start, just past the one second wait.
    Step(9);
    ASSERT_EQ(FlyingStars(), 1) << "spawned after 1 s";
    Step(66);  // 1.1 s into the flight
    EXPECT_EQ(FlyingStars(), 1);
    // The profile isn't marked until the star lands. Marking it earlier would lose the arrival if
    // the menu closed during the flight.
    EXPECT_FALSE(Profile().GetFirstStarEvent());
    Step(9);
    EXPECT_EQ(FlyingStars(), 0) << "back in its pool at 1.2 s";
    EXPECT_TRUE(Profile().GetFirstStarEvent());
    EXPECT_FALSE(Profile().GetCollectStarEvent());
    // The label and the play buttons are checked two frames after the landing, since they follow
    // the star's return to its pool.
    Step(2);
    EXPECT_EQ(TextOf(StarPart("Count")), "4/10");
    EXPECT_FLOAT_EQ(FillOf(StarPart("Fill")), 0.4f);
    EXPECT_EQ(playButtons, (std::vector<bool>{false, true}));
    EXPECT_TRUE(star->IsFlying()) << "the closed chest shakes";
    // The shake still counts as flying. About one more second of frames ends it.
    Step(62);
    EXPECT_FALSE(star->IsFlying());
}

// Runs two counts on one widget. With 10 stars the chest reads 9/10 and fills on landing; with 12
// it reads 11/10 and is already full before the star arrives.
TEST_F(MenuChestsTest, AFullChestShowsTheOpenCaptionOnlyWhenTheStarLands) {
    for (int stars : {10, 12}) {
        playButtons.clear();
        chestSounds = 0;
        Profile().SetFirstStarEvent();
        // The first arrival is already marked, so here it is the collect flag that asks for the
        // flight.
        Profile().SetCollectStarEvent(true);
        Profile().SetStarCount(stars);
        // Built on the first pass only. The second pass starts from the opened chest the first one
        // left behind, so it also checks that the count replaces the open caption again.
        if (star == nullptr) Build();
        star->UpdateState();
        EXPECT_EQ(TextOf(StarPart("Count")), std::to_string(stars - 1) + "/10");
        const bool fullBefore = stars - 1 >= 10;
        // A chest that was full before this star can be opened at once, though its caption still
        // shows the old count: 11 is at least 10, while 9 isn't.
        EXPECT_EQ(StarPart("OpenButton").activeSelf(), fullBefore) << stars;
        EXPECT_EQ(StarPart("Raycast").activeSelf(), fullBefore) << stars;
        EXPECT_EQ(chestSounds, 0);
        // 160 frames are about 2.7 s, enough for the one second wait, the 1.2 s flight and the
        // landing.
        Step(160);
        EXPECT_EQ(TextOf(StarPart("Count")), "ui.window.chest.open") << stars;
        EXPECT_EQ(chestSounds, 1);
        for (const char* shown : {"Open", "Light", "OpenButton", "Raycast"}) EXPECT_TRUE(StarPart(shown).activeSelf());
        for (const char* hidden : {"PopupButton", "Close"}) EXPECT_FALSE(StarPart(hidden).activeSelf());
        EXPECT_FALSE(Profile().GetCollectStarEvent());
        EXPECT_EQ(playButtons, (std::vector<bool>{false, true}));
    }
}

TEST_F(MenuChestsTest, AWidgetGoneMidFlightReturnsItsStarAndGivesThePlayButtonsBack) {
    Profile().SetStarCount(4);
    Build();
    star->Initialize();
    // Frame 90 is 1.5 s, about halfway through the flight.
    Step(90);
    ASSERT_EQ(FlyingStars(), 1);
    platform::engine::Object::Destroy(&star->gameObject());
    // One frame lets the destruction take effect. The star must go back and the play buttons must
    // be enabled although no landing happened, or the menu would stay blocked.
    Step(1);
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_EQ(playButtons, (std::vector<bool>{false, true}));
    // Runs well past the moment of landing, so a callback left over from the flight would have
    // marked the arrival by now.
    Step(200);
    EXPECT_FALSE(Profile().GetFirstStarEvent()) << "the arrival shows again next time";
}

// Three stars against a capacity raised from 0 to 1 make a full chest with a fill of 1, and the
// correction must leave a line in the log.
TEST_F(MenuChestsTest, StarCapacityBelowOneReadsAsOne) {
    capacity = 0;
    Profile().SetFirstStarEvent();
    Profile().SetStarCount(3);
    Build();
    star->Initialize();
    EXPECT_EQ(TextOf(StarPart("Count")), "ui.window.chest.open");
    EXPECT_FLOAT_EQ(FillOf(StarPart("Fill")), 1.0f);
    bool logged = logHandler.text.find("[UIStarChest] capacity 0 is below 1; 1 is used") != std::string::npos;
    // The line may reach either the handler given to the log system or the host's own log, so both
    // are searched and one match is enough.
    for (const auto& entry : logs()) logged = logged || entry.message.find("[UIStarChest] capacity 0 is below 1; 1 is used") != std::string::npos;
    EXPECT_TRUE(logged) << "an error line names the widget: " << logHandler.text;
}

TEST_F(MenuChestsTest, StarPopupExplainsTheCapacity) {
    Profile().SetFirstStarEvent();
    Profile().SetStarCount(1);
    Build();
    star->Initialize();
    star->OnPopupClick();
    auto* dialog = test_support::FindRecordingWindowIn(Common(), "GenericDialogWindow");
    // An assertion, because the next line reads the dialog's first argument and would dereference
    // a null pointer.
    ASSERT_TRUE(dialog != nullptr && dialog->IsShowing());
    const auto& params = std::any_cast<const ui::GenericDialogWindow::WindowParams&>(dialog->Args().at(0));
    EXPECT_EQ(params.HeaderText, "ui.popup.star_chest.header");
    EXPECT_EQ(params.DescriptionText, "10t") << "the text key formatted with the capacity";
    EXPECT_FALSE(params.AllowCloseButton);
    ASSERT_EQ(params.Buttons.size(), 1u);
    EXPECT_EQ(params.Buttons[0].Text, "ui.common.ok");
}

TEST_F(MenuChestsTest, TheChestsButtonsAnswerOnceTheWidgetsStarted) {
    Profile().SetFirstStarEvent();
    Profile().SetStarCount(1);
    Build();
    star->Initialize();
    // The buttons answer only after the widgets have started, which takes a frame. The click then
    // goes through the button itself instead of calling the popup method.
    Step(1);
    StarPart("PopupButton").GetComponent<ui::UIButton2022>()->onClick().Invoke();
    auto* dialog = test_support::FindRecordingWindowIn(Common(), "GenericDialogWindow");
    ASSERT_TRUE(dialog != nullptr && dialog->IsShowing()) << "the button injected after the widget still reaches it";
}

// The count shown is the watches minus the watches at the latest opening. For example 17 watches
// and an opening at 10 give 7/10. The first two rows show that at level 20 two watches hide the
// chest and three show it; the third shows that disabling wins over both level and watches.
TEST_F(MenuChestsTest, SuperAdChestStatesByWatchesLevelAndOpening) {
    Build();
    struct Case {
        bool enabled;
        int level, watches, latest, count;
        ui::UISuperAdChest::EState state;
        const char* text;
        float fill;
    };
    using S = ui::UISuperAdChest::EState;
    // Watches only grow, as in play.
    for (const Case& c : std::vector<Case>{
             {true, 20, 2, 0, 10, S::Empty, "", 0},
             {true, 20, 3, 0, 10, S::Normal, "3/10", 0.3f},
             {false, 40, 3, 0, 10, S::Empty, "", 0},
             {true, 30, 3, 8, 10, S::Normal, "0/10", 0.0f},  // a stored opening above the watches
             {true, 30, 4, 0, 0, S::Full, "ui.window.chest.open", 1.0f},  // a capacity of 0 reads as 1
             {true, 30, 7, 0, 10, S::Normal, "7/10", 0.7f},
             {true, 30, 10, 0, 10, S::Full, "ui.window.chest.open", 1.0f},
             {true, 30, 17, 10, 10, S::Normal, "7/10", 0.7f},
         }) {
        // The order here is capacity, enabled, then the third setting, which differs from the
        // order of the table's columns.
        adSettings = {c.count, c.enabled, 28};
        Profile().SetCurrentLevel(c.level);
        Profile().SetSuperAdChestLatestOpen(c.latest);
        while (Profile().GetAdWatchesCount() < c.watches) Profile().IncreaseAdWatchesCount();
        // The profile setters tell the widget nothing. This signal makes it read the profile and
        // the settings again.
        project->Bus().Fire(analytics::AdWatchedCountUpdated{});
        EXPECT_EQ(ad->State(), c.state) << c.watches << "/" << c.latest;
        EXPECT_EQ(ad->gameObject().activeSelf(), c.state != S::Empty);
        // A hidden chest's label and fill are not checked, so the empty text in those rows is only
        // a filler.
        if (c.state == S::Empty) continue;
        EXPECT_EQ(TextOf(AdPart("Count")), c.text) << c.watches << "/" << c.latest;
        EXPECT_FLOAT_EQ(FillOf(AdPart("Fill")), c.fill);
        EXPECT_EQ(AdPart("PopupButton").activeSelf(), c.state == S::Normal);
        EXPECT_EQ(AdPart("Light").activeSelf(), c.state == S::Full);
    }
    EXPECT_EQ(chestSounds, 0) << "no state plays a sound";
}

TEST_F(MenuChestsTest, SuperAdChestRefreshesOnItsOwnChestOnlyAndItsPopupSaysTen) {
    adSettings = {5, true, 28};
    Profile().SetCurrentLevel(30);
    Build();
    ad->Initialize();
    EXPECT_EQ(TextOf(AdPart("Count")), "0/5");
    // Raises the watches without the signal that would refresh the chest, so a change of the label
    // can only come from the chest signals that follow.
    Profile().IncreaseAdWatchesCount();
    project->Bus().Fire(meta::ChestOpenSignal{core::EChestType::AdChest});
    EXPECT_EQ(TextOf(AdPart("Count")), "0/5") << "another chest";
    project->Bus().Fire(meta::ChestOpenSignal{core::EChestType::SuperAdChest});
    EXPECT_EQ(TextOf(AdPart("Count")), "1/5");
    // The capacity is 5 in this test, which tells the fixed number in the popup apart from the
    // setting.
    ad->OnPopupClick();
    const auto& params = std::any_cast<const ui::GenericDialogWindow::WindowParams&>(
        test_support::FindRecordingWindowIn(Common(), "GenericDialogWindow")->Args().at(0));
    EXPECT_EQ(params.HeaderText, "ui.popup.super_ad_chest.header");
    EXPECT_EQ(params.DescriptionText, "10t") << "the fixed ten, not the capacity";
}

}  // namespace
}  // namespace ui_test
