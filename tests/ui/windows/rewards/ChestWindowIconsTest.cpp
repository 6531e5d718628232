// The icons a chest's claim sends after its grant, per kind, with the real
// icon flights: how many fly, what they show, which counter they land on,
// and the sound that goes with them (none for medals).
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "devtools/ICheatSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/community/LeaderboardManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/FakeEventManager.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using Chest = ui::ChestWindow;
using Target = fx::UIDisplayElementType;
using UIClip = fx::AudioUIHandler::EUIAudioClip;

class IconsEconomy final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// The chest manager has to exist before BuildWorld, because the binding takes a reference to it.
// The counters are registered only afterwards, because their signals go over the bus of the
// project that BuildWorld makes. Tests then open a chest with OpenChestOf and claim it with a
// second Continue press.
class ChestWindowIconsTest : public RewardWindowFixture {
protected:
    ChestWindowIconsTest() {
        coins.icon = "coins";
        lives.icon = "heart";
        chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, nullptr, economy, nullptr, chestBus,
                             nullptr, nullptr);
        BuildWorld(
            [this](DiContainer& c) {
                c.Bind<meta::ChestManager>().FromInstance(*chestManager);
                c.Bind<meta::IEventManager>().FromInstance(events);
                c.Bind<Chest, platform::di::IInitializable, platform::di::IDisposable>()
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/rewards/ChestWindow"))
                    .AsSingle()
                    .NonLazy();
            },
            {});
        // The three counters the icons land on.
        for (Target target : {Target::MainMenu, Target::CoinCounter, Target::LifeCounter}) {
            // The enum value times 100 gives the counters different x positions at the same
            // height. The callback counts landings by target, so an icon that reaches the wrong
            // counter shows up under another key of landed. targets holds a second reference to
            // the params for the fixture's lifetime.
            auto params = std::make_shared<fx::UIDisplayEffectParams>();
            params->Position = {100.0f * static_cast<float>(target), 900.0f, 0.0f};
            params->OnComplete = [this, target] { ++landed[target]; };
            targets.push_back(params);
            project->Bus().Fire(fx::UIDisplayEffectRegisterSignal{target, params});
        }
        // Without a leaderboard manager the claim logs and skips medals, so the medal test depends
        // on this call.
        project->Resolve<Chest>().SetLeaderboardManager(&leaderboard);
    }

    Chest& Window() { return project->Resolve<Chest>(); }
    bool Continue() { return Window().gameObject().Find("Window/Continue")->GetComponent<platform::ui::Button>()->Press(); }
    std::string SlotText() {
        return Window().gameObject().Find("Window/Slots/Slot0/Count")->GetComponent<platform::ui::Text>()->text();
    }
    // The icons in flight: their sprites and the counts they show ("" when hidden).
    std::vector<std::pair<std::string, std::string>> Flying() {
        std::vector<std::pair<std::string, std::string>> icons;
        for (fx::FXDroppableItem* item : platform::engine::Object::FindObjectsOfType<fx::FXDroppableItem>()) {
            platform::ui::Text* count = item->CountLabel();
            icons.emplace_back(item->Icon()->sprite(),
                               count != nullptr && count->gameObject().activeSelf() ? count->text() : std::string());
        }
        return icons;
    }

    // Opens an event chest of one reward and lets its item land in the slot.
    void OpenChestOf(ChestSetItem item) {
        // An event chest carries its rewards in these params, so the economy can stay
        // default-constructed and the content is exactly the one item given. The ASSERT macros
        // return from this helper only, so callers check HasFatalFailure before going on.
        auto params = std::make_shared<Chest::ChestWindowEventParams>();
        params->EventType = meta::EEventType::StrikeFive;
        params->EventId = "spring";
        params->Rewards = {item};
        Chest::WindowParams window;
        window.WindowType = Chest::ChestWindowType::Event;
        window.AdditionalParams = params;
        Common().Show<Chest>({window});
        Step(30);
        // The first press opens the chest and the 120 frames let its item settle in the slot. The
        // check for no flying icons matters to the callers: whatever they count after the next
        // press then belongs to the claim.
        ASSERT_TRUE(Continue());
        Step(120);
        ASSERT_TRUE(Window().IsOpened());
        ASSERT_EQ(FlyingIcons(), 0) << "the slot's own icon has landed";
    }

    IconsEconomy economy;
    platform::signals::SignalBus chestBus;
    std::optional<meta::ChestManager> chestManager;
    test_support::FakeEventManager events;
    online::LeaderboardManager::Settings medalSettings;
    online::LeaderboardManager leaderboard{medalSettings, chestBus, saves, nullptr, nullptr, {}};
    std::vector<std::shared_ptr<fx::UIDisplayEffectParams>> targets;
    std::map<Target, int> landed;
};

