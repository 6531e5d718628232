// The level choice buttons through frames of the headless host: the
// developer arrows' steps, wraps and visibility, their press-and-hold rates
// at 60 frames a second, a tap while developer mode is off, a main line of no
// levels; the previous-level button's first-tap dialog, its stop at level 0
// and its pack reply; the random level's draw and pack reply; the level
// group's cycle.
#include "platform/random/Random.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveStorage.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "platform/engine/host/Time.h"
#include "ui/menu/buttons/UIChangeLevelType.h"
#include "ui/menu/buttons/UILevelSwitchButton.h"
#include "ui/menu/buttons/UIPreviousLevelButton.h"
#include "ui/menu/buttons/UIRandomLevelButton.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace ui_test {
namespace {

using online::ECheckingPackState;

// Arrow, Tap, TextOf and Level all look through the page or the save profile, so a test has to
// call Build before using them.
class LevelChoiceButtonsTest : public MenuButtonsFixture {
protected:
    ui::UILevelSwitchButton& Arrow(const char* path) { return Widget<ui::UILevelSwitchButton>(path); }
    // Down, up and click, as the engine delivers a tap.
    void Tap(const char* path) {
        // The three handlers are called on the component itself, so a tap lands even when the
        // arrow is hidden; the tests with developer mode off depend on that.
        const platform::ui::PointerEventData data;
        Arrow(path).OnPointerDown(data);
        Arrow(path).OnPointerUp(data);
        Arrow(path).OnPointerClick(data);
    }
    std::string TextOf(const char* path) { return page->Find(path)->GetComponent<platform::ui::Text>()->text(); }
    // Reads the saved level, so a step counts only once it has been written to the profile,
    // whatever the label says.
    int Level() { return saves.profile.GetCurrentLevel(); }
};

TEST_F(LevelChoiceButtonsTest, TheArrowsStepWrapAndRefreshThePlayButtonWhileDeveloperModeIsOn) {
    Build(5, {.dev = true});
    SetDevMode(true);
    ASSERT_TRUE(Shows("Forward"));
    ASSERT_TRUE(Shows("Backward"));
    struct Case {
        const char* arrow;
        int from;
        int to;
    };
    // With 20 levels the main line runs from 0 to 19, so Forward from 19 wraps to 0 and Backward
    // from 0 wraps to 19.
    for (const Case& c : {Case{"Forward", 5, 6}, Case{"Backward", 6, 5}, Case{"Forward", kButtonsMaxLevel - 1, 0},
                          Case{"Backward", 0, kButtonsMaxLevel - 1}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        saves.profile.SetCurrentLevel(c.from);
        // Cleared for each case, so that the one-element comparison below catches a tap that steps
        // twice or announces nothing.
        levelUpdates.clear();
        Tap(c.arrow);
        EXPECT_EQ(Level(), c.to);
        EXPECT_EQ(levelUpdates, std::vector<int>{c.to}) << "one step a tap";
        // Levels are stored from 0 and shown from 1: a step from 5 to 6 must read
        // "ui.mainmenu.level(7)".
        EXPECT_EQ(TextOf("Play/Number"), "ui.mainmenu.level(" + std::to_string(c.to + 1) + ")");
    }
    // The play button's switch hides the arrows; its return shows them again.
    project->Bus().Fire(ui::EnablePlayButtonSignal{false});
    EXPECT_FALSE(Shows("Forward"));
    EXPECT_FALSE(Shows("Backward"));
    project->Bus().Fire(ui::EnablePlayButtonSignal{true});
    EXPECT_TRUE(Shows("Forward"));
    EXPECT_TRUE(Shows("Backward"));
    // A level outside an arrow's bound hides it and lets go of its hold.
    Arrow("Forward").OnPointerDown({});
    // Only the signal carries 20 here; the profile still holds 19 from the last wrap. That is past
    // Forward's bound but not Backward's.
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{kButtonsMaxLevel});
    EXPECT_FALSE(Shows("Forward"));
    EXPECT_FALSE(Arrow("Forward").Hold().IsDown());
    EXPECT_TRUE(Shows("Backward"));
}

TEST_F(LevelChoiceButtonsTest, ATapWhileDeveloperModeIsOffHidesTheArrowAndKeepsTheLevel) {
    Build(5, {.dev = true});
    EXPECT_TRUE(Shows("Forward")) << "shown from the manager's flag at construction";
    // The arrow knows developer mode only from its signal: off until then.
    Arrow("Forward").gameObject().SetActive(true);
    Tap("Forward");
    EXPECT_FALSE(Shows("Forward"));
    EXPECT_EQ(Level(), 5);
    // The recorder is subscribed inside Build after the containers are made, so the single entry
    // comes from the tap and not from their setup.
    EXPECT_EQ(levelUpdates, std::vector<int>{5}) << "the unchanged level is written and announced";
    SetDevMode(false);
    Tap("Backward");
    EXPECT_EQ(Level(), 5);
}

TEST_F(LevelChoiceButtonsTest, AMainLineOfNoLevelsIsNeverSteppedInto) {
    Build(0, {.dev = true});
    SetDevMode(true);
    app::GameManager::ChallengeSettings none = Challenges();
    none.MinLevel = -1;
    none.MaxLevelOffset = 0;
    Redesign(0, none);
    for (const char* arrow : {"Forward", "Backward"}) {
        // With no levels the wrap target would be 0 - 1 = -1, so neither arrow may move the level
        // or announce one.
        Tap(arrow);
        EXPECT_EQ(Level(), 0) << arrow;
    }
    EXPECT_TRUE(levelUpdates.empty());
}

TEST_F(LevelChoiceButtonsTest, HoldingAnArrowStepsAtThreeRisingRatesOnRealTime) {
    Build(0, {.dev = true});
    SetDevMode(true);
    Arrow("Forward").OnPointerDown({});
    std::vector<int> stepFrames;
    // 600 frames at 60 a second cover ten seconds of holding, enough to pass through all three
    // rates.
    for (int frame = 1; frame <= 600; ++frame) {
        Step();
        while (stepFrames.size() < levelUpdates.size()) stepFrames.push_back(frame);
    }
    Arrow("Forward").OnPointerUp({});
    ASSERT_GE(stepFrames.size(), 3u);
    EXPECT_GT(stepFrames.front(), 48) << "nothing during the first 0.8 s";
    std::set<int> early, middle, late;
    // Each gap is filed under the frame of the earlier step: steps on frames 100 and 108 give a
    // gap of 8 at frame 100. The loop starts at 1 because the first step has no predecessor.
    for (std::size_t i = 1; i < stepFrames.size(); ++i) {
        const int gap = stepFrames[i] - stepFrames[i - 1];
        const int at = stepFrames[i - 1];
        // The rate changes near frames 180 and 360, three and six seconds in. Gaps that start
        // close to those frames may mix two rates, so 172 to 190 and 355 to 370 are left out of
        // every set.
        if (at < 180 - 8) early.insert(gap);
        else if (at > 190 && at < 360 - 5) middle.insert(gap);
        else if (at > 370) late.insert(gap);
    }
    // A set with one value proves an even pace within the band. Gaps of 8, 5 and 4 frames are
    // about 133, 83 and 67 ms.
    EXPECT_EQ(early, std::set<int>{8});
    EXPECT_EQ(middle, std::set<int>{5});
    EXPECT_EQ(late, std::set<int>{4});
    const std::size_t steps = levelUpdates.size();
    Step(120);
    EXPECT_EQ(levelUpdates.size(), steps) << "the release stops it";
    // The time scale (a pause) does not slow it; leaving the arrow stops it.
    platform::engine::Time::SetTimeScale(0);
    Arrow("Forward").OnPointerDown({});
    // The 0.8 s delay takes 48 frames, and 8 is the gap of the slowest rate, so 57 frames leave
    // room for exactly one step.
    Step(49 + 8);
    EXPECT_EQ(levelUpdates.size(), steps + 1);
    Arrow("Forward").OnPointerExit({});
    Step(60);
    EXPECT_EQ(levelUpdates.size(), steps + 1);
    // The scale is set through a static call and not on a fixture member, so it is put back before
    // the test ends.
    platform::engine::Time::SetTimeScale(1);
}

TEST_F(LevelChoiceButtonsTest, ThePreviousLevelButtonExplainsItselfOnceThenPlaysTheLevelBefore) {
    Build(5, {});
    EXPECT_FALSE(Shows("Previous")) << "nothing shows it";
    project->Bus().Fire(ui::EnablePlayButtonSignal{true});
    SetDevMode(true);
    EXPECT_FALSE(Shows("Previous"));
    auto& previous = Widget<ui::UIPreviousLevelButton>("Previous");

    // Called on the component because the button is hidden at this point.
    previous.OnPlayButton();
    Settle();
    ASSERT_TRUE(DialogShows());
    const auto& dialog = project->Resolve<ui::GenericDialogWindow>().CurrentParams();
    EXPECT_EQ(dialog.HeaderText, "ui.popup.previous_level.header");
    EXPECT_EQ(dialog.DescriptionText, "ui.popup.previous_level.text");
    EXPECT_FALSE(dialog.LocalizeText) << "already localised";
    EXPECT_FALSE(Briefing().IsShowing());
    // The key is stored by the first tap already, which is why the ok button's repeat of the press
    // goes on to the briefing.
    EXPECT_EQ(saves.profile.Get<bool>(ui::UIPreviousLevelButton::_key, false), true);
    EXPECT_EQ(packs.checks, 0);
    ASSERT_TRUE(project->Resolve<ui::GenericDialogWindow>().gameObject().Find("Window/Slot0")->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press());
    Settle();
    ASSERT_TRUE(Briefing().IsShowing()) << "the ok pressed again, past the stored key";
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Previous);
    CloseAll();

