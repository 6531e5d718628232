// The menu's developer buttons through frames of the headless host: hidden
// while developer mode is off and shown when it turns on without a rebuild;
// a press delivered while it is off changes no coins, stars or packs and
// sends no command; the coins' cycle and its caption, five stars saved, the
// autoplay commands (with the A key held), the auto-restart's toggle and
// tint, the packs' reset through the pack manager and a scene's command.
#if GAME_DEVELOPER_BUILD

#include "meta/economy/wallet/StarManager.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/buttons/dev/UIDevAutoRestartButton.h"
#include "ui/menu/buttons/dev/UIDevCommandButton.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using DevCommand = devtools::DevModeCommandSignal::ECommand;

// The component fields name their targets from the root, as in "Page/Gems", while the tests look
// children up relative to the page, as in "Gems". Packs, Restart and Next have no caption child.
// Next alone also carries a UIButton2022, and is therefore pressed in a different way from the
// others.
constexpr const char* kDevPage = R"({"objects": [{"name": "Page", "components": [{"type": "RectTransform"}],
 "children": [
  {"name": "AutoPlay", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIDevAutoPlayButton", "_button": "Page/AutoPlay", "_text": "Page/AutoPlay/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Stars", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIDevStarsButton", "_button": "Page/Stars", "_text": "Page/Stars/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Gems", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIGetGemsButton", "_button": "Page/Gems", "_text": "Page/Gems/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text", "text": ""}]}]},
  {"name": "Packs", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIResetPacksButton", "_button": "Page/Packs", "RemovalWay": "Two"}]},
  {"name": "Select", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIDevSelectLevel", "_button": "Page/Select", "_text": "Page/Select/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text"}]}]},
  {"name": "Restart", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIDevAutoRestartButton", "_button": "Page/Restart", "_image": "Page/Restart"}]},
  {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"},
    {"type": "UIDevCommandButton", "Button": "Page/Next", "Command": "NextLevel"}]}
 ]}]})";

class DevButtonsTest : public MenuButtonsFixture {
protected:
    DevButtonsTest() {
        // The star manager needs the bus and the saves, so it can be made only once the container
        // exists. It stays empty until Build has run this hook, and the container is given a
        // reference to the fixture's own instance.
        more = [this](DiContainer& c) {
            if (!c.Bus().IsDeclared<save::StarsUpdatedSignal>()) c.DeclareSignal<save::StarsUpdatedSignal>();
            stars.emplace(c.Bus(), saves);
            c.Bind<meta::StarManager>().FromInstance(*stars);
        };
    }
    void BuildDev(bool dev) { Build(3, {.dev = dev, .page = kDevPage}); }
    std::string TextOf(const char* path) { return page->Find(path)->GetComponent<platform::ui::Text>()->text(); }
    // Next answers through its UIButton2022, so the press goes to the toolkit button inside that
    // control.
    bool PressCommand() { return page->Find("Next")->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press(); }
    // Every press of the page, as the harness can deliver them to hidden buttons.
    void PressAll() {
        for (const char* path : {"AutoPlay", "Stars", "Gems", "Packs", "Select", "Restart"}) {
            page->Find(path)->GetComponent<platform::ui::Button>()->onClick().Invoke();
        }
        // Next is called through its own handler here, since this is meant to reach the code
        // behind the button even when the button is hidden.
        Widget<ui::UIDevCommandButton>("Next").OnButtonClick();
    }
    static constexpr const char* kAll[] = {"AutoPlay", "Stars", "Gems", "Packs", "Select", "Restart", "Next"};

    std::optional<meta::StarManager> stars;
};

TEST_F(DevButtonsTest, TheyFollowDeveloperModeAndAPressWhileItIsOffChangesNothing) {
    BuildDev(false);
    // The hidden state is checked before the presses, so that they are known to reach buttons the
    // player could not see.
    for (const char* path : kAll) EXPECT_FALSE(Shows(path)) << path;
    // Seven is not a step of the coins' cycle of 0, 100, 1000 and 10000, so a press that got
    // through would be sure to change it.
    coins.coins = 7;
    const int starsBefore = stars->GetCount();
    PressAll();
    // A frame is run before the checks, so that an effect put off to the next frame would show up
    // as well.
    Step();
    EXPECT_EQ(coins.coins, 7);
    EXPECT_EQ(stars->GetCount(), starsBefore);
    EXPECT_EQ(packs.removals, 0);
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(Widget<ui::UIDevAutoRestartButton>("Restart").IsClicked());

    SetDevMode(true);
    for (const char* path : kAll) EXPECT_TRUE(Shows(path)) << path;
    EXPECT_EQ(TextOf("AutoPlay/Caption"), "ui.mainmenu.devautoplay");
    EXPECT_EQ(TextOf("Stars/Caption"), "ui.mainmenu.devgetstars");
    EXPECT_EQ(TextOf("Select/Caption"), "ui.mainmenu.devselectlevel");
    // Also shows that the press made while the mode was off wrote no caption.
    EXPECT_EQ(TextOf("Gems/Caption"), "") << "no caption before the first press";
    SetDevMode(false);
    for (const char* path : kAll) EXPECT_FALSE(Shows(path)) << path;
}

