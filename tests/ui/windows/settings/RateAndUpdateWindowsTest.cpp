// The two rate windows and the update window from their shipped templates
// in a menu scene: stars, the four- and five-star submits, cancel, the
// developer command (gone with its scene, back with the next), the older
// like, dislike and never prompt, and the update window's store page.
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/windows/settings/RateWindow.h"
#include "ui/windows/settings/RateWindowFakeNative.h"
#include "ui/windows/settings/UpdateWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ui::RateWindow;
using ui::RateWindowFakeNative;

// The page expected from the five-star submit, the older prompt's like and the update window's
// button.
constexpr const char* kStorePage = "market://details?id=org.example.game";

// Fixture with both rate windows and the update window in one menu scene. Opened pages, ratings
// and reports are read from the fixture's fakes, so a test can tell what an answer did apart from
// what it showed.
class RateAndUpdateWindowsTest : public SettingsWindowFixture {
protected:
    RateAndUpdateWindowsTest() {
        Build(std::nullopt, [](DiContainer& c) {
            BindShipped<RateWindowFakeNative>(c, "RateWindowFakeNative");
            BindShipped<RateWindow>(c, "RateWindow");
            BindShipped<ui::UpdateWindow>(c, "UpdateWindow");
        });
    }
    RateWindowFakeNative& Sheet() { return menu->Resolve<RateWindowFakeNative>(); }
    RateWindow& Prompt() { return menu->Resolve<RateWindow>(); }
    ui::UpdateWindow& Update() { return menu->Resolve<ui::UpdateWindow>(); }
    void ShowSheet(ui::ERateTrigger trigger = ui::ERateTrigger::Unknown) {
        // The first parameter is the one that brings up the Never button in the older prompt; here
        // it is off.
        Menu().Show<RateWindowFakeNative>({RateWindow::WindowParams{false, trigger}});
        Step(30);
    }
    // Turns the five star pictures into text from left to right: a rating of 3 reads "***..". Any
    // picture other than the filled one counts as empty.
    std::string Stars() {
        std::string shown;
        for (int i = 0; i < 5; ++i) {
            const std::string sprite =
                Part(Sheet(), "Rate/Stars/Star" + std::to_string(i)).GetComponent<platform::ui::Image>()->sprite();
            shown += sprite == "ui_star_filled" ? '*' : '.';
        }
        return shown;
    }
    bool SubmitLive() { return Part(Sheet(), "Rate/Submit").GetComponent<ui::UIButton2022>()->Interactable(); }
    bool DialogShowing() { return Dialog().IsShowing(); }

    // Keeps a replaced menu container alive, though disposed, until the test ends.
    std::vector<std::unique_ptr<DiContainer>> retiredMenus;
};

TEST_F(RateAndUpdateWindowsTest, StarsFillUpToTheLastChosenAndSubmitWakesWithTheFirst) {
    ShowSheet();
    EXPECT_EQ(Stars(), ".....");
    EXPECT_FALSE(SubmitLive());
    EXPECT_EQ(TextOf(Sheet(), "Rate/Cancel/Caption"), "ui.window.rate.native.not_now");
    // Stars are numbered from zero, so Star2 means a rating of 3. Star0 then lowers it to 1, which
    // shows that a choice can also take stars away.
    Tap(Sheet(), "Rate/Stars/Star2");
    EXPECT_EQ(Stars(), "***..");
    Tap(Sheet(), "Rate/Stars/Star0");
    EXPECT_EQ(Stars(), "*....");
    EXPECT_EQ(Sheet().Rating(), 1);
    EXPECT_TRUE(SubmitLive());
    // The first star changes the caption from "not now" to "cancel" at the same time as it enables
    // the submit button.
    EXPECT_EQ(TextOf(Sheet(), "Rate/Cancel/Caption"), "ui.common.cancel");
    EXPECT_EQ(Part(Sheet(), "Rate/Submit/Caption").GetComponent<platform::ui::Text>()->color(),
              platform::engine::Color(1, 1, 1, 1));
}

TEST_F(RateAndUpdateWindowsTest, TheSheetNeverCountsAsShowingYetItsHideIsAnnounced) {
    ShowSheet();
    // The object's active flag is the way to see this sheet, since the manager does not count it
    // as a showing window.
    EXPECT_TRUE(Sheet().gameObject().activeSelf());
    EXPECT_FALSE(Menu().IsShowingAny()) << "the rate manager waits for no window but this one";
    // The journal has no show signal for the sheet but gets one hide signal after cancel, so
    // listeners must not expect the two in pairs.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "WindowShowSignal RateWindowFakeNative(Clone)"), 0);
    Tap(Sheet(), "Rate/Cancel");
    Step(30);
    EXPECT_FALSE(Sheet().gameObject().activeSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "WindowHideSignal RateWindowFakeNative(Clone)"), 1);
    EXPECT_EQ(rateManager.rated, 0) << "cancel does not rate";
}

