// The level-pack download window from its shipped template in a menu scene:
// it follows a download, hides itself when none runs (with an error when
// the level's pack is still missing), turns the loaders' failures into
// dialogs also while hidden, and reports the download to analytics.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/Paths.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/ILevelPackDownloads.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "tests/support/RecordingWindow.h"
#include "ui/menu/tabs/TabsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using Pack = ui::LoadingPackWindow;
using Type = ui::LevelPackType;

// A download driven by hand: tests set the plain fields and the window reads them through the
// interface at its next frame. With loading off the three figures read 0 whatever the fields hold.
struct FakeDownloads final : ui::ILevelPackDownloads {
    bool IsLoadingLevelPack() const override { return loading; }
    // A fraction, not a percentage: 5 of 20 gives 0.25, which the bar takes as its fill.
    float GetDownloadProgress() const override { return loading ? current / total : 0; }
    float GetDownloadTotalInMegabytes() const override { return loading ? total : 0; }
    float GetDownloadCurrentInMegabytes() const override { return loading ? current : 0; }
    // Notes the question as level, slash, number of the pack type, so level 7 with Strike5 becomes
    // "7/1". The answer is the same for any level.
    bool IsLoadedLevelPackForLevel(int level, online::EPackType type) const override {
        asked.push_back(std::to_string(level) + "/" + std::to_string(static_cast<int>(type)));
        return present;
    }
    // Fixed values that do not depend on loading, which is why the url and the error turn up at
    // the end of the expected analytics lines even after a download that went well.
    std::map<std::string, std::string> GetLastLoadInfo() const override {
        return {{"url", "packs/line_2"}, {"error", "timeout"}};
    }

    bool loading = false;
    bool present = true;
    float current = 0;
    float total = 0;
    // Mutable because the interface's query is const and still has to be noted.
    mutable std::vector<std::string> asked;
};

// Puts the window in a scene container under the project's, with the menu window manager showing
// it and the common manager showing its error dialogs. What the window sends out is collected in
// states, dialogArgs and analytics, and the tests compare these lists whole, so a repeated signal,
// dialog or report fails them too.
class LoadingPackWindowTest : public WindowFixture {
protected:
    LoadingPackWindowTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        host().Application().streamingAssetsPath = test_support::ContentDir();
        // Made before the project is built, because the binding below dereferences the optional.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // The signals are declared in the project container, and the tests fire them on the
        // project's bus although the window lives in the scene.
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.DeclareSignal<ui::LoadingPackSignal>();
            c.DeclareSignal<online::NetworkErrorSignal>();
            c.DeclareSignal<online::SpaceErrorSignal>();
            c.DeclareSignal<online::LoadedLevelPackSignal>();
            c.DeclareSignal<online::QuitLoadingLevelPackSignal>();
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        });
        // Turns the window's state signals into words; any state other than Start is noted as End.
        signals = project->Bus().Subscribe<ui::LoadingPackSignal>([this](const ui::LoadingPackSignal& signal) {
            states.push_back(signal.State == ui::LevelPackState::Start ? "Start" : "End");
        });
        // A child of the project container, so the window finds the log system, the signals and
        // the analytics bound there.
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        scene->Bind<ui::ILevelPackDownloads>().FromInstance(downloads);
        scene->Bind<Pack, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/LoadingPackWindow"))
            .AsSingle()
            .NonLazy();
        // The managers and the downloads are bound by now, so the window can be given them when it
        // is made.
        scene->Build();
        // The error dialog is a double that notes what the window asks of it.
        test_support::RecordingWindowIn(Common(), project->Bus(), ui::GenericDialogWindow::ClassName);
    }
    Pack& Window() { return scene->Resolve<Pack>(); }
    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }
    // Returns "off" for a switched-off text object, so a hidden text can be told from one that is
    // shown but empty.
    std::string ProgressText() {
        auto* text = Window().gameObject().Find("Window/Progress")->GetComponent<platform::ui::Text>();
        return text->gameObject().activeSelf() ? text->text() : "off";
    }
    platform::ui::Image& Bar() { return *Window().gameObject().Find("Window/Bar/Fill")->GetComponent<platform::ui::Image>(); }
    // The description of every error dialog opened, in order.
    std::vector<std::string> Dialogs() {
        std::vector<std::string> texts;
        for (const auto& args : dialogArgs) {
            // The cast to a reference needs the first argument to be exactly the dialog's
            // WindowParams; a dialog opened without arguments makes at(0) throw, and the test
            // fails.
            texts.push_back(std::any_cast<const ui::GenericDialogWindow::WindowParams&>(args.at(0)).DescriptionText);
        }
        return texts;
    }
    // The arguments are positional: the level, then the pack type. Both may be left out, and the
    // tests also pass the level alone.
    void Show(std::vector<std::any> args = {}) { Menu().Show(Window(), std::move(args)); }
    // Steps frames, noting each dialog show the common manager makes.
    void Frames(int count) {
        // Steps one frame at a time, since a dialog opened in the middle of a longer step could be
        // replaced by another before it was noted.
        for (int i = 0; i < count; ++i) {
            Step(1);
            NoteDialog();
        }
    }
    // Copies the arguments of a showing error dialog and hides it at once, so one opening is noted
    // once and the next can be seen. Tests call it straight after firing a signal, to catch a
    // dialog that opens without a frame passing.
    void NoteDialog() {
        test_support::RecordingWindow* dialog = test_support::FindRecordingWindowIn(Common(), ui::GenericDialogWindow::ClassName);
        // The search gives null when the manager has no such dialog.
        if (dialog != nullptr && dialog->IsShowing()) {
            dialogArgs.push_back(dialog->Args());
            Common().Hide(*dialog);
        }
    }
    // Gives one line for each report of the operation, in the order sent, with its values joined
    // by spaces, as in "25.1 ChallengeLevels packs/line_2 timeout". An empty first value adds
    // neither text nor a space.
    std::vector<std::string> Reports(const std::string& operation) {
        std::vector<std::string> found;
        for (const test_support::AnalyticsReport& report : analytics.reports()) {
            if (report.Operation != operation) continue;
            std::string line;
            for (const std::string& value : report.Values) line += (line.empty() ? "" : " ") + value;
            found.push_back(line);
        }
        return found;
    }

    // Declared before the log system that is built with it, so it is also destroyed after it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    FakeDownloads downloads;
    test_support::AnalyticsWire analytics;
    std::vector<std::string> states;
    // One entry for each noted dialog, holding its whole argument list: the first index picks the
    // dialog, the second the argument.
    std::vector<std::vector<std::any>> dialogArgs;
    // Declared last, so it is destroyed before states, which the subscription's lambda writes to.
    platform::signals::SubscriptionToken signals;
};

