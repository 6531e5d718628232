// The menu's ad chest through frames: when it shows, waits, unlocks and may
// be opened (IsChestOpenAllowed), its countdown by real seconds, the
// developers' restore, the overflow, a last opening in the future, a stale
// unlocking, the press in every state and an opening cut short.
#include "core/text/FormatHelper.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Routines.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/menu/chests/ChestWidgetsRig.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace ui_test {
namespace {

using AdChestState = ui::UIAdChest::EAdChestState;

// The skeleton's JSON is spliced into the icon's component list, so it must be a bare component
// object. The bar starts inactive, so a test that sees it knows the chest switched it on.
std::string AdChestDocument() {
    return R"({"objects": [{"name": "AdChest", "components": [{"type": "RectTransform"},
        {"type": "UIAdChest", "_skeletonAnimation": "AdChest/Icon", "OpenButton": "AdChest/OpenButton",
         "TextBar": "AdChest/Bar", "Text": "AdChest/Bar/Time"}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, )" +
           ChestRigSkeleton() + R"(]},
        {"name": "OpenButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "Bar", "active": false, "children": [{"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";
}

class AdChestTest : public ChestWidgetsRig {
protected:
    // Set the last opening and the ad settings before calling this: the frame at the end already
    // decides the chest's state from them.
    void BuildAdChest() {
        BuildChests();
        SceneObject& object = Make(AdChestDocument());
        chest = object.GetComponent<ui::UIAdChest>();
        chest->Initialize();
        Frames(1);
    }
    // Frames with the container's tick after each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(1);
            chest->Tick();
        }
    }
    // Turns seconds into frames at 60 a second, adding a half so that a float just under a whole
    // number does not lose a frame: 1.1 gives 66. The server clock stands still meanwhile; a test
    // moves it through clock.now.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    bool Shown() { return chest->gameObject().activeSelf(); }
    std::string Countdown() { return chest->gameObject().Find("Bar/Time")->GetComponent<platform::ui::Text>()->text(); }
    bool BarShown() { return chest->gameObject().Find("Bar")->activeSelf(); }
    // Uses the formatter on the expected time too, so the tests fix the seconds shown and not the
    // wording.
    std::string Formatted(double seconds) {
        const auto span = std::chrono::duration_cast<core::TimeSpan>(std::chrono::duration<double>(seconds));
        return core::FormatHelper::FormatTimeSpanDHMS(localization, span);
    }
    // Invokes the click event directly, so neither a dialog on top nor a disabled button can stop
    // it; the chest's own handler must decide.
    void Press() { chest->gameObject().Find("OpenButton")->GetComponent<ui::UIButton2022>()->onClick().Invoke(); }
    // Relative to the clock at the time of the call: 3600 stores 1,000,000 - 3600 = 996,400.
    // Moving the clock later makes the opening older.
    void OpenedAgo(double seconds) { saves.profile.SetLastTimeAdChestOpened(clock.now - seconds); }

    ui::UIAdChest* chest = nullptr;
};

