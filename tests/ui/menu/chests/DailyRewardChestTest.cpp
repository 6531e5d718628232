// The daily reward chest through frames: shown from the unlock level, the
// glow by the day's state, the press (once per opening) under the spotlight
// that opens the daily rewards window, a language change during the opening,
// an opening cut short, and the tutorial's conditions.
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "tests/ui/menu/chests/ChestWidgetsRig.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/UiDailyRewardChest.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace ui_test {
namespace {

// BuildDaily prepares a saved profile, a clock fixed at noon and a rewards manager, then makes the
// chest from a JSON document, and the tests drive it by direct button presses and frame steps. The
// windows it opens are recording doubles, so a test sees the result through the show counter, the
// showing state and the recorded arguments. BuildDaily has to run first in a test, because the
// helpers read the chest it creates. The unlock level is passed both to the manager and, as the
// default, to the profile, so a test starts exactly on the threshold unless it asks for another
// level.
constexpr int kDailyUnlockLevel = 14;

// The component paths start at the root object's own name. Blink starts inactive, so a glow seen
// by a test was switched on by the widget and not by the document.
std::string DailyChestDocument() {
    return R"({"objects": [{"name": "DailyChest", "components": [{"type": "RectTransform"},
        {"type": "UiDailyRewardChest", "OpenButton": "DailyChest/OpenButton", "Text": "DailyChest/Label",
         "_skeletonAnimation": "DailyChest/Icon", "_openAnimation": "open", "_blink": "DailyChest/Blink"}],
      "children": [{"name": "Blink", "active": false},
        {"name": "Icon", "components": [{"type": "RectTransform"}, )" +
           ChestRigSkeleton() + R"(]},
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "OpenButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]}]}]})";
}

class DailyRewardChestTest : public ChestWidgetsRig {
protected:
    // The level and the day's record go into the profile before the managers exist, so the chest's
    // first state already reflects them. `closed` means that the day's reward has been taken: with
    // true the chest stays visible but does not glow.
    void BuildDaily(bool closed, int level = kDailyUnlockLevel) {
        saves.profile.SetCurrentLevel(level);
        saves.profile.SetDailyRewardsSettings(DailyClockRig::Record(core::EDay::Day3, closed));
        BuildChests([this](DiContainer& c) {
            // Server and device clocks agree on the same noon and the zone is zero, so the result
            // does not depend on the machine's time or time zone.
            server.seconds1970 = DailyClockRig::kNoon;
            dailyClock = std::make_unique<online::NetworkTimeManager>(c.Bus(), nullptr, nullptr, server);
            dailyClock->SetZoneHours(0);
            dailyClock->SetDeviceClock([] { return DailyClockRig::kNoon; });
            dailyClock->Initialize();
            daily = std::make_unique<meta::DailyRewardsManager>(c.Bus(), saves, *dailyClock, kDailyUnlockLevel);
            c.Bind<meta::DailyRewardsManager>().FromInstance(*daily);
        });
        // The daily rewards and tutorial windows are doubles that record what the chest opens.
        test_support::RegisterRecordingWindows(Menu(), menu->Bus(), {"DailyRewardsWindow", story::MenuTutorialWindow::ClassName});
        Step(2);
        chest = Make(DailyChestDocument()).GetComponent<ui::UiDailyRewardChest>();
        chest->Initialize();
        Step(1);
        // Subscribed after the chest is initialized, so shows during the setup are not counted.
        // The cast gives null for a window that is not a recording double, and the class name then
        // keeps the tutorial window out of the count.
        showTokens.push_back(project->Bus().Subscribe<ui::WindowShowSignal>([this](const ui::WindowShowSignal& s) {
            const auto* recorded = dynamic_cast<const test_support::RecordingWindow*>(s.Window);
            if (recorded != nullptr && recorded->WindowClass() == ui::DailyRewardsWindow::ClassName) ++dailyShows;
        }));
    }
    void TearDown() override {
        // The manager was built on the clock, so it is disposed first, and both go before the rig
        // tears down the containers. The null checks cover a test that ended before BuildDaily
        // created them.
        if (daily) daily->Dispose();
        if (dailyClock) dailyClock->Dispose();
        ChestWidgetsRig::TearDown();
    }
    bool Glows() { return chest->gameObject().Find("Blink")->activeSelf(); }
    // Invokes the click event directly, without pointer input, so a press reaches the chest's
    // handler whatever lies over the button, the spotlight included.
    void Press() { chest->gameObject().Find("OpenButton")->GetComponent<ui::UIButton2022>()->onClick().Invoke(); }
    // Shows of the daily rewards window since the chest was made.
    int DailyWindowShows() const { return dailyShows; }
    bool DailyWindowShowing() { return Menu().IsShowingWindow<ui::DailyRewardsWindow>(); }
    // Gives null both when the window was never created and when it exists but is hidden, so a
    // null result means that no tutorial is on screen.
    test_support::RecordingWindow* Tutorial() {
        test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(Menu(), story::MenuTutorialWindow::ClassName);
        return window != nullptr && window->IsShowing() ? window : nullptr;
    }

    DailyClockRig::ServerTime server;
    // Members are destroyed in reverse order, so the manager declared below goes before the clock
    // it was constructed with.
    std::unique_ptr<online::NetworkTimeManager> dailyClock;
    std::unique_ptr<meta::DailyRewardsManager> daily;
    ui::UiDailyRewardChest* chest = nullptr;
    int dailyShows = 0;
    std::vector<platform::signals::SubscriptionToken> showTokens;
};

TEST_F(DailyRewardChestTest, HiddenBelowTheUnlockLevelAndShownFromIt) {
    BuildDaily(false, kDailyUnlockLevel - 1);
    EXPECT_FALSE(chest->gameObject().activeSelf());
    saves.profile.SetCurrentLevel(kDailyUnlockLevel);
    // The new level in the profile is announced by this signal, and the chest, inactive at this
    // point, must still react to it.
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    EXPECT_TRUE(chest->gameObject().activeSelf());
    EXPECT_EQ(chest->gameObject().Find("Label")->GetComponent<platform::ui::Text>()->text(), "ui.daily.label");
    EXPECT_EQ(Track(chest->gameObject(), "Icon")->animationName(), "open");
    EXPECT_EQ(TimeScale(chest->gameObject(), "Icon"), 0.0f) << "closed on the opening's first frame";
}

TEST_F(DailyRewardChestTest, NoGlowAndNoTutorialOnceTheDaysRewardIsTaken) {
    BuildDaily(true);
    EXPECT_TRUE(chest->gameObject().activeSelf());
    EXPECT_FALSE(Glows());
    chest->ShowTutorial();
    EXPECT_EQ(Tutorial(), nullptr);
}

TEST_F(DailyRewardChestTest, APressOpensTheWindowOnceWhenTheOpeningEnds) {
    BuildDaily(false);
    EXPECT_TRUE(Glows());
    Press();
    EXPECT_TRUE(chest->IsAnimationActive());
    EXPECT_TRUE(FadeShows());
    EXPECT_EQ(TimeScale(chest->gameObject(), "Icon"), 1.0f);
    Press();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), fx::AudioUIHandler::EUIAudioClip::ButtonClick), 2)
        << "every press clicks";
    // A language change mid-way refreshes the label and leaves the opening playing.
    StepSeconds(0.5f);
    project->Bus().Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(TimeScale(chest->gameObject(), "Icon"), 1.0f);
    EXPECT_FALSE(DailyWindowShowing());
    // With the 0.5 s before, this makes 1.1 s since the first press: the opening is still playing
    // at 0.5 s and has ended by 1.1 s.
    StepSeconds(0.6f);
    EXPECT_TRUE(DailyWindowShowing());
    EXPECT_EQ(DailyWindowShows(), 1) << "a second press during the opening opens nothing";
    EXPECT_FALSE(chest->IsAnimationActive());
    EXPECT_EQ(TimeScale(chest->gameObject(), "Icon"), 0.0f);
    StepSeconds(0.5f);
    EXPECT_FALSE(FadeShows());
}

