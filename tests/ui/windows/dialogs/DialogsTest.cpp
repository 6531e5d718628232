// The dialog and the toast from their templates, through frames: buttons per
// slot with their colours, the count-down, the two button actions around the
// hide, closing without a click; the toast's rise and fade, its cut-short
// restart and that it never pauses.
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "app/scenes/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <map>
#include <optional>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using Dialog = ui::GenericDialogWindow;

// Known keys in brackets; "{0}" replaced by the first argument.
class BracketLocalization final : public core::ILocalizationSystem {
public:
    // An unknown key comes back unchanged, which lets the tests pass plain text where a key is
    // expected. The map is keyed by std::string, hence the conversion before the lookup.
    std::string _(std::string_view key) const override {
        const auto found = kTexts.find(std::string(key));
        return found != kTexts.end() ? found->second : std::string(key);
    }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        // Looks the text up first and then fills in the first "{0}" only:
        // "ui.levelchest.needlevel" with "7" gives "From level 7". Text without a placeholder
        // ignores its arguments, and with no arguments the placeholder stays.
        std::string text = _(key);
        if (const auto at = text.find("{0}"); at != std::string::npos && !args.empty()) text.replace(at, 3, args[0]);
        return text;
    }

private:
    inline static const std::map<std::string, std::string> kTexts = {
        {"ui.common.yes", "Yes"}, {"ui.common.no", "No"}, {"ui.common.error", "Error"},
        {"ui.levelchest.needlevel", "From level {0}"}};
};

// Two alternating texts are enough to tell whether a show asked for a new hint: one request more
// or less changes the text that the next show displays.
class TwoHints final : public ui::IHintManager {
public:
    std::string GetNextHint() override { return _next++ % 2 == 0 ? "hint A" : "hint B"; }

private:
    int _next = 0;
};

// One dialog button as a JSON fragment, with '%' marking the index. The image, the button and
// UIButton2022 sit on the same object, while the caption is a child; the paths in the dialog
// template rely on that.
constexpr const char* kSlot = R"({"name": "Slot%", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}],
     "children": [{"name": "Caption", "components": [{"type": "Text"}]}]})";

// Replaces the single '%', so Slot(1) yields an object named "Slot1". The name has to match the
// "Dialog/Window/Slot1" paths in _buttonDescriptions.
std::string Slot(int index) {
    std::string slot = kSlot;
    slot.replace(slot.find('%'), 1, std::to_string(index));
    return slot;
}