TEST_F(LoadingPackWindowTest, WithoutArgumentsItClosesAtTheFirstFrameWithoutAnError) {
    Show();
    EXPECT_TRUE(Window().IsShowing());
    // The values a show without arguments leaves: level -1 stands for no level, and for it the
    // downloads are not asked about a pack.
    EXPECT_EQ(Window().TargetLevel(), -1);
    EXPECT_EQ(Window().CurrentLevelPackType(), Type::Other);
    EXPECT_FALSE(Bar().enabled()) << "no download runs";
    // The window closes itself because no download runs; the 60 frames leave time for the hide to
    // finish and for the End state to be sent.
    Frames(60);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(Menu().IsShowingAny());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(downloads.asked.empty()) << "no level to look for";
    EXPECT_EQ(states, (std::vector<std::string>{"Start", "End"}));
    EXPECT_EQ(Reports("DownloadWindowOpened"), std::vector<std::string>{"Other packs/line_2"});
    EXPECT_TRUE(Reports("DownloadWindowClosed").empty()) << "nothing was downloading";
}

TEST_F(LoadingPackWindowTest, ItFollowsTheDownloadAndClosesWithoutADialogWhenThePackArrived) {
    // Set before the show: with loading still off the window would close itself instead of
    // following the download.
    downloads.loading = true;
    downloads.total = 20;
    downloads.current = 5;
    Show({7, Type::EventsLevels});
    EXPECT_EQ(Window().PackType(), online::EPackType::Strike5) << "event levels are five-streak packs";
    EXPECT_TRUE(Bar().enabled());
    Frames(1);
    EXPECT_EQ(ProgressText(), "5.0Mb/20.0Mb");
    EXPECT_FLOAT_EQ(Bar().fillAmount(), 0.25f);
    downloads.current = 15.25f;
    Frames(1);
    // One decimal is shown. 15.25 is exact in binary, so the tie goes to the even digit and prints
    // 15.2, not 15.3.
    EXPECT_EQ(ProgressText(), "15.2Mb/20.0Mb");
    EXPECT_TRUE(Window().IsShowing());

    // The end of the download is what makes the window look for the pack. The 60 frames go on
    // after that, and the list below still holds a single question.
    downloads.loading = false;
    Frames(60);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(downloads.asked, std::vector<std::string>{"7/1"});
    EXPECT_TRUE(Dialogs().empty());
}

// The text is switched off, but the bar goes on working from the fraction, 0.025 / 0.05 = 0.5. The
// test fixes that a total of 0.05 counts as tiny, not where the limit lies.
TEST_F(LoadingPackWindowTest, ATinyDownloadHidesTheTextWhileTheBarFills) {
    downloads.loading = true;
    downloads.total = 0.05f;
    downloads.current = 0.025f;
    Show({3});
    Frames(1);
    EXPECT_EQ(ProgressText(), "off");
    EXPECT_FLOAT_EQ(Bar().fillAmount(), 0.5f);
}

