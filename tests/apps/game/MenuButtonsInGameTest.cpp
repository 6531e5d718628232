// The home tab page's play button in the assembled game, clicked with the
// mouse in the offscreen window: it shows the player's next level, goes the
// road of the update and pack checks to that level's briefing, whose start
// (clicked too) loads the level, which the harness wins. The developer
// buttons hide when developer mode is switched off; while it is on, each of
// them reads a caption in the player's language, every caption fits its
// button and the A/B test buttons cover neither each other nor the level
// panel.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/WindowMouse.h"

#include "app/text/LocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/buttons/UIPlayButton.h"
#include "ui/menu/buttons/dev/UIDevButtonsHolder.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::engine::Object;
using platform::engine::SceneObject;
using save::GameState;

// Gives each test a fresh game to boot and drive to the menu, and short ways to the two window
// managers: the common one, which owns the briefing, and the menu's own. The tests find the home
// page through its play button and reach the neighbouring buttons through that button's parent.
// The window is optional because only the test that clicks needs one; being declared after the
// road, it is destroyed before it.
class MenuButtonsInGameTest : public ::testing::Test {
protected:
    ui::WindowManager& Common() { return road.Project().Resolve<ui::WindowManager>(); }
    // The manager is reached through its mirror and dereferenced at once, so this is for use after
    // the menu has come up.
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }

    game_test::LevelRoad road;
    std::optional<game_test::OffscreenWindow> window;
};

TEST_F(MenuButtonsInGameTest, TheHomePagesPlayButtonStartsTheNextLevelThroughItsBriefingAndTheHarnessWinsIt) {
    // The window is made before the boot, so the game runs with it from its first frame.
    window.emplace(road);
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    // This version starts in developer mode; a tester's switch turns it off.
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});
    // The popups that open with the menu go first.
    Menu().HideAll();
    Common().HideAll();
    // Both managers must be clear before the click, since a popup still on screen could take it
    // instead of the play button. Hiding is waited for rather than assumed to finish at once.
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !Menu().IsShowingAny() && !Common().IsShowingAny(); }));

    auto* play = Object::FindObjectOfType<ui::UIPlayButton>();
    ASSERT_NE(play, nullptr) << "the home page holds it";
    const std::string number = play->gameObject().Find("Number")->GetComponent<platform::ui::Text>()->text();
    // Only the digit is looked for, so the wording around it may change with the language. The
    // caption counts from 1, while the briefing below reports the same level as 0.
    EXPECT_NE(number.find('1'), std::string::npos) << number << ": the first level's caption";
    auto* holder = play->gameObject().parent()->Find("DevButton")->GetComponent<ui::UIDevButtonsHolder>();
    ASSERT_NE(holder, nullptr);
    // Lookups are stored unchecked, and the loop below asserts that each one was found before
    // using it.
    std::vector<const SceneObject*> developer;
    for (const char* name : {"LevelForward", "LevelBackward", "RandomLevel", "DevButton/ChangeLevelType"}) {
        developer.push_back(play->gameObject().parent()->Find(name));
    }
#if GAME_DEVELOPER_BUILD
    // A developer build makes the developer buttons in their place.
    ASSERT_NE(holder->Buttons(), nullptr);
    for (const char* name : {"AutoPlay", "GetStars", "GetGems", "ResetPacks", "NextLevel"}) {
        developer.push_back(holder->Buttons()->Find(name));
    }
#else
    EXPECT_EQ(holder->Buttons(), nullptr) << "a player's build has none";
#endif
    for (const SceneObject* button : developer) {
        ASSERT_NE(button, nullptr);
        // Activity in the hierarchy is tested, so a button also counts as hidden when one of its
        // parents is switched off.
        EXPECT_FALSE(button->activeInHierarchy()) << button->name() << " waits for developer mode";
    }

    window->ClickOn(play->gameObject());
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // The briefing can be fetched before it shows; the wait below polls this same window until the
    // click has opened it.
    auto& briefing = Common().GetWindow<ui::BriefingWindow>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return briefing.IsShowing(); })) << "the click opened the briefing";
    EXPECT_FALSE(briefing.CurrentParams().IsChallenge);
    EXPECT_EQ(briefing.CurrentLevel(), 0);
    EXPECT_EQ(road.Profile().GetTypeLevel(), save::ELevelType::Current);
    // Lets the briefing settle for 60 frames before the position of its start button is used for a
    // click.
    road.Step(60);

    window->ClickOn(*briefing.gameObject().Find("Window/Start"));
    if (HasFatalFailure()) return;
    // The loading state must come from the click itself, so it is awaited before the road's own
    // helper carries the loading on.
    ASSERT_TRUE(road.StepUntil(GameState::LevelLoading, 120)) << "the briefing's start loads the level";
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "the harness won the level";
}

