// The menu's plain counters on a small sub-canvas, through frames: the coin
// counters and their store button, the lives counter's count and countdowns
// (and that it rewrites a text only when what it shows changes), the life
// timer's texts, the two installers' lookups, and that every counter lets go
// of the project-wide bus when its scene goes.
#include "app/cameras/InterfaceCamera.h"
#include "app/text/LocalizationChangedSignal.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/di/DiException.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/hud/HudComponents.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/counters/UICoinDisplay.h"
#include "ui/menu/counters/UIEnergyCounter.h"
#include "ui/menu/counters/UILifeCounter.h"
#include "ui/menu/counters/UILifeTimer.h"
#include "ui/menu/counters/UISimpleCoinDisplay.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

// "key" alone, "key(arg)" with an argument.
class CounterDisplaysTexts final : public core::ILocalizationSystem {
public:
    // The key comes back as the text, so an expectation can name the key a counter asked for, with
    // no language table behind it.
    std::string _(std::string_view key) const override { return std::string(key); }
    // Just the first argument is echoed, and an empty span gives "key()", because front() on an
    // empty span is undefined. With the argument "4:05" the key ui.energy.timer gives
    // "ui.energy.timer(4:05)", which shows both the key and the formatted time in one string.
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        return std::string(key) + "(" + (args.empty() ? std::string() : args.front()) + ")";
    }
};

// Lives as the manager tells them: full also while infinite lives run.
class CounterDisplaysLives final : public meta::IEnergyManager {
public:
    bool IsFull() const override { return current >= maximum || infinite; }
    bool IsInfinity() const override { return infinite; }
    std::int32_t GetCurrentEnergy() const override { return current; }
    std::int32_t GetMaximumEnergy() const override { return maximum; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float) override {}
    std::int32_t NotEnoughEnergy() const override { return maximum - current; }
    const std::string& EnergyIcon() const override { return icon; }
    float TimeToRestore() const override { return seconds; }
    // The tests write these fields directly. A write sends no signal, so a test that wants the
    // counter to hear of a new count must also fire EnergyCountChangedSignal itself.
    int current = 5;
    int maximum = 5;
    bool infinite = false;
    // The starting value goes with 5 of 5 lives, when no next life is being waited for.
    float seconds = -1;
    std::string icon;
};