TEST_F(LoadingPackWindowTest, APackStillMissingAfterTheDownloadIsAnErrorAndTheWindowCloses) {
    // Loading stays off from the start, so the first frame finds no download running, as after one
    // that ended; the missing pack alone makes the difference to a silent close.
    downloads.present = false;
    Show({4, Type::LineLevels});
    Frames(60);
    EXPECT_FALSE(Window().IsShowing());
    // The texts are localization keys, which is why LocalizeText has to be set.
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"ui.common.error.unknown"});
    const auto& params = std::any_cast<const ui::GenericDialogWindow::WindowParams&>(dialogArgs.at(0).at(0));
    EXPECT_EQ(params.HeaderText, "ui.common.error");
    EXPECT_TRUE(params.LocalizeText);
    EXPECT_FALSE(params.AllowCloseButton);
    // Asserted rather than expected, so that the first button is not read from an empty list.
    ASSERT_EQ(params.Buttons.size(), 1u);
    EXPECT_EQ(params.Buttons[0].Text, "ui.common.ok");
}

TEST_F(LoadingPackWindowTest, OkDuringTheDownloadHidesItAndReportsTheShareLoaded) {
    downloads.loading = true;
    downloads.total = 40;
    // 10.02 of 40 is 25.05 percent, which the report rounds to 25.1.
    downloads.current = 10.02f;
    Show({2, Type::ChallengeLevels});
    Frames(1);
    auto* ok = Window().gameObject().Find("Window/Ok")->GetComponent<ui::UIButton2022>();
    // Presses the inner button that the wrapper drives. Loading is still on, so the close that
    // follows comes from this press and not from the end of the download.
    ASSERT_TRUE(ok->ToolkitButton()->Press());
    Frames(60);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_TRUE(downloads.loading) << "the download goes on";
    EXPECT_EQ(Reports("DownloadWindowClosed"), std::vector<std::string>{"25.1 ChallengeLevels packs/line_2 timeout"});
    EXPECT_EQ(states, (std::vector<std::string>{"Start", "End"}));
}

// A download that has not learnt its size reports nothing loaded, not a
// division by zero.
TEST_F(LoadingPackWindowTest, ClosingBeforeTheDownloadKnowsItsSizeReportsNothingLoaded) {
    downloads.loading = true;
    Show({2, Type::LineLevels});
    // Loading is on with a total of 0, so the fake's own progress would be 0 / 0; the report must
    // still read 0.0.
    downloads.total = 0;
    Menu().Hide(Window());
    Frames(60);
    EXPECT_EQ(Reports("DownloadWindowClosed"), std::vector<std::string>{"0.0 LineLevels packs/line_2 timeout"});
}

TEST_F(LoadingPackWindowTest, LoaderFailuresOpenTheirDialogsAlsoWhileTheWindowIsHidden) {
    // Fired before any show: the window has to listen from the time it is made, not from the time
    // it opens.
    project->Bus().Fire(online::NetworkErrorSignal{});
    NoteDialog();
    EXPECT_FALSE(Window().IsShowing());

    downloads.loading = true;
    downloads.total = 10;
    Show({1, Type::LineLevels});
    Frames(1);
    // Loading is left on, so it is the failure that closes the window here, not a finished
    // download.
    project->Bus().Fire(online::SpaceErrorSignal{});
    NoteDialog();
    Frames(60);
    EXPECT_FALSE(Window().IsShowing()) << "a failure closes the showing window";
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ui.common.error.server", "ui.common.error.no_free_space"}));
}

TEST_F(LoadingPackWindowTest, FinishedAndQuitDownloadsAreReportedWithThePackKindOfTheLastShow) {
    auto& bus = project->Bus();
    // The signal carries the level and the time but no kind of pack; the window knows the kind
    // from its show arguments, and there has been no show yet.
    bus.Fire(online::LoadedLevelPackSignal{3, 2.5f, online::EPackSource::Network});
    EXPECT_TRUE(Reports("DownloadFinished").empty()) << "no show named a kind yet";

    downloads.loading = true;
    downloads.total = 8;
    downloads.current = 2;
    Show({5, Type::LineLevels});
    Frames(1);
    // Of the three quits only the last is reported: the first comes from the local source and the
    // second has the time 0. The share in the report is 2 of 8, so 25.0.
    bus.Fire(online::QuitLoadingLevelPackSignal{1.5, online::EPackSource::Local});
    bus.Fire(online::QuitLoadingLevelPackSignal{0, online::EPackSource::Network});
    bus.Fire(online::QuitLoadingLevelPackSignal{1.5, online::EPackSource::Network});
    EXPECT_EQ(Reports("DownloadQuit"), std::vector<std::string>{"LineLevels 1.5 25.0 Network packs/line_2 timeout"});

    // Lets the window close first, so the reports below show that the kind of the last show is
    // kept while the window is hidden.
    downloads.loading = false;
    Frames(60);
    bus.Fire(online::LoadedLevelPackSignal{5, 0, online::EPackSource::Network});
    EXPECT_TRUE(Reports("DownloadFinished").empty()) << "a failed download reports the time 0";
    bus.Fire(online::LoadedLevelPackSignal{5, 2.5f, online::EPackSource::Network});
    EXPECT_EQ(Reports("DownloadFinished"), std::vector<std::string>{"2.5 LineLevels Network packs/line_2 timeout"});
}

}  // namespace
}  // namespace ui_test