// Builds one project with the dialog, the toast and the busy screen, each made from a small
// template written by the constructor. Tests open them through the Common() manager, step frames,
// and then read the scene objects or the journal.
class DialogsTest : public WindowFixture {
protected:
    DialogsTest() {
        // Component types are registered before the project is built, because the templates name
        // them by their type strings.
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        // Created before BuildProject, whose bindings dereference this optional.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // Two slots and looks for Green and Red only. Tests depend on both gaps: a third button
        // finds no slot, and a Blue button finds no look of its own.
        WriteContent("prefabs/Dialog.json", R"({"objects": [{"name": "Dialog",
          "components": [{"type": "GenericDialogWindow", "_clsButton": "Dialog/Window/Close",
            "_headerText": "Dialog/Window/Header", "_descriptionText": "Dialog/Window/Description",
            "_buttonDescriptions": [
              {"Button": "Dialog/Window/Slot0", "Text": "Dialog/Window/Slot0/Caption", "BackGroundImage": "Dialog/Window/Slot0"},
              {"Button": "Dialog/Window/Slot1", "Text": "Dialog/Window/Slot1/Caption", "BackGroundImage": "Dialog/Window/Slot1"}],
            "_buttonStateDescriptions": [
              {"State": "Green", "Sprite": "button_green", "TextMaterial": "caption_green"},
              {"State": "Red", "Sprite": "button_red", "TextMaterial": "caption_red"}]}],
          "children": [{"name": "Window", "children": [
            {"name": "Header", "components": [{"type": "Text"}]},
            {"name": "Description", "components": [{"type": "Text"}]},
            {"name": "Close", "components": [{"type": "Button"}, {"type": "UIButton2022"}]},
            )" + Slot(0) + ", " + Slot(1) + R"(]}]}]})");
        // The toast has no close button, so its template says so with _closeButtonExists. The
        // message and the backdrop sit under "Window", the object whose rise the tests measure.
        WriteContent("prefabs/Toast.json", R"({"objects": [{"name": "Toast",
          "components": [{"type": "FastMessageWindow", "_closeButtonExists": false,
            "_message": "Toast/Window/Message", "_backgroundImage": "Toast/Window/Backdrop"}],
          "children": [{"name": "Window", "children": [
            {"name": "Message", "components": [{"type": "Text"}]},
            {"name": "Backdrop", "components": [{"type": "Image"}]}]}]}]})");
        WriteContent("prefabs/Busy.json", R"({"objects": [{"name": "Busy",
          "components": [{"type": "InfinityLoadingWindow", "_closeButtonExists": false,
            "_hintText": "Busy/Hint", "_progressbarFill": "Busy/Bar"}],
          "children": [{"name": "Hint", "components": [{"type": "Text"}]},
                       {"name": "Bar", "components": [{"type": "Image"}]}]}]})");
        // The template files have to be written by this point, since the bindings load them by
        // name. Each window is also bound under the initialise and dispose interfaces, and NonLazy
        // creates it with the project instead of on the first Resolve.
        BuildProject([this](DiContainer& c) {
            c.Bind<ui::IHintManager>().FromInstance(hints);
            c.Bind<ui::InfinityLoadingWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("Busy"))
                .AsSingle()
                .NonLazy();
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<Dialog, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("Dialog"))
                .AsSingle()
                .NonLazy();
            c.Bind<ui::FastMessageWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("Toast"))
                .AsSingle()
                .NonLazy();
        });
        // Drops whatever the build wrote, so tests see only their own entries.
        journal.clear();
    }
    // The container was given references to localization, hints and the log system, which are
    // members of this class and are destroyed before the base fixture. Disposing the project and
    // the scenes here ends their use while those members still exist. The check covers a project
    // that was not built or was already disposed of.
    ~DialogsTest() override {
        if (project && !project->IsDisposed()) project->Dispose();
        DestroyScenes();
    }

    Dialog& TheDialog() { return project->Resolve<Dialog>(); }
    ui::FastMessageWindow& Toast() { return project->Resolve<ui::FastMessageWindow>(); }
    // The path starts below the dialog's root, as in "Window/Slot0/Caption". The result is
    // dereferenced, so the path has to exist in the template.
    SceneObject& Part(const std::string& path) { return *TheDialog().gameObject().Find(path); }
    ui::UIButton2022& SlotButton(int i) { return *Part("Window/Slot" + std::to_string(i)).GetComponent<ui::UIButton2022>(); }
    std::string Caption(int i) {
        return Part("Window/Slot" + std::to_string(i) + "/Caption").GetComponent<platform::ui::Text>()->text();
    }
    // Takes the record by value and moves it into the std::any, so a count-down started this way
    // does not change the caller's copy. A test that wants to watch the record passes a shared_ptr
    // to Show itself.
    void ShowDialog(Dialog::WindowParams params) { Common().Show<Dialog>({std::any(std::move(params))}); }
    // LocalizeText is on, so the text is treated as a key; "two" is not a known key and is shown
    // as it stands. Both actions default to empty functions, as most layout checks need neither.
    static Dialog::ButtonParams Button(std::string text, Dialog::ButtonState state, std::function<void()> click = {},
                                       std::function<void()> afterHide = {}) {
        Dialog::ButtonParams button;
        button.Text = std::move(text);
        button.LocalizeText = true;
        button.State = state;
        button.ClickAction = std::move(click);
        button.OnHideComplete = std::move(afterHide);
        return button;
    }

    // Declared before logSystem, which receives it in its constructor. Members are destroyed in
    // reverse order, so the handler also outlives the log system.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    BracketLocalization localization;
    TwoHints hints;
};