#if GAME_DEVELOPER_BUILD
// Collects the visible buttons once, then reads their captions in both languages into two lists of
// the same order, so that an index means the same button in each.
TEST_F(MenuButtonsInGameTest, EveryDeveloperButtonReadsACaptionInEachShippedLanguage) {
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    auto* holder = Object::FindObjectOfType<ui::UIDevButtonsHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Buttons(), nullptr);
    std::vector<const SceneObject*> buttons;
    for (int i = 0; i < holder->Buttons()->childCount(); ++i) {
        const SceneObject& button = holder->Buttons()->GetChild(i);
        if (button.activeInHierarchy()) buttons.push_back(&button);
    }
    // Also keeps the loops below from passing with nothing to check.
    ASSERT_GE(buttons.size(), 8u) << "this version starts in developer mode: the buttons show";

    auto& texts = road.Project().Resolve<app::LocalizationSystem>();
    std::vector<std::vector<std::string>> captions;
    for (core::ELanguage language : {core::ELanguage::EN, core::ELanguage::RU}) {
        texts.SelectAsset(language);
        // Gives the captions two frames to take up the new language before they are read.
        road.Step(2);
        ASSERT_EQ(texts.CurrentLocalization(), language);
        // The reference is used only within this pass; the next emplace_back may move the lists
        // and leave it dangling.
        std::vector<std::string>& shown = captions.emplace_back();
        for (const SceneObject* button : buttons) {
            const SceneObject* caption = button->Find("Caption");
            ASSERT_NE(caption, nullptr) << button->name() << " has no caption";
            const std::string& text = caption->GetComponent<platform::ui::Text>()->text();
            EXPECT_FALSE(text.empty()) << button->name();
            // Searching backwards from position 0 is a prefix test: a text such as "ui.play" gives
            // 0 and fails, while "Play" gives npos and passes.
            EXPECT_NE(text.rfind("ui.", 0), 0u) << button->name() << ": a key without text, " << text;
            shown.push_back(text);
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Equal texts would mean that the switch did not reach the caption or that one language
        // lacks its own wording, so a label meant to be identical in both would fail here.
        EXPECT_NE(captions[0][i], captions[1][i]) << buttons[i]->name() << " reads the same in both languages";
    }
}
// Drawn inside its own rectangle: no line wider or lower than the box.
bool MenuButtonsCaptionFits(const platform::ui::Text& caption) {
    // A caption without a layout counts as not fitting, so it cannot pass unnoticed.
    const auto laid = caption.Layout();
    if (!laid.has_value()) return false;
    const platform::engine::Rect box = caption.gameObject().GetComponent<platform::ui::RectTransform>()->rect();
    // Half a unit absorbs rounding: in a box 100 wide, a line of 100.4 fits and one of 100.6 does
    // not.
    const float tolerance = 0.5f;
    for (const auto& line : laid->block.lines) {
        // Width is compared by size alone; the top and bottom edges are compared by position on
        // the next line.
        if (line.rect.width > box.width + tolerance) return false;
        if (line.rect.y < box.y - tolerance || line.rect.y + line.rect.height > box.y + box.height + tolerance) return false;
    }
    return true;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a
// spanning 0 to 10 and b starting at 10, the test 10 < 10 fails.
bool MenuButtonsOverlap(const platform::engine::Rect& a, const platform::engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(MenuButtonsInGameTest, TheTestButtonsOverlapNothingAndEveryDeveloperCaptionFitsItsButton) {
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    // The size is set before the 120 frames, so the page has been laid out for this narrow
    // portrait screen by the time rectangles are read.
    road.host().SetScreenSize(540, 960);
    road.Step(120);
    auto* play = Object::FindObjectOfType<ui::UIPlayButton>();
    ASSERT_NE(play, nullptr);
    const SceneObject* developer = play->gameObject().parent()->Find("DevButton");
    ASSERT_NE(developer, nullptr);
    const SceneObject* tests = developer->Find("Tests");
    ASSERT_NE(tests, nullptr) << "the column the A/B test buttons stack in";
    std::vector<const SceneObject*> testButtons;
    for (int i = 0; i < tests->childCount(); ++i) {
        if (tests->GetChild(i).activeInHierarchy()) testButtons.push_back(&tests->GetChild(i));
    }
    ASSERT_GE(testButtons.size(), 2u) << "the shipped remote settings run several tests";

    // Every other button on the page, the level panel among them.
    std::vector<const SceneObject*> others;
    for (const platform::ui::Button* button :
         play->gameObject().parent()->GetComponentsInChildren<platform::ui::Button>()) {
        // Buttons are told apart by their direct parent: those standing in the Tests column were
        // gathered above, and the rest become the ones they must not cover.
        if (button->gameObject().parent() != tests) others.push_back(&button->gameObject());
    }
    ASSERT_GE(others.size(), 3u);
    for (std::size_t i = 0; i < testButtons.size(); ++i) {
        // Screen rectangles put buttons with different parents into one coordinate space, where
        // they can be compared.
        const auto rect = platform::ui::RectTransform::ScreenRectOf(*testButtons[i]);
        ASSERT_TRUE(rect.has_value());
        // Starting at i + 1 visits each pair once, which is enough as overlapping is symmetric:
        // three buttons give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < testButtons.size(); ++j) {
            EXPECT_FALSE(MenuButtonsOverlap(*rect, *platform::ui::RectTransform::ScreenRectOf(*testButtons[j])))
                << testButtons[i]->name() << " " << i << " covers " << j;
        }
        for (const SceneObject* other : others) {
            EXPECT_FALSE(MenuButtonsOverlap(*rect, *platform::ui::RectTransform::ScreenRectOf(*other)))
                << testButtons[i]->name() << " " << i << " covers " << other->name();
        }
    }

    auto& texts = road.Project().Resolve<app::LocalizationSystem>();
    for (core::ELanguage language : {core::ELanguage::EN, core::ELanguage::RU}) {
        texts.SelectAsset(language);
        road.Step(2);
        // The search starts at DevButton, so it takes in the captions of the Tests column, which
        // lies beneath it. Text widths change with the language, hence a pass for each.
        for (const platform::ui::Text* caption : developer->GetComponentsInChildren<platform::ui::Text>()) {
            EXPECT_TRUE(MenuButtonsCaptionFits(*caption))
                << caption->gameObject().parent()->name() << " in " << static_cast<int>(language) << ": "
                << caption->text() << " at " << caption->resolvedFontSize();
        }
    }
}
#endif

}  // namespace
