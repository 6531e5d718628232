// The developer menu from its shipped templates in a menu scene's context:
// the cheat tab's order and its one row per 0.1 s of game time, rows that
// run, switch and fail, the test tab, tabs switched quickly, the level
// field's checks and steps, the window's own cheats ("reset_progress" makes
// the new profile active before the old one goes) and the cheats going
// with the window and coming back with the next one.
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevMenuWindow.h"
#include "devtools/devmode/DevMenuWindowRow.h"
#include "online/remote/abtests/ABTests.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/controls/InputField.h"
#include "tests/support/RunningABTests.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using devtools::DevMenuWindow;
using devtools::DevModeCommandSignal;

// Drives the developer menu window in a menu container and checks its rows, toasts, saved level
// and cheats after stepped frames. The menu container sits on a project container that outlives it
// and holds the CheatSystem and the signal bus. A test builds first, registers extra cheats, then
// opens the window and taps a tab. Rows arrive over game time, so time must be stepped before they
// are looked up. This function is the placement's parent lookup, and it finds no parent.
platform::engine::SceneObject* DevMenuTestNoParent(platform::di::DiContainer&, const std::string&, const std::string&) {
    return nullptr;
}

class DevMenuWindowTest : public ui_test::SettingsWindowFixture {
protected:
    // Levels are saved from 0 but shown from 1, so the field's range is 1 to 100 and the saved
    // range 0 to 99.
    static constexpr int kMaxLevel = 100;

    // Must run before Menu(), Dev() or Cheats() is used. The AB tests are created first because
    // the callback binds their manager. The level rig is created inside the callback because it
    // needs the project's bus.
    void BuildMenu() {
        abTests.emplace(saves);
        Build(std::nullopt, [this](platform::di::DiContainer& c) {
            project->Bus().DeclareSignal<DevModeCommandSignal>();
            // Commands are kept as plain ints, so a test can compare the whole vector at once and
            // catch an extra command as well as a missing one.
            commandToken = project->Bus().Subscribe<DevModeCommandSignal>([this](const DevModeCommandSignal& s) {
                commands.push_back(static_cast<int>(s.Command));
            });
            levels.emplace(project->Bus(), saves, kMaxLevel);
            c.Bind<app::GameManager>().FromInstance(*levels->game);
            c.Bind<online::ABTestManager>().FromInstance(abTests->Manager());
            devtools::BindDevMenuWindow(c, platform::engine::Template::Load("ui/windows/DevMenuWindow"),
                                        ui::WindowPlacement{"DevMenuWindowTest", &DevMenuTestNoParent, ""},
                                        "ui/windows/DevMenuListItem");
        });
    }
    DevMenuWindow& Dev() { return menu->Resolve<DevMenuWindow>(); }
    // Resolved from the project, not the menu, so it can still be asked after the menu container
    // is disposed.
    devtools::CheatSystem& Cheats() { return project->Resolve<devtools::CheatSystem>(); }
    void Open() {
        Menu().Show<DevMenuWindow>();
        Step(40);
    }
    // The tests call this before they tap the Cheats tab, so the new cheat is there when the list
    // is built. The default action does nothing, which suits tests that look at the row alone.
    void Register(std::string id, bool switchable, std::vector<std::any> arguments = {},
                  std::function<void(const std::any&)> action = [](const std::any&) {}) {
        devtools::Cheat cheat;
        cheat.Id = id;
        cheat.LocalKitId = "ui.windows.dev_menu.cheat." + id;
        cheat.Switchable = switchable;
        cheat.Arguments = std::move(arguments);
        cheat.Actions.push_back(std::move(action));
        Cheats().RegisterCheat(std::move(cheat));
    }
    void TapTab(const char* tab) { Tap(Dev(), std::string("Window/Tabs/") + tab); }
    // Steps until the list is built; the rows' labels in order.
    std::vector<std::string> Labels() {
        // Ten seconds leave ample room: at one row per 0.1 s, the longest list here, 14 rows,
        // needs about 1.3 s.
        StepSeconds(10.0f);
        std::vector<std::string> labels;
        for (const devtools::DevMenuListItem* row : Dev().ListItems()) labels.push_back(row->LabelShown());
        return labels;
    }
    // Finds rows that are already built, so callers let Labels() run first. A missing row throws,
    // which fails the test with the label's name instead of handing back a null.
    devtools::DevMenuListItem& RowOf(const std::string& labelKey) {
        for (devtools::DevMenuListItem* row : Dev().ListItems()) {
            if (row->LabelShown() == labelKey) return *row;
        }
        throw std::runtime_error("no row " + labelKey);
    }
    std::string Toast() { return TextOf(project->Resolve<ui::FastMessageWindow>(), "Window/Message"); }
    platform::ui::InputField& Field() {
        return *Part(Dev(), "Window/Pages/Level/LevelInput").GetComponent<platform::ui::InputField>();
    }