TEST_F(DialogsTest, SlotsFollowTheButtonsWithTheirColoursAndSpareSlotsHide) {
    Dialog::WindowParams params;
    params.HeaderText = "ui.common.error";
    params.DescriptionText = "plain text";
    // Applies to the header and the description: "ui.common.error" is a known key and becomes
    // "Error", while "plain text" is not and passes through unchanged.
    params.LocalizeText = true;
    params.Buttons = {Button("ui.common.no", Dialog::ButtonState::Red), Button("ui.common.yes", Dialog::ButtonState::Blue)};
    ShowDialog(params);
    EXPECT_EQ(Part("Window/Header").GetComponent<platform::ui::Text>()->text(), "Error");
    EXPECT_EQ(Part("Window/Description").GetComponent<platform::ui::Text>()->text(), "plain text");
    // AllowCloseButton was left at its default, so the dialog can be left only through its
    // buttons.
    EXPECT_FALSE(Part("Window/Close").activeSelf());
    EXPECT_EQ(Caption(0), "No");
    EXPECT_EQ(Part("Window/Slot0").GetComponent<platform::ui::Image>()->sprite(), "button_red");
    EXPECT_EQ(Part("Window/Slot0/Caption").GetComponent<platform::ui::Text>()->material().name(), "caption_red");
    // No Blue look: the Green one stands in.
    EXPECT_EQ(Part("Window/Slot1").GetComponent<platform::ui::Image>()->sprite(), "button_green");

    Common().Hide<Dialog>();
    // Lets the hide finish, so that the next ShowDialog is a fresh show and not one that cuts into
    // a hide.
    Step(30);
    params.Buttons = {Button("ui.common.yes", Dialog::ButtonState::Green)};
    params.Buttons.push_back(Button("two", Dialog::ButtonState::Green));
    // Three buttons for two slots: the show has to go through, with the third one left out.
    params.Buttons.push_back(Button("three: no slot", Dialog::ButtonState::Green));
    ShowDialog(params);
    EXPECT_TRUE(Part("Window/Slot1").activeSelf());
    // Down to one button after a show that used both slots, so Slot1 has to be switched off again
    // and cannot merely keep its earlier state.
    params.Buttons.resize(1);
    Common().Hide<Dialog>();
    Step(30);
    ShowDialog(params);
    EXPECT_TRUE(Part("Window/Slot0").activeSelf());
    EXPECT_FALSE(Part("Window/Slot1").activeSelf());
}

TEST_F(DialogsTest, ADialogShownWithoutItsParamsFailsAndCountsAsClosed) {
    // The argument is a string where the dialog casts to its own record type, so the cast throws
    // out of Show. The checks below make sure that neither the window nor the manager's list is
    // left believing it is open.
    EXPECT_THROW(Common().Show<Dialog>({std::string("header")}), std::bad_any_cast);
    EXPECT_FALSE(TheDialog().IsShowing());
    EXPECT_FALSE(Common().IsShowingAny());
}

TEST_F(DialogsTest, TheClickActionRunsBeforeTheHideAndTheAfterHideActionOnceItEnded) {
    Dialog::WindowParams params;
    params.Buttons = {Button("ui.common.no", Dialog::ButtonState::Red, [] { Note("no.click"); },
                             [] { Note("no.afterHide"); }),
                      Button("ui.common.yes", Dialog::ButtonState::Green, [] { Note("yes.click"); },
                             [] { Note("yes.afterHide"); })};
    ShowDialog(params);
    Step(30);
    // The entries from opening are dropped here, so the lists below start with the click.
    journal.clear();
    SlotButton(1).onClick().Invoke();
    SlotButton(1).onClick().Invoke();  // a second tap does nothing more
    // The order matters to callers: the click action runs first, then the manager drops the dialog
    // and lifts the pause, all within the click. The hide signal and the after-hide action need
    // frames.
    EXPECT_THAT(journal, ElementsAre("yes.click", "pause:off"));  // the manager's list is empty at once
    EXPECT_FALSE(SlotButton(1).Interactable());
    Step(30);
    EXPECT_THAT(journal, ElementsAre("yes.click", "pause:off", "WindowHideSignal Dialog(Clone)", "yes.afterHide"));
    // The button was disabled by its click and is enabled again once the hide has ended, since the
    // same object serves the next show.
    EXPECT_TRUE(SlotButton(1).Interactable());
}

TEST_F(DialogsTest, ClosedWithoutAClickNoActionRunsAndEveryButtonIsLiveAgain) {
    Dialog::WindowParams params;
    // Makes the Close button visible, the one way out of this dialog that is not one of its own
    // buttons.
    params.AllowCloseButton = true;
    params.Buttons = {Button("ui.common.yes", Dialog::ButtonState::Green, [] { Note("click"); }, [] { Note("after"); })};
    ShowDialog(params);
    EXPECT_TRUE(Part("Window/Close").activeSelf());
    Step(30);
    Part("Window/Close").GetComponent<ui::UIButton2022>()->onClick().Invoke();
    Step(30);
    EXPECT_FALSE(TheDialog().IsShowing());
    // Counted instead of matched as a whole list, because the journal also holds the pause and
    // window signal entries of this show and hide.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "click") + std::count(journal.begin(), journal.end(), "after"), 0);
    EXPECT_TRUE(SlotButton(0).Interactable());
    EXPECT_TRUE(Part("Window/Close").GetComponent<ui::UIButton2022>()->Interactable());
}

