// The home tab page's play, challenge and gift buttons through frames of the
// headless host: the play button's look at and below MaxLevel, its press
// through the update check, the first interaction, the pack answers and the
// briefing; the challenge button's visibility and fill, the unlocked notice,
// the chosen level kept until it is won, and the challenge's update check.
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveStorage.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/menu/buttons/UIChallengeButton.h"
#include "ui/menu/buttons/UIPlayButton.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using online::ECheckingPackState;

// Both helpers look objects up by path from the page and use the result unchecked, so a path must
// exist and carry the component asked for, even when the object is hidden.
class PlayButtonsTest : public MenuButtonsFixture {
protected:
    std::string TextOf(const char* path) { return page->Find(path)->GetComponent<platform::ui::Text>()->text(); }
    bool PressPlay() { return Press("Play"); }
    // Builds the key under which the profile keeps the challenge serial number: the major version
    // with dots turned into underscores, so "1.2" becomes "1_2". The key has to match the one the
    // challenge button writes with, or the number read back is not the one it stored.
    std::string SerialKey() const {
        std::string key = version.MajorVersion();
        std::replace(key.begin(), key.end(), '.', '_');
        return key;
    }
};

// Level indices count from 0 and captions from 1, so index 0 reads level(1). kButtonsMaxLevel is
// the index after the last playable level: 20 here, captioned level(21). The last row goes back to
// index 2 to show that the finished look is undone as well.
TEST_F(PlayButtonsTest, TheLookFollowsTheLevelAndTheLastLevelCannotBePressed) {
    struct Case {
        int level;
        bool next;
        const char* number;
    };
    Build(0, {});
    for (const Case& c : {Case{0, true, "ui.mainmenu.level(1)"}, Case{kButtonsMaxLevel - 1, true, "ui.mainmenu.level(20)"},
                          Case{kButtonsMaxLevel, false, "ui.mainmenu.level(21)"}, Case{2, true, "ui.mainmenu.level(3)"}}) {
        SCOPED_TRACE(c.level);
        saves.profile.SetCurrentLevel(c.level);
        // Changing the profile does not redraw the button; its captions are renewed by this
        // signal.
        project->Bus().Fire(save::SaveReloadSignal{});
        EXPECT_EQ(TextOf("Play/Number"), c.number);
        EXPECT_EQ(TextOf("Play/More"), "ui.mainmenu.more_new_levels");
        EXPECT_EQ(Shows("Play/Number"), c.next);
        EXPECT_EQ(Shows("Play/More"), !c.next);
        EXPECT_FALSE(Shows("Play/StarBack"));
        EXPECT_FALSE(Shows("Play/Star")) << "no completed-level record";
        // At the end the group stops taking presses but keeps alpha 1. The button's own image goes
        // transparent instead, through its colour, so the "more levels" text under the same group
        // stays readable.
        auto* group = page->Find("Play")->GetComponent<platform::ui::CanvasGroup>();
        EXPECT_EQ(group->interactable(), c.next);
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        const platform::engine::Color expected = c.next ? platform::engine::Color{1, 1, 1, 1} : platform::engine::Color{0, 0, 0, 0};
        EXPECT_EQ(page->Find("Play")->GetComponent<platform::ui::Image>()->color(), expected);
        if (!c.next) {
            EXPECT_FALSE(PressPlay()) << "the canvas group takes the press";
            // Calls the handler directly, past the canvas group that blocked the press, to show
            // that the handler itself also refuses at the last level: no pack check and no
            // briefing.
            Widget<ui::UIPlayButton>("Play").OnPlayButton();
            Settle();
            EXPECT_EQ(packs.checks, 0);
            EXPECT_FALSE(Briefing().IsShowing());
        }
    }
}