TEST_F(DevButtonsTest, CoinsCycleStarsAddUpAndThePacksResetGoesToThePackManager) {
    BuildDev(true);
    struct Case {
        int coins;
        const char* caption;
    };
    // The order of the cases is the cycle itself, and each caption names the amount that the next
    // press will give: after 1000 it offers 10000, after 10000 it offers 0. The fourth press gives
    // 100 and offers 1000, which closes the circle.
    for (const Case& c : {Case{1000, "ui.mainmenu.devgetgems(10000)"}, Case{10000, "ui.mainmenu.devgetgems(0)"},
                          Case{0, "ui.mainmenu.devgetgems(100)"}, Case{100, "ui.mainmenu.devgetgems(1000)"}}) {
        ASSERT_TRUE(Press("Gems"));
        EXPECT_EQ(coins.coins, c.coins);
        EXPECT_EQ(TextOf("Gems/Caption"), c.caption);
    }
    const int before = stars->GetCount();
    // Drops what was recorded earlier, so that any entry found below comes from the press on
    // Stars.
    saves.saves.clear();
    ASSERT_TRUE(Press("Stars"));
    EXPECT_EQ(stars->GetCount(), before + 5);
    EXPECT_FALSE(saves.saves.empty());
    EXPECT_FALSE(saves.saves.back()) << "saved at the end of the frame";
    ASSERT_TRUE(Press("Packs"));
    EXPECT_EQ(packs.removals, 1);
    // Cleared because the presses above have left their sounds in the list.
    sounds.clear();
    ASSERT_TRUE(Press("Select"));
    EXPECT_EQ(sounds, std::vector{fx::AudioUIHandler::EUIAudioClip::ButtonClick}) << "only the click";
}

TEST_F(DevButtonsTest, TheBotsCommandsGoOutAsSignals) {
    BuildDev(true);
    ASSERT_TRUE(Press("AutoPlay"));
    // A queued key counts only after a frame has run, hence the Step before the press; the release
    // below is handled in the same way.
    host().Input().QueueKey(platform::engine::KeyCode::A, true);
    Step();
    ASSERT_TRUE(Press("AutoPlay"));
    host().Input().QueueKey(platform::engine::KeyCode::A, false);
    Step();
    // Each of the two presses sends a pair: the loop command, whose one argument tells whether A
    // was held, and then the plain autoplay command without arguments. Press 0 is at indices 0 and
    // 1, press 1 at 2 and 3.
    ASSERT_EQ(commands.size(), 4u);
    const bool oneLevel[] = {false, true};
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(commands[2 * press].Command, DevCommand::AutoplayLoopLevel);
        ASSERT_EQ(commands[2 * press].Args.size(), 1u);
        EXPECT_EQ(std::any_cast<bool>(commands[2 * press].Args[0]), oneLevel[press]);
        EXPECT_EQ(commands[2 * press + 1].Command, DevCommand::Autoplay);
        EXPECT_TRUE(commands[2 * press + 1].Args.empty());
    }
    commands.clear();

    auto* tint = page->Find("Restart")->GetComponent<platform::ui::Image>();
    // The first press switches the restart on and the second off again, so both directions of the
    // toggle and of the tint are covered. The list is not cleared between them, so the newest
    // command is read from its end.
    for (bool on : {true, false}) {
        ASSERT_TRUE(Press("Restart"));
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands.back().Command, DevCommand::AutoplayRestart);
        EXPECT_EQ(std::any_cast<bool>(commands.back().Args.at(0)), on);
        // On is a light grey of 0.8 and off is plain white, both fully opaque.
        const platform::engine::Color expected = on ? platform::engine::Color{0.8f, 0.8f, 0.8f, 1} : platform::engine::Color{1, 1, 1, 1};
        EXPECT_EQ(tint->color(), expected);
    }
    commands.clear();

    ASSERT_TRUE(PressCommand());
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Command, DevCommand::NextLevel);
    // A std::any gives its value back only for the exact type that was stored, so the sender has
    // to be stored as a pointer to the base Component; a pointer to the button's own class would
    // make this cast throw.
    EXPECT_EQ(std::any_cast<platform::engine::Component*>(commands[0].Args.at(0)),
              static_cast<platform::engine::Component*>(&Widget<ui::UIDevCommandButton>("Next")));
}

}  // namespace
}  // namespace ui_test

#endif
