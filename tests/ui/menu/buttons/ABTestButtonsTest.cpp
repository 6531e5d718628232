// The menu's A/B test buttons as the shipped installers and templates make
// them in the home page's column "Safe/DevButton/Tests": one per defined or running
// two-option test and one per running A/B/C and multiple-option test, each
// caption showing the option its test runs (empty for a test that does not
// run); a press moves the test to its next option (a defined two-option test
// that does not run starts) and rebuilds the caption; while developer mode
// is off they are hidden and a press changes no test.
#if GAME_DEVELOPER_BUILD

#include "level/tasks/timer/LeveltimeSettingsJson.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABCTestGeneric.h"
#include "online/remote/abtests/ABTestGeneric.h"
#include "online/remote/abtests/ABTestIds.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/abtests/ABTestSaveTypes.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveStorage.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/menu/buttons/dev/UIDevABCTestButtonInstaller.h"
#include "ui/menu/buttons/dev/UIDevABCTestButtons.h"
#include "ui/menu/buttons/dev/UIDevABTestButtonInstaller.h"
#include "ui/menu/buttons/dev/UIDevABTestButtons.h"
#include "ui/menu/buttons/dev/UIDevMultipleTestButtonInstaller.h"
#include "ui/menu/buttons/dev/UIDevMultipleTestButtons.h"
#include "ui/menu/tabs/HomeTabWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Checks the developer buttons against a real test manager instead of a stub. The fixture's
// constructor only stores two hooks; BuildTests starts the build in which one hook seeds the
// profile and makes the manager, and the other lays out the home page and runs the three
// installers. From then on a test finds a button by its test's id, clicks it, and compares the
// manager's state with the caption. Both hooks must be set before the build, and the manager has
// to outlive the containers that refer to it.
constexpr const char* kABTestButtonsPage = R"({"objects": [{"name": "Page", "components": [{"type": "RectTransform"}]}]})";

class ABTestButtonsTest : public MenuButtonsFixture {
protected:
    ABTestButtonsTest() {
        // Nothing is made when the hook is stored: the lambda keeps only the fixture's pointer and
        // needs the container it is given later, for the bus and the binding.
        more = [this](DiContainer& c) {
            DeclareOnce<online::ABTestSettingsChangedSignal>(c);
            // Hints runs enabled; Stars is defined but does not run (a returning player gets
            // only the tests allowing old users); the A/B/C and multiple tests start.
            save::ISaveStorage& profile = saves.profile;
            // This local pointer hides the fixture's string of the same name for the rest of the
            // lambda.
            auto hints = std::make_shared<online::ABTestGeneric>(online::ABTests::Hints, 0);
            hints->Enabled = true;
            // The profile is filled before the manager is constructed, so the manager finds Hints
            // already running. Enabled was set to true beforehand, which is why the first caption
            // reads ENABLED and the first press disables it.
            profile.SetRunningABTests<online::IABTest>(std::vector<std::shared_ptr<online::IABTest>>{hints});
            profile.SetLatestABVersion(std::string("0.9"));
            online::ABTestList defined{std::make_shared<online::ABTestGeneric>(online::ABTests::StarTest, 1)};
            online::ABCTestList abc{std::make_shared<online::ABCTestGeneric>(online::ABTests::AdTypes, 2, true)};
            online::MultipleTestList multiple{std::make_shared<online::MultipleTestGeneric>(
                online::ABTests::MoreAds, 3, std::vector<std::string>{"one", "two", "three"}, true)};
            // The manager gets the same bus that carries the settings-changed signal, so a test
            // can count its changes by subscribing there.
            manager = std::make_unique<online::ABTestManager>(saves, core::GameVersion{"1.0.0.0"}, c.Bus(), defined,
                                                              abc, multiple, c, nullptr, online::MigrationRules{});
            c.Bind<online::ABTestManager>().FromInstance(*manager);
        };
        // Builds the chain Home, Safe, DevButton, Tests by hand, because the buttons are expected
        // under exactly that path. The root is kept in the fixture so that a test can look the
        // column up again.
        moreMenu = [this](DiContainer& c) {
            home = &platform::engine::SceneObject::Create("Home");
            platform::engine::SceneObject& safe = platform::engine::SceneObject::Create("Safe");
            safe.SetParent(home, false);
            platform::engine::SceneObject& devButton = platform::engine::SceneObject::Create("DevButton");
            devButton.SetParent(&safe, false);
            platform::engine::SceneObject::Create("Tests").SetParent(&devButton, false);
            // Only its object is read: the page itself stays uninjected.
            ui::HomeTabWindow& page = home->AddComponent<ui::HomeTabWindow>();
            // The lambda captures the component itself through the reference, not a local copy, so
            // the binding still works after this hook has returned.
            c.Bind<ui::HomeTabWindow>().FromMethod([&page](DiContainer&) -> ui::HomeTabWindow& { return page; });
            c.Install<ui::UIDevABTestButtonInstaller>();
            c.Install<ui::UIDevABCTestButtonInstaller>();
            c.Install<ui::UIDevMultipleTestButtonInstaller>();
        };
    }
    // The manager belongs to this class and the containers to the base, so by default the manager
    // would be destroyed first while a container still has it bound. Disposing the menu, then the
    // project, and only then resetting the manager keeps the bound instance alive throughout. The
    // null and IsDisposed checks cover a test that never built or already disposed them.
    ~ABTestButtonsTest() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
        if (project != nullptr && !project->IsDisposed()) project->Dispose();
        manager.reset();
    }
    void BuildTests(bool dev) { Build(3, {.dev = dev, .page = kABTestButtonsPage}); }

    // TList picks one of the three button lists, and the return type follows the element type of
    // that list. An unknown id records a failure without stopping the test and yields the first
    // button, so that a reference can still be returned.
    template <class TList>
    auto& ButtonOf(std::string_view id) {
        for (auto* button : menu->Resolve<TList>().Buttons()) {
            if (button->TestId() == id) return *button;
        }
        ADD_FAILURE() << "no button for " << id;
        return *menu->Resolve<TList>().Buttons().front();
    }
    static std::string CaptionOf(const ui::UIDevTestButton& button) { return button.Caption()->text(); }
    // Rebuilds the caption as key plus argument, not as translated text: id "x" with option
    // "ENABLED" gives "ui.dev.ab_test_button.x(ENABLED)", and an empty option leaves the empty
    // brackets "()".
    static std::string Expected(std::string_view id, std::string_view option) {
        return "ui.dev.ab_test_button." + std::string(id) + "(" + std::string(option) + ")";
    }
    // Invokes the click event directly, without asking whether the button is shown. The test with
    // developer mode off depends on this to deliver presses to hidden buttons.
    static void Click(ui::UIDevTestButton& button) { button.Button()->onClick().Invoke(); }

    // The ids go through the same ToUnderscore conversion that the lookups by id rely on; the
    // plain names would not be a sound key for ButtonOf or the manager.
    const std::string hints = online::ToUnderscore("Hints");
    const std::string stars = online::ToUnderscore("StarTest");
    const std::string adTypes = online::ToUnderscore("AdTypes");
    const std::string moreAds = online::ToUnderscore("MoreAds");
    // Null until a build has run the hook, so tests use it only after BuildTests.
    std::unique_ptr<online::ABTestManager> manager;
    platform::engine::SceneObject* home = nullptr;
};