TEST_F(AdChestTest, ShownOnlyWhenEveryConditionHolds) {
    OpenedAgo(7200);
    BuildAdChest();
    ASSERT_TRUE(Shown());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool shown;
    };
    // Each row breaks or sets one condition while the others hold. The minimum level is 5 and must
    // be passed, so 5 hides the chest and 6 shows it.
    const Case cases[] = {
        {"at the minimum level", [this] { saves.profile.SetCurrentLevel(5); }, false},
        {"one level above it", [this] { saves.profile.SetCurrentLevel(6); }, true},
        {"an untrusted clock", [this] { clock.trusted = false; }, false},
        {"a clock not loaded", [this] { clock.loaded = false; }, false},
        {"offline", [this] { network.online = false; }, false},
        {"the ads not initialised", [this] { provider.initialized = false; }, false},
        {"no ad ready", [this] { provider.ready = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frames(1);
        EXPECT_EQ(Shown(), c.shown);
        if (!c.shown) EXPECT_EQ(chest->State(), AdChestState::NotAllowed);
        saves.profile.SetCurrentLevel(10);
        clock.trusted = clock.loaded = network.online = provider.initialized = provider.ready = true;
        // A frame with everything restored, so that the next row starts from a shown chest.
        Frames(1);
    }
    project->Bus().Fire(meta::ChestOpenSignal{core::EChestType::StarChest});
    EXPECT_TRUE(Shown()) << "another chest";
    project->Bus().Fire(meta::ChestGetSignal{core::EChestType::AdChest});
    EXPECT_FALSE(Shown()) << "an ad chest taken hides it at once";
    EXPECT_EQ(chest->State(), AdChestState::NotAllowed);
    // The signal hid the chest without changing the last opening, so the next frame finds all the
    // conditions met and shows it again.
    Frames(1);
    EXPECT_TRUE(Shown());
}

// The interval of 60 minutes must be exceeded: 3600 seconds still wait, 3601 start the unlocking.
// That animation lasts one second, during which the chest may not be opened yet; 1.1 seconds take
// it past the end.
TEST_F(AdChestTest, ExactlyTheIntervalWaitsAndOneSecondMoreUnlocks) {
    OpenedAgo(3600);
    BuildAdChest();
    EXPECT_EQ(chest->State(), AdChestState::WaitingForTimer);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Track(chest->gameObject(), "Icon")->animationName(), "idle_closed");
    clock.now += 1;
    Frames(1);
    EXPECT_EQ(chest->State(), AdChestState::Animation);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Track(chest->gameObject(), "Icon")->animationName(), "unlock");
    EXPECT_FALSE(chest->IsChestOpenAllowed());
    Seconds(1.1f);
    EXPECT_EQ(chest->State(), AdChestState::Allowed);
    EXPECT_TRUE(chest->IsChestOpenAllowed());
    EXPECT_EQ(Track(chest->gameObject(), "Icon")->animationName(), "open");
    EXPECT_EQ(TimeScale(chest->gameObject(), "Icon"), 0.0f) << "standing on the opening's first frame";
}

// Both the interval and the elapsed time are 0, so "more than the interval" would not hold here; a
// zero interval has to count as over by itself.
TEST_F(AdChestTest, WithoutAnIntervalTheChestUnlocksAtOnce) {
    adSettings.AdChestIntervalInMinutes = 0;
    OpenedAgo(0);
    BuildAdChest();
    EXPECT_EQ(chest->State(), AdChestState::Animation);
    Seconds(1.1f);
    EXPECT_TRUE(chest->IsChestOpenAllowed());
}

TEST_F(AdChestTest, TheCountdownStepsOncePerRealSecondDownToItsLastStep) {
    // Leaves 61.5 seconds of the 3600. The first step takes one off at once, so the text starts at
    // 60.5.
    OpenedAgo(3600 - 61.5);
    BuildAdChest();
    EXPECT_EQ(Countdown(), Formatted(60.5));
    Step(1);
    EXPECT_EQ(Countdown(), Formatted(60.5)) << "one step per second";
    // The time scale is static and would carry over, so it is set back as soon as the frozen
    // second has been checked.
    platform::engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(Countdown(), Formatted(59.5)) << "real time, whatever the time scale";
    platform::engine::Time::SetTimeScale(1.0f);
    Seconds(59.0f);
    EXPECT_EQ(Countdown(), Formatted(0.5));
    Seconds(1.0f);
    EXPECT_EQ(Countdown(), Formatted(-0.5));
    EXPECT_EQ(Countdown(), "") << "the last step shows nothing";
    // Up to here the text counted down by itself with the server clock standing still. Now 3538.5
    // + 62 = 3600.5 seconds have passed, just over the interval.
    clock.now += 62;
    Seconds(1.0f);
    EXPECT_EQ(chest->State(), AdChestState::Animation) << "the next step updates and the interval is over";
}

TEST_F(AdChestTest, ALastOpeningLaterThanNowCountsAsNow) {
    // Taken as it stands, an opening ten hours ahead would mean 39,600 seconds of waiting. Counted
    // as now it leaves 3600, shown as 3599 after the first step.
    saves.profile.SetLastTimeAdChestOpened(clock.now + 10 * 3600.0);
    BuildAdChest();
    EXPECT_EQ(chest->State(), AdChestState::WaitingForTimer);
    EXPECT_EQ(Countdown(), Formatted(3599)) << "the wait is the interval, never more";
}

TEST_F(AdChestTest, TheDevelopersRestoreUnlocksTheChest) {
    OpenedAgo(10);
    BuildAdChest();
    ASSERT_EQ(chest->State(), AdChestState::WaitingForTimer);
    devtools::DevModeCommandSignal restore;
    restore.Command = devtools::DevModeCommandSignal::ECommand::RestoreChests;
    project->Bus().Fire(restore);
    // The restore moves the last opening back to 7200 seconds ago, well past the interval, and the
    // state follows without waiting for a frame.
    EXPECT_DOUBLE_EQ(saves.profile.GetLastTimeAdChestOpened(), clock.now - 7200);
    EXPECT_EQ(chest->State(), AdChestState::Animation);
}