    std::optional<ui_test::LevelGroupsRig> levels;
    std::optional<test_support::RunningABTests> abTests;
    platform::signals::SubscriptionToken commandToken;
    std::vector<int> commands;
};

TEST_F(DevMenuWindowTest, TheCheatTabListsInItsOrderOneRowEveryTenthOfASecond) {
    BuildMenu();
    Register("difficulty_switch", true, {0, 1});
    Register("coins_modify", true, {100, 1000});
    Register("daily_rewards", true, {std::string("Get Day")});
    Register("sale_skip", false);
    Open();
    TapTab("Cheats");
    ASSERT_EQ(Dev().ListItems().size(), 1u) << "the first row at once";
    // The first row is there before any time passes, so four steps of 0.1 s give 2, 3, 4 and 5
    // rows while the list is still being built.
    std::vector<std::size_t> counts;
    for (int i = 0; i < 4; ++i) {
        StepSeconds(0.1f);
        counts.push_back(Dev().ListItems().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 3, 4, 5}));
    const std::string p = DevMenuWindow::kCheatLabelPrefix;
    // The ordered ones, then switches by id, then buttons by id; the
    // window's own cheats are among them.
    const std::vector<std::string> expected{p + "coins_modify", p + "time_offset",      p + "daily_rewards",
                                            p + "difficulty_switch", p + "achievement_window", p + "add_medals",
                                            p + "button_bounds", p + "crash", p + "level_pack.load_all",
                                            p + "level_pack.reset_all", p + "notifications.reschedule",
                                            p + "progress.reset", p + "chests.restore", p + "sale_skip"};
    EXPECT_EQ(Labels(), expected);
    EXPECT_FALSE(Dev().IsBuildingList());
    EXPECT_EQ(RowOf(p + "coins_modify").OptionShown(), "100");
    EXPECT_EQ(RowOf(p + "time_offset").OptionShown(), "0");
    EXPECT_EQ(RowOf(p + "sale_skip").OptionShown(), "") << "a button has no option";
}

TEST_F(DevMenuWindowTest, ASwitchRowAppliesTheShownOptionAndAFailingCheatToastsAnError) {
    BuildMenu();
    std::vector<int> applied;
    Register("coins_modify", true, {100, 1000, -100},
             [&](const std::any& value) { applied.push_back(std::any_cast<int>(value)); });
    Open();
    TapTab("Cheats");
    // Called for its wait, not its result: RowOf below needs the rows to exist.
    Labels();
    const std::string p = DevMenuWindow::kCheatLabelPrefix;
    devtools::DevMenuListItem& coins = RowOf(p + "coins_modify");
    // The options are 100, 1000 and -100, starting at index 0. Prev wraps to index 2 (-100), the
    // first Next wraps back to index 0 (100) and the second reaches index 1 (1000).
    Tap(coins, "Switch/Prev");
    EXPECT_EQ(coins.OptionShown(), "-100") << "below the first it wraps to the last";
    Tap(coins, "Switch/Next");
    Tap(coins, "Switch/Next");
    EXPECT_EQ(coins.OptionShown(), "1000");
    EXPECT_TRUE(applied.empty()) << "nothing applies before select";
    Tap(coins, "Switch/Apply");
    Step(5);
    EXPECT_EQ(applied, std::vector<int>{1000});
    EXPECT_EQ(Toast(), "OK") << "ui.common.ok";

    // This cheat throws on purpose. The exception must end in an error toast and two log lines,
    // not leave the window, and the next tap shows that rows still work.
    Tap(RowOf(p + "crash"), "Select/Apply");
    Step(5);
    EXPECT_EQ(Toast(), "ui.common.error");
    EXPECT_TRUE(Logged("Sorry... No apply crash"));
    EXPECT_TRUE(Logged("Test exception from dev menu."));
    Tap(RowOf(p + "button_bounds"), "Select/Apply");
    Step(5);
    EXPECT_EQ(Toast(), "OK") << "the window still works";
    // The vector covers the whole test, so it also proves that neither the coins row nor the crash
    // row sent a command.
    EXPECT_EQ(commands, std::vector<int>{static_cast<int>(DevModeCommandSignal::ECommand::ShowButtonBounds)});
}