TEST_F(RateAndUpdateWindowsTest, AFourStarSubmitThanksInThePanelAndOpensNoStorePage) {
    ShowSheet(ui::ERateTrigger::EventChest);
    // Star3 is the fourth star: it is reported as Good with stars=4, and the reason is the trigger
    // given to ShowSheet.
    Tap(Sheet(), "Rate/Stars/Star3");
    Tap(Sheet(), "Rate/Submit");
    Step(30);
    EXPECT_EQ(rateManager.rated, 1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"rate_window rating=Good reason=EventChest stars=4"});
    EXPECT_EQ(Sheet().State(), RateWindowFakeNative::EState::Thanks);
    EXPECT_TRUE(Active(Sheet(), "Thanks"));
    // Zero is the panel's resting height, so the slide up has ended within the 30 frames.
    EXPECT_EQ(Part(Sheet(), "Thanks").transform().position().y, 0.0f);
    // The stars are drawn empty again once the submit has been handled.
    EXPECT_EQ(Stars(), ".....");
    EXPECT_TRUE(opener.Opened().empty());
    Tap(Sheet(), "Thanks/Close");
    Step(30);
    EXPECT_FALSE(Sheet().gameObject().activeSelf());
    EXPECT_FALSE(DialogShowing());
}

TEST_F(RateAndUpdateWindowsTest, AFiveStarSubmitOpensTheStorePageAndThanksHalfASecondLater) {
    ShowSheet();
    Tap(Sheet(), "Rate/Stars/Star4");
    Tap(Sheet(), "Rate/Submit");
    // 13 frames of a sixtieth are about 0.22 s, just past the slide. The store page must be open
    // by now, the thanks not yet.
    Step(13);  // the panel's 0.2 s slide down
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{kStorePage});
    EXPECT_FALSE(DialogShowing());
    StepSeconds(0.4f);
    EXPECT_FALSE(DialogShowing());
    // 0.4 s was still too early; with this step the wait is 0.55 s, past the half second.
    StepSeconds(0.15f);
    ASSERT_TRUE(DialogShowing());
    EXPECT_EQ(Dialog().CurrentParams().HeaderText, "ui.popup.rate_thanks.header");
    EXPECT_FALSE(Dialog().CurrentParams().LocalizeText);
    EXPECT_FALSE(Sheet().gameObject().activeSelf());
    EXPECT_EQ(rateManager.rated, 1);
}

TEST_F(RateAndUpdateWindowsTest, CancelKeepsTheRatingOfThePreviousShowingAndTheCommandShowsTheSheet) {
    ShowSheet();
    EXPECT_EQ(Sheet().Rating(), 0);
    Tap(Sheet(), "Rate/Stars/Star1");
    Tap(Sheet(), "Rate/Cancel");
    Step(30);
    // No star is touched in this showing, so a rating of 2 can only come from the one before.
    ShowSheet();
    Tap(Sheet(), "Rate/Cancel");
    EXPECT_EQ(Sheet().Rating(), 2) << "not reset between showings";
    Step(30);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"rate_window rating=Close reason=Unknown stars=2",
                                                   "rate_window rating=Close reason=Unknown stars=2"}))
        << "each cancel reports the last rating";

    // The sheet's command is the only one in the project's list, and it must open the sheet
    // without a parameter from the caller.
    auto cheats = project->Resolve<devtools::CheatSystem>().GetCheats();
    ASSERT_EQ(cheats.size(), 1u);
    EXPECT_EQ(cheats[0].Id, "show_rate_fake_window");
    EXPECT_EQ(cheats[0].LocalKitId, "ui.windows.dev_menu.cheat.window.fake_native.show");
    cheats[0].Actions.at(0)(std::any());
    Step(30);
    EXPECT_TRUE(Sheet().gameObject().activeSelf());
    // The command starts the sheet on its rating panel, not on the thanks.
    EXPECT_EQ(Sheet().State(), RateWindowFakeNative::EState::Rate);
}