// References inside the prefab are full paths that begin with the root's name, "Menu/...", while
// the fixture's Part() takes paths below the root. The two counters stand at different positions,
// 12, 34 and 56, 78, so a mixed-up effect target would show. Timer is a child of Back, and each
// has its own active flag to check.
constexpr const char* kCounterDisplaysMenu = R"({"objects": [{"name": "Menu",
  "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Canvas"}, {"type": "UISubCanvas"}],
  "children": [
   {"name": "Safe", "components": [{"type": "RectTransform"}], "children": [
     {"name": "CoinPanel", "components": [{"type": "RectTransform"}], "children": [
       {"name": "CoinDisplay", "transform": {"position": [12, 34, 0]},
        "components": [{"type": "UICoinDisplay", "_coinsTextField": "Menu/Safe/CoinPanel/CoinDisplay/Count",
                        "_coinsBuyButton": "Menu/Safe/CoinPanel/CoinDisplay/Buy"}],
        "children": [{"name": "Count", "components": [{"type": "Text"}]},
                     {"name": "Buy", "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
     {"name": "LifePanel", "components": [{"type": "RectTransform"}], "children": [
       {"name": "LifeCounter", "transform": {"position": [56, 78, 0]},
        "components": [{"type": "UILifeCounter"},
                       {"type": "UIEnergyCounter", "_count": "Menu/Safe/LifePanel/LifeCounter/Count",
                        "_timer": "Menu/Safe/LifePanel/LifeCounter/Back/Timer",
                        "_infinity": "Menu/Safe/LifePanel/LifeCounter/Infinity",
                        "_timerBackground": "Menu/Safe/LifePanel/LifeCounter/Back"}],
        "children": [{"name": "Count", "components": [{"type": "Text"}]},
                     {"name": "Infinity", "components": [{"type": "Image"}]},
                     {"name": "Back", "children": [{"name": "Timer", "components": [{"type": "Text"}]}]}]}]}]},
   {"name": "Simple", "components": [{"type": "UISimpleCoinDisplay", "_coinsTextField": "Menu/Simple/Count"}],
    "children": [{"name": "Count", "components": [{"type": "Text"}]}]},
   {"name": "LifeTimer", "components": [{"type": "UILifeTimer", "_timer": "Menu/LifeTimer/Timer", "_full": "Menu/LifeTimer/Full"}],
    "children": [{"name": "Timer", "components": [{"type": "Text"}]},
                 {"name": "Full", "components": [{"type": "Text", "text": "Full"}]}]}]}]})";

// A test sets the fakes first, then calls Build(), then steps frames or fires signals. The helpers
// that read parts of the menu need Build() to have run, since it sets the menu pointer.
class MenuCounterDisplaysTest : public WindowFixture {
protected:
    MenuCounterDisplaysTest() {
        // The prefab names its components by type string, so the types are registered here, before
        // a test loads the template in Build().
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterHudComponents(host().Components());  // the sub-canvas
        ui::RegisterMenuComponents(host().Components());
        WriteContent("prefabs/Menu.json", kCounterDisplaysMenu);
    }

    // Starting values of coins and lives must be set before this call, because the counters
    // already show them when it returns, without a frame.
    void Build() {
        BuildProject([this](DiContainer& c) {
            // The signals are declared in the project container, so its bus outlives the scene,
            // and the tests can fire on it after the scene has gone.
            c.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
            c.DeclareSignal<save::EnergyCountChangedSignal>();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
            // The fakes are bound as the fixture's own instances, so a field changed after Build()
            // is what the counters read next.
            c.Bind<meta::ICoinManager>().FromInstance(coins);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<core::ILocalizationSystem>().FromInstance(texts);
        });
        const platform::signals::SignalBus& bus = project->Bus();
        // The baseline is taken after the project is built and before the scene exists. Whatever
        // the project itself subscribes is thereby left out of Subscribers(). The order of the
        // four entries must match the indexes used there.
        before = {bus.SubscriberCount<meta::CoinsUpdatedSignalPtr>(), bus.SubscriberCount<save::EnergyCountChangedSignal>(),
                  bus.SubscriberCount<app::LocalizationChangedSignal>(),
                  bus.SubscriberCount<level::LevelSettingsUpdatedSignal>()};
        // The handler captures the fixture, so its token is kept as a member. Being declared last,
        // the token is destroyed before the list the handler writes to.
        _sounds = project->Bus().Subscribe<fx::UIAudioPlaySignal>(
            [this](const fx::UIAudioPlaySignal& s) { sounds.push_back(s.AudioClip); });
        // As a child of the project container, the scene sees the fakes and the bus bound there.
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        // NonLazy makes Build() create the menu at once and not at the first Resolve, so the texts
        // can be read straight after it.
        scene->Bind<ui::UISubCanvas>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("Menu"))
            .AsSingle()
            .NonLazy();
        // Installing does not yet look anything up in the sub-canvas. That happens while the
        // container builds, which is why the test of a missing counter expects its exception from
        // Build().
        scene->Install<ui::UICoinDisplayInstaller>();
        scene->Install<ui::UILifeCounterInstaller>();
        scene->Build();
        // The coin store the buy button opens, as a double.
        test_support::RecordingWindowIn(Common(), project->Bus(), "PremiumMarketWindow");
        // The pointer does not own the menu. After DestroyScenes() it must not be used, nor the
        // helpers that go through it.
        menu = &scene->Resolve<ui::UISubCanvas>().gameObject();
    }

    // Gives what the scene added since the baseline, in the order coins, lives, localization,
    // level settings. The counts are unsigned, so falling below the baseline would show as a huge
    // number: 0 now against 1 before wraps to the largest size_t.
    std::vector<std::size_t> Subscribers() const {
        const platform::signals::SignalBus& bus = project->Bus();
        return {bus.SubscriberCount<meta::CoinsUpdatedSignalPtr>() - before[0],
                bus.SubscriberCount<save::EnergyCountChangedSignal>() - before[1],
                bus.SubscriberCount<app::LocalizationChangedSignal>() - before[2],
                bus.SubscriberCount<level::LevelSettingsUpdatedSignal>() - before[3]};
    }

    // The path starts below the root, as in "Simple/Count". The result of Find is dereferenced
    // unchecked, so the path must exist in the prefab.
    SceneObject& Part(const std::string& path) { return *menu->Find(path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<platform::ui::Text>()->text(); }
    // Writes past the counter, straight into its Text, so a test can plant a mark and see whether
    // the counter overwrites it.
    void SetTextOf(const std::string& path, std::string text) {
        Part(path).GetComponent<platform::ui::Text>()->SetText(std::move(text));
    }
    // Reads the object's own flag, not whether its parents are active, so a child of a hidden
    // object can still report true.
    bool Shown(const std::string& path) { return Part(path).activeSelf(); }
    // Leaves the fake wallet as it was. A counter that shows the new number must have taken it
    // from the signal and not from the coin manager.
    void FireCoins(int count) {
        project->Bus().Fire(std::make_shared<meta::CoinsUpdatedSignal>(meta::CoinsUpdatedSignal{count, true}));
    }

    FakeCoins coins;
    CounterDisplaysLives lives;
    CounterDisplaysTexts texts;
    SceneObject* menu = nullptr;
    std::vector<fx::AudioUIHandler::EUIAudioClip> sounds;
    // Subscriber counts from before the scene was made, in the fixed order that Subscribers()
    // relies on.
    std::vector<std::size_t> before;

private:
    platform::signals::SubscriptionToken _sounds;
};

TEST_F(MenuCounterDisplaysTest, BothCoinCountersShowTheWalletAndFollowEachChange) {
    coins.coins = 1234;
    lives.current = lives.maximum = 5;
    Build();
    // No frame has run yet, so this text was written while the scene was being built.
    EXPECT_EQ(TextOf("Safe/CoinPanel/CoinDisplay/Count"), "1234") << "a plain number, no separators";
    EXPECT_EQ(TextOf("Simple/Count"), "1234");
    // The fake wallet still holds 1234, so "0" can come from the signal alone. It also shows that
    // an empty wallet is written as a number and not left blank.
    FireCoins(0);
    EXPECT_EQ(TextOf("Safe/CoinPanel/CoinDisplay/Count"), "0");
    EXPECT_EQ(TextOf("Simple/Count"), "0");
    FireCoins(1000000);
    EXPECT_EQ(TextOf("Safe/CoinPanel/CoinDisplay/Count"), "1000000");
}

TEST_F(MenuCounterDisplaysTest, TheSimpleCounterShowsTheWalletAgainWhenItStarts) {
    coins.coins = 10;
    lives.current = lives.maximum = 5;
    Build();
    EXPECT_EQ(TextOf("Simple/Count"), "10");
    coins.coins = 25;  // changed without a signal between the injection and the first frame
    // The first frame starts the components, and that is when the simple counter reads the wallet
    // a second time.
    Step();
    EXPECT_EQ(TextOf("Simple/Count"), "25");
    EXPECT_EQ(TextOf("Safe/CoinPanel/CoinDisplay/Count"), "10") << "the other counter only follows the signal";
}

TEST_F(MenuCounterDisplaysTest, TheBuyButtonClicksAndOpensTheCoinStore) {
    lives.current = lives.maximum = 5;
    Build();
    Step();
    // An assertion, because the checks below mean nothing if the button refused the press.
    ASSERT_TRUE(Part("Safe/CoinPanel/CoinDisplay/Buy").GetComponent<platform::ui::Button>()->Press());
    // The whole list is compared, so exactly one sound may have been played since Build().
    EXPECT_EQ(sounds, (std::vector{fx::AudioUIHandler::EUIAudioClip::ButtonClick}));
    const test_support::RecordingWindow* store = test_support::FindRecordingWindowIn(Common(), "PremiumMarketWindow");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsShowing());
    // The store is opened without arguments.
    EXPECT_TRUE(store->Args().empty());
}