TEST_F(DailyRewardChestTest, AnOpeningCutShortHidesTheSpotlightAndOpensNothing) {
    BuildDaily(false);
    Press();
    StepSeconds(0.5f);
    chest->gameObject().SetActive(false);
    EXPECT_FALSE(chest->IsAnimationActive());
    // Together with the 0.5 s played, this goes past the 1.1 s in which a full opening shows its
    // window, so a leftover continuation would have fired by now.
    StepSeconds(1.0f);
    EXPECT_FALSE(FadeShows());
    EXPECT_FALSE(DailyWindowShowing());
    chest->gameObject().SetActive(true);
    Step(1);
    Press();
    EXPECT_TRUE(chest->IsAnimationActive()) << "a new press plays again";
}

TEST_F(DailyRewardChestTest, TheTutorialPointsAtTheIconOnceWhileTheRewardWaits) {
    BuildDaily(false);
    chest->ShowTutorial();
    test_support::RecordingWindow* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    // The cast must name the exact stored type, the shared pointer. The copy also keeps the
    // parameters alive after the window is hidden, for the callback at the end.
    const auto params = std::any_cast<std::shared_ptr<story::MenuTutorialWindowParams>>(tutorial->Args().at(0));
    EXPECT_EQ(params->IdTutorial, "tutorial_daily_rewards_1");
    EXPECT_FLOAT_EQ(params->SizeHole, 1.25f);
    EXPECT_TRUE(params->WithoutOk);
    EXPECT_EQ(params->Align, story::EAlign::Center);
    EXPECT_FLOAT_EQ(params->ShowDelay, 0.5f);
    EXPECT_EQ(params->Object.Get(), chest->gameObject().Find("Icon")->GetComponent<platform::ui::RectTransform>());
    // The first tutorial has to be hidden, or Tutorial() would still find it and the check for a
    // second one would fail.
    Menu().HideAll();
    saves.profile.SetIsTutorialAlreadyVisible(ui::UiDailyRewardChest::kTutorialId);
    chest->ShowTutorial();
    EXPECT_EQ(Tutorial(), nullptr) << "once per profile";
    params->Callback();
    EXPECT_TRUE(chest->IsAnimationActive()) << "the tutorial's callback presses the chest";
}

}  // namespace
}  // namespace ui_test