TEST_F(DevMenuWindowTest, TheTestTabSwitchesATestAndQuickTabSwitchesLeaveOneList) {
    BuildMenu();
    // Set before the tab is tapped, so the test is running when the list is built and gets the
    // single row.
    abTests->SetRunningTest(online::ABTests::Hints, true);
    Open();
    TapTab("Tests");
    ASSERT_EQ(Labels().size(), 1u);
    devtools::DevMenuListItem& test = *Dev().ListItems().front();
    EXPECT_EQ(test.CurrentItemType(), devtools::DevMenuListItem::ItemType::Switch);
    const std::string shownFirst = test.OptionShown();
    Tap(test, "Switch/Next");
    // Compared with the first text rather than a fixed one; the index check below pins down which
    // option was applied.
    EXPECT_NE(test.OptionShown(), shownFirst);
    Tap(test, "Switch/Apply");
    Step(5);
    EXPECT_EQ(Toast(), "OK") << "ui.common.ok";
    const auto running = abTests->Manager().GetRunningTests();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front()->SelectedArgumentIndex(), 1) << "option 1 disables the test";

    // Three frames are too few to finish a list, so each tap cuts off a build under way. If an
    // earlier build kept going, its rows would push the count past ten.
    TapTab("Cheats");
    Step(3);
    TapTab("Tests");
    Step(3);
    TapTab("Cheats");
    EXPECT_EQ(Labels().size(), 10u) << "only the window's own cheats, once";
    TapTab("Level");
    EXPECT_TRUE(Dev().ListItems().empty());
    Menu().Hide<DevMenuWindow>();
    Step(40);
    EXPECT_TRUE(Dev().ListItems().empty());
    EXPECT_EQ(Part(Dev(), "Window/Tabs").GetComponent<ui::WindowTabsController>()->CurrentTabIndex(), 0);
}

TEST_F(DevMenuWindowTest, TheLevelFieldTakesOnlyLevelsOfTheLine) {
    BuildMenu();
    // Saved before opening, because the field is filled from the active profile: 11 is shown as
    // 12.
    saves.GetActiveStorage()->SetCurrentLevel(11);
    Open();
    EXPECT_EQ(Field().text(), "12") << "the saved level plus one";
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"101", "100"},  // the third digit would pass the last level
        {"0", "1"},      // a level zero becomes the first
        {"42", "42"},
        {"4a", "4"},     // a letter is refused
    };
    for (const Case& c : cases) {
        Field().SetText("");
        // Type passes the characters through the field's checks one at a time. For "101", "1" and
        // "10" are accepted, then the last digit would make 101, above 100, so the field shows
        // 100.
        Field().Type(c.typed);
        EXPECT_EQ(Field().text(), c.shown) << c.typed;
    }
    // Left by the last case, whose letter was refused.
    EXPECT_EQ(Toast(), "ui.common.error.locked_char");

    // Forgets earlier signals, so the list below holds just those of the two button taps.
    fired.clear();
    Field().SetText("1");
    // Stepping wraps at both ends and saves at once: Prev from 1 gives 100, saved as 99, and Next
    // from 100 gives 1, saved as 0. SetText alone fires nothing.
    Tap(Dev(), "Window/Pages/Level/Prev");
    EXPECT_EQ(Field().text(), "100");
    EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 99);
    Tap(Dev(), "Window/Pages/Level/Next");
    EXPECT_EQ(Field().text(), "1");
    EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"LevelSettingsUpdated 99", "LevelSettingsUpdated 0"}));

    // The field is activated first so that deactivating it counts as leaving it. The typed 57 is
    // then saved as 56.
    Field().ActivateInputField();
    Field().SetText("57");
    Field().DeactivateInputField();
    EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 56) << "leaving the field applies it";
    // SetText gets these past the typing checks, so the range has to be checked again on leaving.
    // Empty, 0 and 101 all lie outside 1 to 100, and the saved 56 stays.
    for (const char* bad : {"", "0", "101"}) {
        Field().ActivateInputField();
        Field().SetText(bad);
        Field().DeactivateInputField();
        EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 56) << "'" << bad << "' changes nothing";
    }
}