TEST_F(RateAndUpdateWindowsTest, TheSheetsCheatGoesWithItsSceneAndTheNextSceneRegistersItAgain) {
    auto& cheats = project->Resolve<devtools::CheatSystem>();
    ASSERT_TRUE(cheats.HasCheat("show_rate_fake_window"));
    // Only the menu goes. The cheat system belongs to the project container and lives on, so the
    // window has to take its command out when disposed.
    menu->Dispose();
    EXPECT_FALSE(cheats.HasCheat("show_rate_fake_window")) << "a cheat left behind would call a destroyed window";
    // An unknown id gives false and runs nothing.
    EXPECT_FALSE(cheats.TryCheatAction("show_rate_fake_window", 0, {}));

    // The old scene's objects still hear its container's bus until the host
    // destroys them, as a scene's objects go before its container.
    retiredMenus.push_back(std::move(menu));
    // The menu is rebuilt by hand over the same project, so the command has to be registered again
    // in the same cheat system.
    menu = std::make_unique<DiContainer>(project.get());
    menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
    menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
    BindShipped<RateWindowFakeNative>(*menu, "RateWindowFakeNative");
    menu->Build();
    // True here means that the command exists again; the sheet it opens is then looked up in the
    // new container.
    ASSERT_TRUE(cheats.TryCheatAction("show_rate_fake_window", 0, {}));
    Step(30);
    EXPECT_TRUE(Sheet().gameObject().activeSelf()) << "the new scene's sheet";
}

TEST_F(RateAndUpdateWindowsTest, TheOlderPromptRatesOnEveryAnswerButCloseAndOnlyLikeOpensTheStore) {
    Menu().Show<RateWindow>({RateWindow::WindowParams{false, ui::ERateTrigger::Settings}});
    Step(30);
    // With false as the first parameter the Never button is hidden; the loop below passes true and
    // sees it.
    EXPECT_FALSE(Active(Prompt(), "Window/Never"));
    Tap(Prompt(), "Window/Close");
    Step(30);
    EXPECT_FALSE(Prompt().IsShowing());
    // Close is the one answer that leaves the count alone. Dislike and Never then bring it to 2
    // and Like to 3.
    EXPECT_EQ(rateManager.rated, 0);

    for (const char* answer : {"Dislike", "Never"}) {
        Menu().Show<RateWindow>({RateWindow::WindowParams{true, ui::ERateTrigger::Unknown}});
        Step(30);
        EXPECT_TRUE(Active(Prompt(), "Window/Never"));
        Tap(Prompt(), std::string("Window/") + answer);
        Step(30);
        EXPECT_FALSE(Prompt().IsShowing()) << answer;
    }
    EXPECT_EQ(rateManager.rated, 2);
    EXPECT_TRUE(opener.Opened().empty());

    Menu().Show<RateWindow>({RateWindow::WindowParams{}});
    Step(30);
    Tap(Prompt(), "Window/Like");
    // 0.6 s covers the half second before the thanks dialog.
    StepSeconds(0.6f);
    EXPECT_EQ(rateManager.rated, 3);
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{kStorePage});
    EXPECT_TRUE(DialogShowing());
    // Three lines for four answers: Close reports although it does not rate, Never comes out as
    // DontAsk and Like as Good.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"rate_window rating=Close review=None", "rate_window rating=DontAsk review=None",
                                                   "rate_window rating=Good review=None"}))
        << "a dislike reports nothing";
}

TEST_F(RateAndUpdateWindowsTest, TheUpdateWindowProbesTheNetworkDrawsOnTopAndLeadsToTheStore) {
    int probes = 0;
    tokens.push_back(project->Bus().Subscribe<online::NetworkForceCheckSignal>(
        [&](const online::NetworkForceCheckSignal&) { ++probes; }));
    // Two rounds prove that the probe, the place on top and the store link belong to each showing
    // and not just to the first.
    for (int round = 1; round <= 2; ++round) {
        Menu().Show<ui::UpdateWindow>();
        Step(30);
        EXPECT_TRUE(Update().IsShowing());
        EXPECT_EQ(probes, round);
        const platform::engine::Transform& self = Update().transform();
        if (self.parent() != nullptr) {
            // Later siblings are drawn over earlier ones, so being the last child puts the window
            // on top. A window without a parent has no such place to check.
            EXPECT_EQ(self.GetSiblingIndex(), self.parent()->childCount() - 1);
        }
        Tap(Update(), "Window/Update");
        Step(30);
        EXPECT_FALSE(Update().IsShowing());
        EXPECT_EQ(opener.Opened().size(), static_cast<std::size_t>(round));
    }
    EXPECT_EQ(opener.Opened().back(), kStorePage);
    // The seconds come from the window after its second showing. Both rounds run the same frames,
    // so one text serves for both reports.
    const std::string spent = "ScreenSpentTime Update " + std::to_string(Update().ScreenSpentSeconds());
    EXPECT_EQ(Reports(), (std::vector<std::string>{spent, spent})) << "once per showing, after its hide";
}

}  // namespace
}  // namespace ui_test