TEST_F(DialogsTest, ATimedButtonCountsDownInWholeSecondsThenCanBePressed) {
    Dialog::WindowParams params;
    Dialog::ButtonParams yes = Button("ui.common.yes", Dialog::ButtonState::Red);
    // The fraction makes the rounding visible. After 0.1 s there are 10.4 s left and the caption
    // says 10, so the remainder is rounded down.
    yes.Timer = 10.5f;
    params.Buttons = {yes};
    ShowDialog(params);
    EXPECT_FALSE(SlotButton(0).Interactable());
    Step(1, 0.1f);
    EXPECT_EQ(Caption(0), "Yes (10)");
    // 0.4 s are left, shown as 0, yet the button stays disabled: it is the remaining time that
    // unlocks it, not the number on display.
    Step(100, 0.1f);  // 10.1 s
    EXPECT_EQ(Caption(0), "Yes (0)");
    EXPECT_FALSE(SlotButton(0).Interactable());
    // 10.6 s have passed, more than the 10.5 s asked for, so the suffix goes and the button comes
    // alive.
    Step(5, 0.1f);
    EXPECT_EQ(Caption(0), "Yes");
    EXPECT_TRUE(SlotButton(0).Interactable());
}

// The count-down runs on the caller's record: shown again, it counts down no more.
TEST_F(DialogsTest, ARecordShownAgainAfterItsCountDownHasNoneLeft) {
    // Held by shared_ptr so that the dialog and the test look at the same record, and the test can
    // watch Timer change.
    auto params = std::make_shared<Dialog::WindowParams>();
    Dialog::ButtonParams yes = Button("ui.common.yes", Dialog::ButtonState::Red);
    yes.Timer = 2.0f;
    params->Buttons = {yes};
    Common().Show<Dialog>({std::any(params)});
    Step(1, 0.1f);
    EXPECT_EQ(Caption(0), "Yes (1)");
    EXPECT_NEAR(params->Buttons[0].Timer, 1.9f, 1e-4f);
    Step(25, 0.1f);
    // 2.6 s have passed for a 2 s timer. The value is exactly -1 and not the small negative
    // remainder, so it marks a finished count-down, which the second show then finds.
    EXPECT_EQ(params->Buttons[0].Timer, -1.0f);
    SlotButton(0).onClick().Invoke();
    Step(30);
    ASSERT_FALSE(TheDialog().IsShowing());

    Common().Show<Dialog>({std::any(params)});
    Step(1, 0.1f);
    EXPECT_EQ(Caption(0), "Yes");
    EXPECT_TRUE(SlotButton(0).Interactable());
    // An empty pointer has the right type, so the cast succeeds; it is refused separately, with a
    // different exception from the one for a wrong type.
    EXPECT_THROW(Common().Show<Dialog>({std::any(std::shared_ptr<Dialog::WindowParams>())}), std::invalid_argument);
}