TEST_F(ChestWindowIconsTest, EachKindFliesItsIconsToItsCounterAfterTheGrant) {
    struct Case {
        const char* what;
        ChestSetItem item;
        int current;  // lives before the claim, of 5
        int icons;
        std::string sprite;  // "" where the fake gives none
        bool showsCount;     // the timed kinds show the slot's countdown
        Target target;
    };
    // The icon count follows a different rule per kind: 45 coins give 30 icons, 3 boosters give 3,
    // and timed rewards of 120 and 30 minutes give one each. For LifeIncreaseMax with 3 of 5
    // lives, 2 are missing and the maximum is 5, so the larger, 5, is expected.
    const Case cases[] = {
        {"45 coins fly 30 icons", {ChestSetItemType::Coin, 45}, 5, 30, "coins", false, Target::CoinCounter},
        {"a counted booster", {ChestSetItemType::AccelerationBooster, 3}, 5, 3, "", false, Target::MainMenu},
        {"120 minutes of a booster fly one icon", {ChestSetItemType::SuperWorkerBoosterInfinity, 120}, 5, 1, "", true,
         Target::MainMenu},
        {"restore packs", {ChestSetItemType::LifeRestore, 2}, 4, 2, "heart", false, Target::LifeCounter},
        {"a larger maximum flies the larger of missing and maximum", {ChestSetItemType::LifeIncreaseMax, 1}, 3, 5, "heart",
         false, Target::LifeCounter},
        {"unlimited lives fly one icon", {ChestSetItemType::LifeInfinity, 30}, 5, 1, "heart", true, Target::LifeCounter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves the whole table, so the lives and both records are reset before each
        // chest; landings or sounds left from the previous case would otherwise be added to this
        // one.
        lives.current = c.current;
        lives.maximum = 5;
        landed.clear();
        sounds.clear();
        OpenChestOf(c.item);
        if (HasFatalFailure()) return;
        // The slot's text is read before the claim, since the claim starts closing the window. No
        // frame is stepped between the press and Flying, so the icons must exist as soon as the
        // press returns.
        const std::string slot = SlotText();
        ASSERT_TRUE(Continue());
        const auto flying = Flying();
        ASSERT_EQ(static_cast<int>(flying.size()), c.icons);
        for (const auto& [sprite, count] : flying) {
            EXPECT_EQ(sprite, c.sprite);
            EXPECT_EQ(count, c.showsCount ? slot : std::string());
        }
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), UIClip::MenuGemFlying), 1);
        StepSeconds(3.0f);
        EXPECT_EQ(FlyingIcons(), 0) << "every icon went back to the pool";
        // Comparing the whole map checks two things at once: the number that landed and that no
        // other counter received one. For the coins it must be exactly CoinCounter with 30.
        EXPECT_EQ(landed, (std::map<Target, int>{{c.target, c.icons}}));
        EXPECT_FALSE(Window().IsShowing());
    }
}

TEST_F(ChestWindowIconsTest, AMedalFliesNothingAndIsSilent) {
    OpenChestOf({ChestSetItemType::Medal, 3});
    if (HasFatalFailure()) return;
    sounds.clear();
    ASSERT_TRUE(Continue());
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), UIClip::MenuGemFlying), 0);
    EXPECT_EQ(saves.profile.GetCurrentChallengeMedalCount(), 3) << "granted all the same";
    // Three seconds, as in the other test, give a stray icon time to land before the map is
    // checked to be empty.
    StepSeconds(3.0f);
    EXPECT_TRUE(landed.empty());
}

}  // namespace
}  // namespace ui_test