TEST_F(MenuCounterDisplaysTest, TheInstallersTakeTheCountersFromTheSubCanvasAsEffectTargets) {
    lives.current = lives.maximum = 5;
    Build();
    auto& coinTarget = scene->Resolve<ui::UICoinDisplay>();
    auto& lifeTarget = scene->Resolve<ui::UILifeCounter>();
    // Addresses are compared, so the installer has to hand out the counter that sits in the menu.
    // A second one made by the container would fail here.
    EXPECT_EQ(&coinTarget.gameObject(), &Part("Safe/CoinPanel/CoinDisplay"));
    EXPECT_EQ(&lifeTarget.gameObject(), &Part("Safe/LifePanel/LifeCounter"));
    // No frame has run, so these are the positions written in the prefab.
    EXPECT_EQ(coinTarget.GetPosition(), (platform::engine::Vector3{12, 34, 0}));
    EXPECT_EQ(lifeTarget.GetPosition(), (platform::engine::Vector3{56, 78, 0}));
}

TEST_F(MenuCounterDisplaysTest, AMissingCounterNamesItsInstallerAndPath) {
    WriteContent("prefabs/Bare.json", R"({"objects": [{"name": "Bare", "components": [{"type": "Canvas"}, {"type": "UISubCanvas"}]}]})");
    // None of the bindings from Build() are made. The bare menu holds no counters that would need
    // them, so the failed lookup is left as the reason for the exception.
    BuildProject();
    scene = std::make_unique<DiContainer>(project.get());
    scene->Bind<ui::UISubCanvas>().FromComponentInNewPrefab(platform::engine::Template::Load("Bare")).AsSingle().NonLazy();
    scene->Install<ui::UICoinDisplayInstaller>();
    try {
        scene->Build();
        // Reached when Build() does not throw. FAIL records the failure and returns from the test,
        // it does not throw itself.
        FAIL() << "built without a coin counter";
    } catch (const platform::di::DiException& error) {
        // Only this part of the message is required, so other text may stand around it. The full
        // message is printed when the search fails.
        EXPECT_NE(std::string(error.what()).find("UICoinDisplayInstaller: UISubCanvas has no \"Safe/CoinPanel/CoinDisplay\""),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(MenuCounterDisplaysTest, EveryCounterLetsGoOfTheBusWhenItsSceneGoes) {
    lives.current = lives.maximum = 5;
    Build();
    // The count is taken after a frame, so subscriptions made when a component starts are
    // included.
    Step();
    // Both coin counters, the lives counter, the life timer, the life panel.
    EXPECT_EQ(Subscribers(), (std::vector<std::size_t>{2, 1, 1, 1}));
    // The container is disposed of first and the scene objects are destroyed after it. The counts
    // are compared once both are gone, when the project's bus is still alive.
    scene->Dispose();
    DestroyScenes();
    EXPECT_EQ(Subscribers(), (std::vector<std::size_t>{0, 0, 0, 0}));
    // The wallet's next change reaches no counter of the unloaded scene.
    FireCoins(7);
    // Nothing is expected after these two signals. The check is that firing them does not reach a
    // destroyed counter and crash.
    project->Bus().Fire(save::EnergyCountChangedSignal{4, 5});
}

// The first fields after the label are fed to the fake, the rest is what the menu must show. The
// infinity image has no field of its own, as it is expected to be the opposite of countShown.
struct EnergyCounterCase {
    const char* what;
    int current;
    bool infinite;
    float seconds;
    const char* count;
    bool countShown;
    bool timerShown;
    const char* timer;
};

TEST_F(MenuCounterDisplaysTest, TheLivesCounterShowsTheCountAndTheRightCountdown) {
    // The fraction of a second is dropped: 245.4 becomes 245 = 4 * 60 + 5, so "4:05". 3725 is 1 h
    // 2 min 5 s and reads "2:05" in the countdown to a life. With infinite lives there is no
    // ui.energy.timer key: 90061 s is more than a day and reads as whole days, while exactly 86400
    // s still reads "24:00:00".
    const std::vector<EnergyCounterCase> cases = {
        {"3 of 5, 245.4 s to the next life", 3, false, 245.4f, "3/5", true, true, "ui.energy.timer(4:05)"},
        {"whole hours are not shown", 0, false, 3725.0f, "0/5", true, true, "ui.energy.timer(2:05)"},
        {"infinite, 25 h 1 min 1 s: whole days", 5, true, 90061.0f, "5/5", false, true, "1 ui.universal.day"},
        {"infinite, 3 days", 5, true, 3 * 86400.0f + 60, "5/5", false, true, "3 ui.universal.day_genetiv"},
        {"infinite, exactly 24 h", 5, true, 86400.0f, "5/5", false, true, "24:00:00"},
        {"infinite, 3 h 5 min 7 s", 5, true, 3 * 3600 + 5 * 60 + 7.0f, "5/5", false, true, "3:05:07"},
        {"infinite, 5 min 7 s", 5, true, 5 * 60 + 7.0f, "5/5", false, true, "5:07"},
    };
    lives.current = 5;
    Build();
    // All cases run on the same counter, so each has to undo what the one before left. The first
    // infinite case, for instance, must hide a count that was just shown.
    for (const EnergyCounterCase& c : cases) {
        SCOPED_TRACE(c.what);
        lives.current = c.current;
        lives.infinite = c.infinite;
        lives.seconds = c.seconds;
        // The signal brings the new count and the frame after it brings the countdown, so both are
        // needed before the checks.
        project->Bus().Fire(save::EnergyCountChangedSignal{c.current, 5});
        Step();
        EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Count"), c.count);
        EXPECT_EQ(Shown("Safe/LifePanel/LifeCounter/Count"), c.countShown);
        // The count and the infinity image take turns: one of them is shown in each case.
        EXPECT_EQ(Shown("Safe/LifePanel/LifeCounter/Infinity"), !c.countShown);
        EXPECT_EQ(Shown("Safe/LifePanel/LifeCounter/Back"), c.timerShown);
        // Checked besides Back, since the timer's own flag does not change with its parent's.
        EXPECT_EQ(Shown("Safe/LifePanel/LifeCounter/Back/Timer"), c.timerShown);
        EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Back/Timer"), c.timer);
    }
}

TEST_F(MenuCounterDisplaysTest, TheLivesCounterFollowsTheLivesAndRewritesOnlyWhatChanged) {
    lives.current = 3;
    lives.maximum = 5;
    lives.seconds = 65.5f;
    Build();
    Step();
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Back/Timer"), "ui.energy.timer(1:05)");
    // Within the same second the texts stay as they are (a mark stays unwritten).
    SetTextOf("Safe/LifePanel/LifeCounter/Back/Timer", "mark");
    // 65.5 and 65.1 both have 65 whole seconds, so three frames must leave the mark alone. At 64.9
    // the whole seconds drop to 64 and the text is written again as 1:04.
    lives.seconds = 65.1f;
    Step(3);
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Back/Timer"), "mark");
    lives.seconds = 64.9f;
    Step();
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Back/Timer"), "ui.energy.timer(1:04)");

    // A new life: the count follows the signal, not the frame.
    lives.current = 4;
    Step();
    // The manager already says 4, yet the count stays until the signal comes.
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Count"), "3/5");
    project->Bus().Fire(save::EnergyCountChangedSignal{4, 5});
    // No frame lies between the signal and this check, so the count is written inside the signal's
    // handler.
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Count"), "4/5");

    // Full and not infinite: the timer hides on the change and its text is left as it was.
    lives.current = 5;
    lives.seconds = -1;
    project->Bus().Fire(save::EnergyCountChangedSignal{5, 5});
    // Later frames must neither show the timer again nor write to it, hence the old 1:04 below.
    Step(2);
    EXPECT_FALSE(Shown("Safe/LifePanel/LifeCounter/Back"));
    EXPECT_FALSE(Shown("Safe/LifePanel/LifeCounter/Back/Timer"));
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Back/Timer"), "ui.energy.timer(1:04)");

    // Not full with the time run out: the timer hides, the text still follows.
    lives.current = 4;
    // Zero is told apart from the -1 used with full lives: both hide the timer, but here the text
    // is written as 0:00.
    lives.seconds = 0;
    project->Bus().Fire(save::EnergyCountChangedSignal{4, 5});
    Step();
    EXPECT_FALSE(Shown("Safe/LifePanel/LifeCounter/Back/Timer"));
    EXPECT_EQ(TextOf("Safe/LifePanel/LifeCounter/Back/Timer"), "ui.energy.timer(0:00)");
}

TEST_F(MenuCounterDisplaysTest, TheLifeTimerWritesTwoDigitsAndSwapsToItsFullText) {
    // Unlike the lives counter, this format pads to two digits and adds hours once there are any:
    // 3725 = 3600 + 2 * 60 + 5 gives "01:02:05". Fractions are cut and not rounded, so 3599.5
    // stays "59:59" where rounding would give an hour.
    for (auto [seconds, text] : std::vector<std::pair<double, std::string>>{
             {3725, "01:02:05"}, {65, "01:05"}, {65.9, "01:05"}, {0, "00:00"}, {36000, "10:00:00"}, {3599.5, "59:59"}}) {
        EXPECT_EQ(ui::UILifeTimer::TimeToString(seconds), text) << seconds;
    }
    lives.current = lives.maximum = 5;
    Build();
    auto* timer = Part("LifeTimer").GetComponent<ui::UILifeTimer>();
    // Before the first SetTimer call the countdown text is the visible one.
    EXPECT_TRUE(Shown("LifeTimer/Timer"));
    EXPECT_FALSE(Shown("LifeTimer/Full"));
    timer->SetTimer(0);
    EXPECT_FALSE(Shown("LifeTimer/Timer"));
    EXPECT_TRUE(Shown("LifeTimer/Full")) << "no time left: the full text";
    // A negative time is treated like zero.
    timer->SetTimer(-5);
    EXPECT_TRUE(Shown("LifeTimer/Full"));
    // Time left brings the countdown back after the full text was shown: 125 = 2 * 60 + 5.
    timer->SetTimer(125);
    EXPECT_TRUE(Shown("LifeTimer/Timer"));
    EXPECT_FALSE(Shown("LifeTimer/Full"));
    EXPECT_EQ(TextOf("LifeTimer/Timer"), "02:05");
    // The countdown is showing here, so this swaps to the full text without a new time being set.
    timer->SwapText();
    EXPECT_FALSE(Shown("LifeTimer/Timer"));
    EXPECT_TRUE(Shown("LifeTimer/Full"));
}

TEST_F(MenuCounterDisplaysTest, TheLifeTimersInstallerMakesOneTimerOfItsOwn) {
    // The project has neither the lives nor the texts bound, so the timer must be built without
    // them.
    BuildProject();
    scene = std::make_unique<DiContainer>(project.get());
    scene->Install<ui::UILifeTimerInstaller>();
    scene->Build();
    auto& timer = scene->Resolve<ui::UILifeTimer>();
    EXPECT_EQ(&scene->Resolve<ui::UILifeTimer>(), &timer) << "one instance";
    EXPECT_EQ(timer.gameObject().childCount(), 0) << "no texts of its own";
    // With no text objects attached, both the countdown path and the full path must cope with
    // missing references.
    timer.SetTimer(30);
    timer.SetTimer(0);  // nothing to show or swap
}

}  // namespace
}  // namespace ui_test