TEST_F(ABTestButtonsTest, OneButtonPerTestUnderTheHomePageCaptionedWithTheRunningOption) {
    BuildTests(true);
    // The counts are fatal checks because the lookups below need lists with buttons in them.
    ASSERT_EQ(menu->Resolve<ui::UIDevABTestButtons>().Buttons().size(), 2u) << "the defined test, then the running one";
    ASSERT_EQ(menu->Resolve<ui::UIDevABCTestButtons>().Buttons().size(), 1u);
    ASSERT_EQ(menu->Resolve<ui::UIDevMultipleTestButtons>().Buttons().size(), 1u);

    auto& hintsButton = ButtonOf<ui::UIDevABTestButtons>(hints);
    auto& starsButton = ButtonOf<ui::UIDevABTestButtons>(stars);
    auto& adButton = ButtonOf<ui::UIDevABCTestButtons>(adTypes);
    auto& moreButton = ButtonOf<ui::UIDevMultipleTestButtons>(moreAds);
    // The path is relative to Home, which is why it starts at Safe.
    platform::engine::SceneObject* parent = home->Find("Safe/DevButton/Tests");
    for (ui::UIDevTestButton* button : std::initializer_list<ui::UIDevTestButton*>{&hintsButton, &starsButton, &adButton, &moreButton}) {
        EXPECT_EQ(button->gameObject().parent(), parent) << button->TestId();
        EXPECT_TRUE(button->gameObject().activeSelf()) << button->TestId();
    }
    EXPECT_EQ(CaptionOf(hintsButton), Expected(hints, "ENABLED"));
    EXPECT_EQ(CaptionOf(starsButton), Expected(stars, "")) << "a test that does not run shows no option";
    // The chosen option is read from the manager, since the test fixes only the number of options
    // and not which one is selected at the start.
    EXPECT_EQ(CaptionOf(adButton), Expected(adTypes, manager->GetRunningAbcTest(adTypes)->GetOptionValue()));
    EXPECT_EQ(CaptionOf(moreButton), Expected(moreAds, manager->GetRunningMultipleTest(moreAds)->GetOptionValue()));
}