    // A missing pack: the download window with the level alone.
    packs.loaded = false;
    previous.OnPlayButton();
    Settle();
    // The saved level is 5, so the pack asked for is that of 5 - 1 = 4, and the same number must
    // reach the window as its only argument.
    EXPECT_EQ(packs.checkedLevels, std::vector<int>{4});
    ASSERT_TRUE(MenuShows(ui::LoadingPackWindow::ClassName));
    const auto& args = MenuArgs(ui::LoadingPackWindow::ClassName);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(args[0]), 4);
    CloseAll();

    // At level 0 there is no level before it.
    saves.profile.SetCurrentLevel(0);
    // The earlier presses left the type at Previous; resetting it lets the last check notice a
    // press that writes it again.
    saves.profile.SetTypeLevel(save::ELevelType::Current);
    previous.OnPlayButton();
    Settle();
    EXPECT_EQ(packs.checks, 0);
    EXPECT_FALSE(Briefing().IsShowing());
    EXPECT_FALSE(DialogShows());
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Current);
}

TEST_F(LevelChoiceButtonsTest, TheRandomLevelIsDrawnFromOneToMaxLevelAndStartsOnlyInDeveloperMode) {
    // A fixed seed makes the 300 draws below the same on every run. It has to be in place before
    // the first press.
    platform::random::ScopedGlobalRandom seeded(std::make_shared<platform::random::SeededRandom>(7));
    Build(kButtonsMaxLevel, {.dev = true});
    EXPECT_FALSE(Shows("Random")) << "known only from the signal";
    EXPECT_EQ(TextOf("Random/Caption"), "ui.mainmenu.randomlevel");
    auto& random = Widget<ui::UIRandomLevelButton>("Random");
    random.OnPlayButton();
    EXPECT_EQ(packs.checks, 0) << "a press while developer mode is off starts nothing";
    SetDevMode(true);
    ASSERT_TRUE(Shows("Random"));
    saves.profile.SetCurrentLevel(3);
    // The profile and the signal are set together, so the button sees level 3 whichever of the two
    // it reads.
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{3});
    EXPECT_FALSE(Shows("Random")) << "only past the main line";
    saves.profile.SetCurrentLevel(kButtonsMaxLevel);
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{kButtonsMaxLevel});
    ASSERT_TRUE(Shows("Random"));

    packs.answer = ECheckingPackState::Complete;
    std::set<int> drawn;
    // There are 20 possible values, so 300 draws give both ends, 1 and 20, ample chance to turn
    // up. CloseAll empties checkedLevels after each press, which keeps the size check at one.
    for (int press = 0; press < 300; ++press) {
        ASSERT_TRUE(Press("Random"));
        ASSERT_EQ(packs.checkedLevels.size(), 1u);
        const int level = packs.checkedLevels.front();
        drawn.insert(level);
        EXPECT_EQ(saves.profile.GetRandomLevel(), level);
        EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Random);
        if (press == 0) {
            Settle();
            EXPECT_TRUE(Briefing().IsShowing()) << "on the common manager";
            EXPECT_FALSE(MenuShows(ui::UpdateWindow::ClassName));
        }
        CloseAll();
    }
    // The set is ordered, so its first and last elements are the smallest and largest level drawn.
    EXPECT_EQ(*drawn.begin(), 1) << "never 0";
    EXPECT_EQ(*drawn.rbegin(), kButtonsMaxLevel) << "MaxLevel itself can be drawn";

    packs.answer = ECheckingPackState::Load;
    ASSERT_TRUE(Press("Random"));
    Settle();
    // MenuShows searches the menu's manager only, so the double on the common manager is looked up
    // by hand.
    test_support::RecordingWindow* loading = test_support::FindRecordingWindowIn(Common(), ui::LoadingPackWindow::ClassName);
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->IsShowing()) << "on the common manager";
    ASSERT_EQ(loading->Args().size(), 1u);
    EXPECT_EQ(std::any_cast<int>(loading->Args()[0]), packs.checkedLevels.front());
}

TEST_F(LevelChoiceButtonsTest, TheLevelGroupCyclesAndItsCaptionFollowsOnlyInDeveloperMode) {
    Build(5, {.dev = true});
    ASSERT_TRUE(Shows("Group"));
    EXPECT_EQ(TextOf("Group/Caption"), "ui.mainmenu.changeleveltype(A)");
    // The cycle starts at A, so five presses visit the other four groups and return to A, which
    // proves the wrap as well as the steps.
    const char* names[] = {"B", "C", "D", "E", "A"};
    for (const char* name : names) {
        ASSERT_TRUE(Press("Group"));
        EXPECT_EQ(TextOf("Group/Caption"), std::string("ui.mainmenu.changeleveltype(") + name + ")");
    }
    SetDevMode(false);
    EXPECT_FALSE(Shows("Group"));
    // Press would go through the hidden engine button; the direct call tests the handler's own
    // check of developer mode.
    Widget<ui::UIChangeLevelType>("Group").OnButtonClick();
    EXPECT_EQ(saves.profile.GetLevelGroup(), core::GameLevelGroup::A) << "a hidden press changes nothing";
}

}  // namespace
}  // namespace ui_test