TEST_F(PlayButtonsTest, APressGoesThroughThePackCheckToTheBriefingAndRecordsTheFirstInteraction) {
    Build(6, {});
    // Starts from Random so that the change to Current below is the work of the press and not the
    // value the profile already had.
    saves.profile.SetTypeLevel(save::ELevelType::Random);
    ASSERT_TRUE(PressPlay());
    // The second press comes before Settle, so the button must already be off by the time the
    // first press returns.
    EXPECT_FALSE(PressPlay()) << "the showing briefing switched the button off";
    Settle();
    ASSERT_TRUE(Briefing().IsShowing());
    EXPECT_FALSE(Briefing().CurrentParams().IsChallenge);
    // The briefing asks for the zero-based index 6, the level given to Build, and not for the
    // caption's number 7.
    EXPECT_EQ(levels.asked, std::vector<int>{6});
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Current);
    EXPECT_EQ(packs.checks, 0) << "its pack is on the device";
    EXPECT_TRUE(saves.profile.GetFirstEventLoaded());
    EXPECT_EQ(sounds, std::vector{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    CloseAll();
    ASSERT_TRUE(PressPlay());
    Settle();
    EXPECT_TRUE(Briefing().IsShowing()) << "the next press goes the same road";
}

// Each row sets what the pack check answers and the state of the device, then names the one
// outcome expected. "offline and full" fixes the order, since both faults hold and the network
// error must win. The two Complete rows differ just in whether the pack is loaded after the check,
// so a Complete answer alone does not open the briefing.
TEST_F(PlayButtonsTest, AMissingPackAsksTheNetworkThenTheSpaceThenDownloads) {
    struct Case {
        const char* what;
        ECheckingPackState answer;
        bool online;
        bool space;
        const char* dialog;
        bool loading;
        // The defaults let the rows that end without a briefing leave out the last two values.
        bool loadedAfterCheck = false;
        bool briefing = false;
    };
    const Case cases[] = {
        {"offline", ECheckingPackState::Load, false, true, "ui.common.error.network", false},
        {"offline and full", ECheckingPackState::Load, false, false, "ui.common.error.network", false},
        {"no space", ECheckingPackState::Load, true, false, "ui.common.error.no_free_space", false},
        {"its download", ECheckingPackState::Load, true, true, "", true},
        {"no packs at all", ECheckingPackState::None, true, true, "", false},
        {"complete but still missing", ECheckingPackState::Complete, true, true, "", false},
        {"complete and loaded", ECheckingPackState::Complete, true, true, "", false, true, true},
    };
    Build(6, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One page and one set of fakes serve the whole table, so every input is set again for
        // each row; a value left from the row before would decide the wrong branch.
        packs.loaded = false;
        packs.answer = c.answer;
        packs.loadedAfterCheck = c.loadedAfterCheck;
        network.online = c.online;
        space.enough = c.space;
        ASSERT_TRUE(PressPlay());
        Settle();
        // The count is per row: it is 1 each time because the record starts again between rows.
        EXPECT_EQ(packs.checks, 1);
        EXPECT_EQ(DialogText(), c.dialog);
        if (c.dialog[0] != '\0') {
            const auto& dialog = project->Resolve<ui::GenericDialogWindow>().CurrentParams();
            EXPECT_EQ(dialog.HeaderText, "ui.common.error");
            EXPECT_TRUE(dialog.LocalizeText);
            EXPECT_FALSE(dialog.AllowCloseButton);
            // An ASSERT, because the lines below index the first button and would read past the
            // end of an empty list.
            ASSERT_EQ(dialog.Buttons.size(), 1u);
            EXPECT_EQ(dialog.Buttons[0].Text, "ui.common.ok");
            EXPECT_EQ(dialog.Buttons[0].State, ui::GenericDialogWindow::ButtonState::Green);
        }
        EXPECT_EQ(MenuShows(ui::LoadingPackWindow::ClassName), c.loading);
        if (c.loading) {
            const auto& args = MenuArgs(ui::LoadingPackWindow::ClassName);
            ASSERT_EQ(args.size(), 2u);
            // any_cast throws if the stored type differs, so these lines check the exact types the
            // window receives as well as the values: an int level first, then the pack type.
            EXPECT_EQ(std::any_cast<int>(args[0]), 6);
            EXPECT_EQ(std::any_cast<ui::LevelPackType>(args[1]), ui::LevelPackType::LineLevels);
        }
        EXPECT_EQ(Briefing().IsShowing(), c.briefing);
        CloseAll();
    }
}

TEST_F(PlayButtonsTest, AForcedUpdateStopsThePlayPressOnlineFromItsLevelAndTheChallengePressAlways) {
    Build(5, {.minVersion = "9.0.0.0", .minLevel = 3});
    // Makes sure that the version really calls for an update; otherwise the rows that expect no
    // update window would pass for the wrong reason.
    ASSERT_TRUE(updates->IsNeedToUpdate());
    struct Case {
        const char* what;
        int level;
        bool online;
        bool update;
    };
    // The update asks from level 3 on. Level 5 online is stopped, level 5 offline goes on, and
    // level 2 online goes on because 2 is below 3.
    for (const Case& c : {Case{"at its level", 5, true, true}, Case{"offline", 5, false, false},
                          Case{"below its level", 2, true, false}}) {
        SCOPED_TRACE(c.what);
        // No reload signal follows, so the press has to read the current level from the profile at
        // the moment it is made.
        saves.profile.SetCurrentLevel(c.level);
        network.online = c.online;
        ASSERT_TRUE(PressPlay());
        Settle();
        // The request, the window and the analytics event go together: one of each when the update
        // stops the press, none when it does not.
        EXPECT_EQ(updatesAsked, c.update ? 1 : 0);
        EXPECT_EQ(MenuShows(ui::UpdateWindow::ClassName), c.update);
        const auto reported = analyticsGroup.EventsNamed("min_version");
        ASSERT_EQ(reported.size(), c.update ? 1u : 0u);
        EXPECT_EQ(Briefing().IsShowing(), !c.update) << "else on to the pack check and the briefing";
        CloseAll();
    }
    // Past the main line the challenge button asks whatever the update's level.
    saves.profile.SetCurrentLevel(kButtonsMaxLevel);
    // The challenge button's visibility is worked out on this signal; without it the button would
    // still be hidden from level 2.
    project->Bus().Fire(save::SaveReloadSignal{});
    ASSERT_TRUE(Shows("Challenge"));
    network.online = true;
    ASSERT_TRUE(Press("Challenge"));
    Settle();
    EXPECT_EQ(updatesAsked, 1);
    EXPECT_TRUE(MenuShows(ui::UpdateWindow::ClassName));
    // The update check runs before a challenge level is chosen, so a stopped press leaves the
    // profile as it was and uses up no challenge.
    EXPECT_FALSE(saves.profile.GetChallengeLevelGenerate()) << "no level chosen";
    CloseAll();
    network.online = false;
    packs.answer = ECheckingPackState::Complete;
    ASSERT_TRUE(Press("Challenge"));
    Settle();
    EXPECT_EQ(updatesAsked, 0);
    EXPECT_TRUE(Briefing().IsShowing()) << "offline it goes on";
}

// The signal switches whether the button can be pressed, not whether it is seen: after false the
// object is still active, and true makes it work again.
TEST_F(PlayButtonsTest, ThePlayButtonFollowsEnablePlayButtonSignalAndStaysVisible) {
    Build(3, {});
    project->Bus().Fire(ui::EnablePlayButtonSignal{false});
    EXPECT_FALSE(PressPlay());
    EXPECT_TRUE(page->Find("Play")->activeSelf());
    project->Bus().Fire(ui::EnablePlayButtonSignal{true});
    EXPECT_TRUE(PressPlay());
    Settle();
    EXPECT_TRUE(Briefing().IsShowing());
}

// Past the main line exactly one of the two buttons shows: the challenge while the points are
// below the gift, the gift once they reach it. Before that neither shows. The fill is points
// divided by gift, 1 / 4 = 0.25, and a gift of zero or less gives 1 without dividing.
TEST_F(PlayButtonsTest, ChallengeAndGiftShowFromTheProfileWithTheFillOfThePoints) {
    struct Case {
        const char* what;
        int level;
        int points;
        int gift;
        bool challenge;
        bool giftShown;
        float fill;
    };
    const Case cases[] = {
        {"main line not done", kButtonsMaxLevel - 1, 1, 4, false, false, 0.25f},
        {"done, points below the gift", kButtonsMaxLevel, 1, 4, true, false, 0.25f},
        {"done, gift reached", kButtonsMaxLevel, 4, 4, false, true, 1.0f},
        {"a gift of no points: full, no division", kButtonsMaxLevel, 0, 0, false, true, 1.0f},
        {"a negative gift: full", kButtonsMaxLevel, 0, -3, false, true, 1.0f},
    };
    Build(0, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the fixture's settings with just the gift changed; Redesign puts it in force,
        // and the reload signal below makes the buttons read it.
        app::GameManager::ChallengeSettings settings = Challenges();
        settings.PointForGift = c.gift;
        Redesign(kButtonsMaxLevel, settings);
        saves.profile.SetCurrentLevel(c.level);
        saves.profile.SetCurrentChallengePoint(c.points);
        project->Bus().Fire(save::SaveReloadSignal{});
        EXPECT_EQ(Shows("Challenge"), c.challenge);
        EXPECT_EQ(Shows("Gift"), c.giftShown);
        // The fill is kept up to date even while the button is hidden: the first row expects 0.25
        // with neither button showing.
        EXPECT_FLOAT_EQ(page->Find("Challenge/Fill")->GetComponent<platform::ui::Image>()->fillAmount(), c.fill);
        EXPECT_EQ(TextOf("Challenge/Caption"), "ui.mainmenu.challengebutton");
        EXPECT_EQ(TextOf("Gift/Caption"), "ui.mainmenu.challenge_gift_button");
    }
}

TEST_F(PlayButtonsTest, AResetAndASaveReloadShowAndHideTheChallengeAndGiftAgain) {
    Build(kButtonsMaxLevel, {});
    ASSERT_TRUE(Shows("Challenge"));
    // Four points reach the gift of the default settings, so the reload swaps the challenge button
    // for the gift button.
    saves.profile.SetCurrentChallengePoint(4);
    project->Bus().Fire(save::SaveReloadSignal{});
    EXPECT_FALSE(Shows("Challenge"));
    EXPECT_TRUE(Shows("Gift"));
    ASSERT_TRUE(Press("Gift"));
    EXPECT_EQ(sounds, std::vector{fx::AudioUIHandler::EUIAudioClip::ButtonClick}) << "only the click";
    EXPECT_FALSE(DialogShows());
    saves.profile.SetCurrentLevel(0);
    saves.profile.SetCurrentChallengePoint(0);
    // The reset signal refreshes the challenge and gift buttons, while the play button listens for
    // the reload alone. That is why its caption still gives the old level until the next signal.
    project->Bus().Fire(save::ResetProgressSignal{});
    EXPECT_FALSE(Shows("Challenge"));
    EXPECT_FALSE(Shows("Gift"));
    EXPECT_EQ(TextOf("Play/Number"), "ui.mainmenu.level(21)") << "the play button's captions wait for a reload";
    project->Bus().Fire(save::SaveReloadSignal{});
    EXPECT_EQ(TextOf("Play/Number"), "ui.mainmenu.level(1)");
    EXPECT_TRUE(Shows("Play/Number"));
}

// The notice needs three things at once: the menu scene, a finished main line and a profile that
// has not had it yet. The steps supply them one at a time, so each refusal has a single cause.
TEST_F(PlayButtonsTest, TheChallengeUnlockedNoticeShowsOnceOnTheMenuPastTheMainLine) {
    Build(kButtonsMaxLevel - 1, {});
    project->Bus().Fire(app::SceneLoadedSignal{app::EScene::Menu});
    EXPECT_FALSE(DialogShows()) << "main line not done";
    saves.profile.SetCurrentLevel(kButtonsMaxLevel);
    project->Bus().Fire(app::SceneLoadedSignal{app::EScene::Level});
    EXPECT_FALSE(DialogShows()) << "only the menu";
    project->Bus().Fire(app::SceneLoadedSignal{app::EScene::Menu});
    Settle();
    ASSERT_TRUE(DialogShows());
    const auto& dialog = project->Resolve<ui::GenericDialogWindow>().CurrentParams();
    EXPECT_EQ(dialog.HeaderText, "ui.common.error");
    EXPECT_EQ(dialog.DescriptionText, "ui.window.challenge.unlocked");
    EXPECT_TRUE(dialog.LocalizeText);
    EXPECT_FALSE(dialog.AllowCloseButton);
    // This profile flag is what keeps the notice from showing on the second arrival in the menu.
    EXPECT_TRUE(saves.profile.GetChallengeFirstEvent());
    CloseAll();
    project->Bus().Fire(app::SceneLoadedSignal{app::EScene::Menu});
    Settle();
    EXPECT_FALSE(DialogShows()) << "once per profile";
}

TEST_F(PlayButtonsTest, TheChallengeLevelIsChosenOnceKeptUntilWonAndPlaysThroughItsPack) {
    Build(kButtonsMaxLevel, {});
    std::vector<int> serials;
    // The lambda reads the profile while the signal is being delivered, so serials also proves
    // that the new number is stored before the signal goes out. The list is never cleared and
    // shows each count of the whole test.
    tokens.push_back(project->Bus().Subscribe<analytics::AnalyticsChallengeSerialNumberChangedSignal>(
        [&] { serials.push_back(saves.profile.GetChallengeLevelSerialNumber(SerialKey())); }));
    packs.answer = ECheckingPackState::Load;
    network.online = true;
    ASSERT_TRUE(Press("Challenge"));
    Settle();
    // packs.loaded is left untouched in this test, yet the check runs, unlike the play press,
    // which skips it for a pack on the device.
    ASSERT_EQ(packs.checkedLevels, std::vector<int>{4}) << "challenge 0: the start level";
    ASSERT_TRUE(MenuShows(ui::LoadingPackWindow::ClassName));
    const auto& args = MenuArgs(ui::LoadingPackWindow::ClassName);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(args[0]), 4);
    EXPECT_EQ(std::any_cast<ui::LevelPackType>(args[1]), ui::LevelPackType::ChallengeLevels);
    EXPECT_EQ(saves.profile.GetRandomLevel(), 4);
    // The flag is set as soon as the level is chosen, although the press ended at the download. It
    // makes the next press take the same level.
    EXPECT_TRUE(saves.profile.GetChallengeLevelGenerate());
    EXPECT_TRUE(saves.profile.IsDifficultChallengeLevel()) << "set whatever the fifth-challenge test";
    EXPECT_EQ(serials, std::vector<int>{1});
    CloseAll();

    packs.answer = ECheckingPackState::Complete;
    // Set away from Random so that the expectation below shows the press changing it.
    saves.profile.SetTypeLevel(save::ELevelType::Current);
    ASSERT_TRUE(Press("Challenge"));
    Settle();
    EXPECT_EQ(packs.checkedLevels, std::vector<int>{4}) << "the same level again";
    EXPECT_EQ(saves.profile.GetChallengeLevelSerialNumber(SerialKey()), 1) << "counted once";
    ASSERT_TRUE(Briefing().IsShowing());
    EXPECT_TRUE(Briefing().CurrentParams().IsChallenge);
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Random);
    EXPECT_EQ(levels.asked, std::vector<int>{4});
    CloseAll();

    // A win clears the flag: the next challenge moves on by the offset.
    saves.profile.SetChallengeLevelGenerate(false);
    // With the flag cleared the press chooses again: from the start level 4 one step of 3 gives 7,
    // and the serial number goes from 1 to 2.
    ASSERT_TRUE(Press("Challenge"));
    Settle();
    EXPECT_EQ(packs.checkedLevels, std::vector<int>{7});
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ(serials, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace ui_test