TEST_F(AdChestTest, AnImpossibleWaitIsLoggedAndHealedAsOpenedNow) {
    OpenedAgo(7200);
    BuildAdChest();
    // Neither value can become a time span: 1e20 is beyond a 64-bit count even of whole seconds,
    // and NaN fails every ordered comparison.
    for (double delay : {1e20, std::numeric_limits<double>::quiet_NaN()}) {
        // Set back to 0 in each round so that the healing can be seen. The log lines below expect
        // this 0, which means the line is written before the time is healed.
        saves.profile.SetLastTimeAdChestOpened(0);
        const std::string before = Countdown();
        platform::routines::StartRoutine(*chest, chest->TimerCoroutine(delay));
        EXPECT_EQ(Countdown(), before) << "the text is not changed";
        EXPECT_DOUBLE_EQ(saves.profile.GetLastTimeAdChestOpened(), clock.now);
    }
    int lines = 0;
    for (const std::string& line : log.Lines()) {
        if (line.find("[UIAdChest] UIAdChest: ") != std::string::npos &&
            line.find("last open time: 0, interval: 3600, network time: 1000000, delay: ") != std::string::npos) {
            ++lines;
        }
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(AdChestTest, AnUnlockingThatEndsAfterTheChestWasHiddenChangesNothing) {
    OpenedAgo(7200);
    BuildAdChest();
    ASSERT_EQ(chest->State(), AdChestState::Animation);
    chest->UpdateState(true);
    ASSERT_EQ(chest->State(), AdChestState::NotAllowed);
    // The skeleton goes on without a show (a pause of the ticks, a shown parent).
    chest->gameObject().SetActive(true);
    // Steps without the chest's tick, long enough for the one-second unlock to end. Its ending
    // must not turn NotAllowed into Allowed.
    Step(70);
    EXPECT_EQ(chest->State(), AdChestState::NotAllowed);
    EXPECT_FALSE(chest->IsChestOpenAllowed()) << "no ad chest without an ad";
}

TEST_F(AdChestTest, APressWhileNotAllowedExplainsAndAnAllowedPressOpensUnderTheSpotlight) {
    OpenedAgo(7200);
    BuildAdChest();
    Press();
    auto& dialog = project->Resolve<ui::GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing()) << "the unlocking still plays";
    EXPECT_EQ(dialog.CurrentParams().HeaderText, "ui.popup.ad_chest.header");
    EXPECT_EQ(dialog.CurrentParams().DescriptionText, "ui.adchest.trylater");
    Seconds(1.1f);
    ASSERT_TRUE(chest->IsChestOpenAllowed());
    // Drops the sounds of the first press, so the count below belongs to the press that opens.
    sounds.clear();
    Press();
    EXPECT_EQ(chest->State(), AdChestState::Open);
    EXPECT_TRUE(FadeShows());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), fx::AudioUIHandler::EUIAudioClip::ButtonClick), 1);
    Seconds(1.1f);
    EXPECT_EQ(chest->State(), AdChestState::Open) << "the interval is still over: nothing changes";
    Seconds(0.5f);
    EXPECT_FALSE(FadeShows());

    // The chest taken: the wait starts over on the next frame.
    saves.profile.SetLastTimeAdChestOpened(clock.now);
    // The signal hides the chest at once. The time stored just before it makes the next frame
    // start a full wait, 3600 less the first step.
    project->Bus().Fire(meta::ChestOpenSignal{core::EChestType::AdChest});
    EXPECT_FALSE(Shown());
    Frames(1);
    EXPECT_EQ(chest->State(), AdChestState::WaitingForTimer);
    EXPECT_EQ(Countdown(), Formatted(3599));
}

TEST_F(AdChestTest, AnOpeningCutShortHidesTheSpotlight) {
    OpenedAgo(7200);
    BuildAdChest();
    Seconds(1.1f);
    Press();
    Seconds(0.5f);
    ASSERT_TRUE(FadeShows());
    // Losing the network half a second into the one-second opening hides the chest, so the
    // animation's end cannot be relied on to remove the overlay; hiding has to do it.
    network.online = false;
    Frames(1);
    EXPECT_FALSE(Shown());
    Seconds(0.5f);
    EXPECT_FALSE(FadeShows()) << "the overlay no longer swallows the menu's taps";
}

}  // namespace
}  // namespace ui_test