TEST_F(DialogsTest, AToastRisesFadesAndHidesItselfWithoutPausing) {
    ui::FastMessageWindow& toast = Toast();
    SceneObject& panel = *toast.gameObject().Find("Window");
    // The rest height is taken before the show, because both the rise and the later reset are
    // measured against it.
    const float restY = panel.transform().position().y;
    // The arguments are the text or key, the value for its placeholder, and whether the backdrop
    // is drawn.
    Common().Show<ui::FastMessageWindow>({std::string("ui.levelchest.needlevel"), std::string("7"), false});
    EXPECT_FALSE(Pause().IsPaused());
    EXPECT_FALSE(Common().IsShowingAny());  // the toast never counts as showing
    EXPECT_EQ(panel.Find("Message")->GetComponent<platform::ui::Text>()->text(), "From level 7");
    EXPECT_FALSE(panel.Find("Backdrop")->GetComponent<platform::ui::Image>()->enabled());
    Step();
    EXPECT_TRUE(toast.gameObject().activeSelf());
    StepSeconds(0.95f, 0.05f);
    EXPECT_FLOAT_EQ(toast.GetComponent<platform::ui::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_NEAR(panel.transform().position().y, restY + 150.0f, 0.01f);
    // The manager still lists the toast as the last opened window, although IsShowingAny leaves it
    // out; the two answers differ on purpose for code that asks either one.
    EXPECT_EQ(Common().GetLastOpenedWindow(), &toast);
    StepSeconds(0.7f, 0.05f);  // hides at 1.4 s, faded by 1.6 s
    EXPECT_FALSE(toast.gameObject().activeSelf());
    // The panel is back at its rest height after the hide, otherwise the next toast would start
    // 150 units too high.
    EXPECT_FLOAT_EQ(panel.transform().position().y, restY);
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(DialogsTest, ASecondToastCutsTheFirstShortAndRunsItsFullCourse) {
    ui::FastMessageWindow& toast = Toast();
    SceneObject& panel = *toast.gameObject().Find("Window");
    const float restY = panel.transform().position().y;
    // Shown with the message alone: the placeholder value and the backdrop flag may be left out.
    Common().Show<ui::FastMessageWindow>({std::string("first")});
    StepSeconds(0.5f, 0.05f);
    journal.clear();
    // Half a second in, the first toast is still in its course. The message and the backdrop are
    // replaced within this call, before any frame.
    Common().Show<ui::FastMessageWindow>({std::string("second"), std::string("x"), true});
    EXPECT_EQ(panel.Find("Message")->GetComponent<platform::ui::Text>()->text(), "second");
    EXPECT_TRUE(panel.Find("Backdrop")->GetComponent<platform::ui::Image>()->enabled());
    // The first one's hide began; the second's first step ends it at once.
    EXPECT_THAT(journal, ElementsAre("pause:off", "WindowShowSignal Toast(Clone)"));
    // The first toast's hide signal arrives after the second one's show signal, so a listener
    // cannot take the latest signal as the toast's current state. The object has to stay active
    // through it.
    Step();
    EXPECT_THAT(journal, ElementsAre("pause:off", "WindowShowSignal Toast(Clone)", "WindowHideSignal Toast(Clone)"));
    EXPECT_TRUE(toast.gameObject().activeSelf());
    StepSeconds(1.3f, 0.05f);
    EXPECT_TRUE(toast.gameObject().activeSelf());  // the second runs 1.4 s from its own show
    EXPECT_NEAR(panel.transform().position().y, restY + 150.0f, 0.01f);
    StepSeconds(0.4f, 0.05f);
    EXPECT_FALSE(toast.gameObject().activeSelf());
}

TEST_F(DialogsTest, TheBusyScreenTakesTheNextHintAndOutlastsTheSceneUnloadSweep) {
    auto& busy = project->Resolve<ui::InfinityLoadingWindow>();
    // Reads the text anew at each call, so the same lambda serves both shows.
    auto hint = [&] { return busy.gameObject().Find("Hint")->GetComponent<platform::ui::Text>()->text(); };
    auto* bar = busy.gameObject().Find("Bar")->GetComponent<platform::ui::Image>();
    Common().Show<ui::InfinityLoadingWindow>();
    EXPECT_EQ(hint(), "hint A");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);  // no scene loading

    Dialog::WindowParams params;
    params.Buttons = {Button("ui.common.yes", Dialog::ButtonState::Green)};
    ShowDialog(params);
    // The sweep closes the dialog but not the busy screen, which has to cover the change of scene.
    project->Bus().Fire(app::SceneUnloadSignal{});
    Step(30);
    EXPECT_TRUE(busy.IsShowing());
    EXPECT_FALSE(TheDialog().IsShowing());
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);  // the back key cannot close it

    Common().Hide<ui::InfinityLoadingWindow>();
    Step(30);
    Common().Show<ui::InfinityLoadingWindow>();
    EXPECT_EQ(hint(), "hint B");
}

TEST(InfinityLoadingWindowFill, JumpsToAQuarterThenFollowsTheLoadInTwoSlopes) {
    // Up to 0.2 the fill is 0.25 + 1.875 * progress, so 0.1 gives 0.4375 and 0.2 gives 0.625. From
    // there it is 0.625 + 0.46875 * (progress - 0.2), so 0.6 gives 0.8125 and 1 gives a full bar.
    // The case at 0.2 pins the point where the slopes meet.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.25f}, {0.1f, 0.4375f}, {0.2f, 0.625f},
                                                        {0.6f, 0.8125f}, {1.0f, 1.0f}};
    for (const auto& [progress, fill] : cases) {
        EXPECT_FLOAT_EQ(ui::InfinityLoadingWindow::FillFor(progress), fill) << progress;
    }
}

}  // namespace
}  // namespace ui_test