TEST_F(ABTestButtonsTest, APressMovesTheTestToItsNextOptionAndStartsADefinedOne) {
    BuildTests(true);
    int changes = 0;
    // Subscribed before the first press, so that the count at the end takes in every one of them.
    auto token = project->Bus().Subscribe<online::ABTestSettingsChangedSignal>([&changes] { ++changes; });

    Click(ButtonOf<ui::UIDevABTestButtons>(hints));
    EXPECT_FALSE(manager->GetRunningTest(hints)->IsEnabled());
    EXPECT_EQ(CaptionOf(ButtonOf<ui::UIDevABTestButtons>(hints)), Expected(hints, "DISABLED"));

    // Makes sure the next press really starts the test, and does not merely switch one that was
    // running already.
    ASSERT_FALSE(manager->IsABTestRunning(stars));
    Click(ButtonOf<ui::UIDevABTestButtons>(stars));
    ASSERT_TRUE(manager->IsABTestRunning(stars));
    EXPECT_TRUE(manager->GetRunningTest(stars)->IsEnabled());
    EXPECT_EQ(CaptionOf(ButtonOf<ui::UIDevABTestButtons>(stars)), Expected(stars, "ENABLED"));

    // The pointer is taken before the press and read after it, so the press must move this very
    // object on and not put a new one in its place.
    const auto abc = manager->GetRunningAbcTest(adTypes);
    const int abcBefore = abc->SelectedArgumentIndex();
    Click(ButtonOf<ui::UIDevABCTestButtons>(adTypes));
    // With three options the index wraps: 0 goes to 1, 1 to 2, and 2 back to 0.
    EXPECT_EQ(abc->SelectedArgumentIndex(), (abcBefore + 1) % 3);
    EXPECT_EQ(CaptionOf(ButtonOf<ui::UIDevABCTestButtons>(adTypes)), Expected(adTypes, abc->GetOptionValue()));

    const auto multiple = manager->GetRunningMultipleTest(moreAds);
    const int multipleBefore = multiple->SelectedArgumentIndex();
    // A time other than zero is stored first; otherwise the check for 0 below would prove nothing.
    // The level must survive the press, and only the time is cleared.
    saves.profile.SetLastLeveltimeSettings(level::LeveltimeSettings{3, 95.0f});
    Click(ButtonOf<ui::UIDevMultipleTestButtons>(moreAds));
    EXPECT_EQ(multiple->SelectedArgumentIndex(), (multipleBefore + 1) % 3);
    EXPECT_EQ(CaptionOf(ButtonOf<ui::UIDevMultipleTestButtons>(moreAds)), Expected(moreAds, multiple->GetOptionValue()));
    const auto record = saves.profile.GetLastLeveltimeSettings<level::LeveltimeSettings>();
    EXPECT_EQ(record.Level, 3);
    EXPECT_EQ(record.Time, 0.0f) << "the level's clock starts again under the new option";
    // One signal per press: Hints, Stars, AdTypes and MoreAds, with the start of Stars counting
    // once like the others.
    EXPECT_EQ(changes, 4);
}

TEST_F(ABTestButtonsTest, WhileDeveloperModeIsOffTheyHideAndAPressChangesNoTest) {
    BuildTests(false);
    // The pointers are collected once and used through both mode switches below, so the same
    // buttons must hide and show without being made anew.
    std::vector<ui::UIDevTestButton*> all{&ButtonOf<ui::UIDevABTestButtons>(hints),
                                          &ButtonOf<ui::UIDevABTestButtons>(stars),
                                          &ButtonOf<ui::UIDevABCTestButtons>(adTypes),
                                          &ButtonOf<ui::UIDevMultipleTestButtons>(moreAds)};
    // Taken before the presses as a text to compare with afterwards; whether Stars was started is
    // checked on its own below.
    const std::string options = manager->GetSupportUrlVersionString();
    for (ui::UIDevTestButton* button : all) {
        EXPECT_FALSE(button->gameObject().activeSelf()) << button->TestId();
        Click(*button);
    }
    EXPECT_EQ(manager->GetSupportUrlVersionString(), options);
    EXPECT_FALSE(manager->IsABTestRunning(stars));

    SetDevMode(true);
    for (ui::UIDevTestButton* button : all) EXPECT_TRUE(button->gameObject().activeSelf()) << button->TestId();
    SetDevMode(false);
    for (ui::UIDevTestButton* button : all) EXPECT_FALSE(button->gameObject().activeSelf()) << button->TestId();
}

}  // namespace
}  // namespace ui_test

#endif