TEST_F(DevMenuWindowTest, ResetProgressMakesTheNewProfileActiveBeforeTheOldOneGoes) {
    BuildMenu();
    saves.GetActiveStorage()->SetCurrentLevel(30);
    fired.clear();
    // The window is never opened here: binding and building it is enough to register its cheats.
    ASSERT_TRUE(Cheats().TryCheatAction("reset_progress", 0, {}));
    // Asserted, not just expected, because the next lines index the three calls.
    ASSERT_EQ(saves.calls.size(), 3u);
    // Finding the text at position 0 means "starts with". The rest of the new file's name is left
    // open and is cut out below, to show that the profile made active is the one just created.
    EXPECT_EQ(saves.calls[0].rfind("create player", 0), 0u) << saves.calls[0];
    const std::string created = saves.calls[0].substr(std::string("create ").size());
    EXPECT_EQ(saves.calls[1], "active " + created);
    // The old file goes last, so there is an active profile at every step.
    EXPECT_EQ(saves.calls[2], "remove Profile.dat");
    ASSERT_EQ(saves.GetAvailableStorageReferences().size(), 1u);
    EXPECT_EQ(saves.GetActiveStorageReference()->DisplayName, "player");
    EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"LevelSettingsUpdated 0", "ResetProgress"}));
    ASSERT_FALSE(saves.saves.empty());
    EXPECT_FALSE(saves.saves.back()) << "saved at the end of the frame";
}

TEST_F(DevMenuWindowTest, TheWindowsCheatsGoWithItsSceneAndComeBackWithTheNext) {
    BuildMenu();
    EXPECT_TRUE(Cheats().HasCheat("reset_progress"));
    // Disposes the menu alone; the project and its CheatSystem live on, and the system must be
    // empty because nothing else registered cheats.
    menu->Dispose();
    EXPECT_TRUE(Cheats().GetCheats().empty()) << "a cheat left behind would call a destroyed window";
    // An unknown id is reported by false, not by an exception.
    EXPECT_FALSE(Cheats().TryCheatAction("crash", 0, {}));

    // The second menu is put together by hand over the same project, so its window registers with
    // the CheatSystem that the first one left.
    menu = std::make_unique<platform::di::DiContainer>(project.get());
    menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
    menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
    menu->Bind<app::GameManager>().FromInstance(*levels->game);
    devtools::BindDevMenuWindow(*menu, platform::engine::Template::Load("ui/windows/DevMenuWindow"),
                                ui::WindowPlacement{"DevMenuWindowTest", &DevMenuTestNoParent, ""},
                                "ui/windows/DevMenuListItem");
    menu->Build();
    // Ten again, not twenty: one set of cheats, belonging to the new window.
    EXPECT_EQ(Cheats().GetCheats().size(), 10u);
    EXPECT_TRUE(Cheats().TryCheatAction("button_bounds", 0, {}));
}

TEST_F(DevMenuWindowTest, APlayersBuildHasNoDeveloperMenu) {
    // Must stand before BuildMenu, since the build kind is looked at while the window is being
    // bound.
    devtools::ScopedPlayerBuild playerBuild;
    BuildMenu();
    // TryResolve gives null for a type that is not bound, so the absence can be checked without an
    // exception.
    EXPECT_EQ(menu->TryResolve<DevMenuWindow>(), nullptr);
    EXPECT_FALSE(Cheats().HasCheat("reset_progress"));
}

}  // namespace
