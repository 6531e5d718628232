// The home screen's reward buttons in a menu context: the daily-reward
// button's badge, its availability and its tutorial, offered once when the
// day's reward waits, whose close opens the daily rewards window; the chest
// buttons switch themselves off without a main-line level.
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "meta/economy/IEconomicSystem.h"
#include "story/StoryComponents.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "tests/ui/windows/rewards/DailyClockRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/rewards/HSChestAdButton.h"
#include "ui/menu/rewards/HSChestLevelButton.h"
#include "ui/menu/rewards/HSDailyRewardButton.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Builds a home screen with the daily, level chest and ad chest buttons and checks how the daily
// button behaves on a waiting and on a closed day. Build writes the day into the profile, wires
// the project and menu containers, then creates and injects the buttons. The tutorial shows
// through the common window manager and the rewards window through the menu's, so a test has to
// look at, and hide, the two separately. No game manager is bound, which leaves the chest buttons
// without a main-line level.
constexpr const char* kButtons = R"({"objects": [{"name": "Home", "components": [{"type": "RectTransform"}],
  "children": [
    {"name": "Daily", "components": [{"type": "RectTransform", "sizeDelta": [180, 180]}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIButton2022"}, {"type": "HSDailyRewardButton", "_button": "Home/Daily", "_canNotificate": true,
       "_notification": "Home/Daily/Badge"}],
     "children": [{"name": "Badge", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "LevelChest", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIButton2022"}, {"type": "HSChestLevelButton", "_button": "Home/LevelChest"}]},
    {"name": "AdChest", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIButton2022"}, {"type": "HSChestAdButton", "_button": "Home/AdChest"}]}]}]})";

class ButtonsEconomy final : public meta::IEconomicSystem {
public:
    // A default economy, enough to construct the chest manager.
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// One Build call makes the whole screen, buttons included, so the day has to be chosen before
// anything can be observed.
class RewardButtonsTest : public RewardWindowFixture {
protected:
    RewardButtonsTest() {
        ui::RegisterMenuComponents(host().Components());
        story::RegisterStoryComponents(host().Components());
    }
    // The menu goes first because its objects refer to the rig and the chest manager, which are
    // destroyed before the base fixture. The null check covers a fixture that was never built.
    ~RewardButtonsTest() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
        rig.Stop();
    }
    // With closed false the day's reward still waits, and with true it has been dealt with. Level
    // 20 is set in both cases, so the chest buttons' absence cannot come from a profile at level
    // 0.
    void Build(core::EDay day, bool closed) {
        saves.profile.SetCurrentLevel(20);
        saves.profile.SetDailyRewardsSettings(DailyClockRig::Record(day, closed));
        // No ad system is passed and the bus is separate from the project's, so the manager is
        // complete enough to bind but sends nothing to the buttons.
        chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, nullptr, economy, nullptr, chestBus,
                             nullptr, nullptr);
        BuildWorld(
            [this](DiContainer& c) {
                rig.Install(c, saves);
                c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
                c.DeclareSignal<story::TutorialCompleteSignal>();
                c.Bind<meta::ChestManager>().FromInstance(*chestManager);
                c.Bind<story::MenuTutorialWindow, platform::di::IInitializable, platform::di::IDisposable>()
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/MenuTutorialWindow"))
                    .AsSingle()
                    .NonLazy();
            },
            [](DiContainer& c) {
                // Bound in the menu's callback, which is why the tests ask Menu() for this window
                // and Common() for the tutorial.
                c.Bind<ui::DailyRewardsWindow, platform::di::IInitializable, platform::di::IDisposable>()
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/rewards/DailyRewardsWindow"))
                    .AsSingle()
                    .NonLazy();
            });
        // Comes after BuildWorld, since the injection needs the menu container; two frames then
        // let the buttons start.
        home = &platform::engine::Object::Instantiate(platform::engine::Template::Parse(kButtons, "buttons"));
        menu->InjectGameObject(*home);
        Step(2);
    }
    // The name must be a direct child of Home that carries T, as both lookups are dereferenced
    // unchecked.
    template <class T>
    T& Button(const char* name) { return *home->Find(name)->GetComponent<T>(); }
    story::MenuTutorialWindow& Tutorial() { return project->Resolve<story::MenuTutorialWindow>(); }

    DailyClockRig rig;
    ButtonsEconomy economy;
    platform::signals::SignalBus chestBus;
    std::optional<meta::ChestManager> chestManager;
    SceneObject* home = nullptr;
};

TEST_F(RewardButtonsTest, AWaitingDayShowsTheBadgeAndItsTutorialOnceWhoseCloseOpensTheWindow) {
    Build(core::EDay::Day2, /*closed=*/false);
    // The tutorial is offered some time after the button starts, so the test waits before it
    // looks.
    StepSeconds(1.0f);
    auto& daily = Button<ui::HSDailyRewardButton>("Daily");
    EXPECT_TRUE(daily.IsAvailable());
    EXPECT_EQ(daily.CountNotifications(), 1);
    ASSERT_TRUE(Tutorial().IsShowing()) << "the day waits: the tutorial points at the button";
    // The profile is marked as soon as the tutorial shows, not when it closes, so leaving halfway
    // does not bring it back.
    EXPECT_TRUE(saves.profile.GetIsTutorialAlreadyVisible(ui::HSDailyRewardButton::kTutorialId));
    // Called directly in place of closing the tutorial. It opens the rewards window but leaves the
    // tutorial showing, so both are hidden by hand below.
    Tutorial().GetTutorialWindowParams()->Callback();
    EXPECT_TRUE(Menu().IsShowingWindow<ui::DailyRewardsWindow>());
    Common().Hide<story::MenuTutorialWindow>();
    // Has to be hidden here, or the last check would pass on the window opened by the callback and
    // prove nothing about the click.
    Menu().Hide<ui::DailyRewardsWindow>();
    Settle();

    // The reward still waits and the button is made to refresh, so the mark in the profile is the
    // only thing left to keep the tutorial away.
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    Step();
    EXPECT_FALSE(Tutorial().IsShowing()) << "once shown, never again";
    // The button stays useful once its tutorial is spent: a plain tap opens the same window.
    daily.Click();
    Step();
    EXPECT_TRUE(Menu().IsShowingWindow<ui::DailyRewardsWindow>());
}

TEST_F(RewardButtonsTest, AClosedDayShowsNoBadgeAndNoTutorialAndTheChestButtonsNeedAMainLineLevel) {
    Build(core::EDay::Day2, /*closed=*/true);
    auto& daily = Button<ui::HSDailyRewardButton>("Daily");
    // The day is the same as in the other test and only the closed flag differs, so the missing
    // badge and tutorial come from that flag.
    EXPECT_EQ(daily.CountNotifications(), 0);
    EXPECT_FALSE(Tutorial().IsShowing());
    // No level group here: no main-line level, both chest buttons off.
    EXPECT_FALSE(home->Find("LevelChest")->activeSelf());
    // The buttons switch themselves off, as the template leaves both objects active.
    EXPECT_FALSE(home->Find("AdChest")->activeSelf());
}

}  // namespace
}  // namespace ui_test
