// The level chests: the single widget's schedule (the edge cases and broken
// designer data), its looks, presses, opening and tutorial lift; and the
// scroller's cards by their looks, pool life and gift item.
#include "fx/audio/AudioSignals.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/menu/chests/ChestWidgetsRig.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/LevelChestSchedule.h"
#include "ui/menu/chests/UILevelChest.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ui_test {
namespace {

using LevelChestClip = fx::AudioUIHandler::EUIAudioClip;
using ui::LevelChestSchedule;

// The anchored position of 30, 40 is there for the tutorial lift test, which checks that it
// survives a change of parent. Light and Open start inactive, so the widget has to switch them on
// for the ready look.
std::string LevelChestOldDocument() {
    return R"({"objects": [{"name": "LevelChest", "components": [{"type": "RectTransform", "anchoredPosition": [30, 40]},
        {"type": "UILevelChestOld", "Count": "LevelChest/Count", "Light": "LevelChest/Light", "Open": "LevelChest/Open",
         "OpenButton": "LevelChest/OpenButton", "PopupButton": "LevelChest/PopupButton", "Raycast": "LevelChest/Raycast",
         "_skeletonAnimation": "LevelChest/Icon"}],
      "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Light", "active": false}, {"name": "Open", "active": false},
        {"name": "OpenButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "PopupButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "Raycast", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Icon", "components": [{"type": "RectTransform"}, )" +
           ChestRigSkeleton() + R"(]}]}]})";
}

// With `skins` false the list of style sets is empty, so no state finds a skin and the card takes
// its logging branch.
std::string LevelCardDocument(bool skins = true) {
    const std::string sets = skins ? R"([{"State": "Opened", "Background": "ui_slot_selected", "TextMaterial": "UI/Opened"},
                                         {"State": "Closed", "Background": "ui_slot_locked", "TextMaterial": "UI/Closed"}])"
                                   : "[]";
    return R"({"objects": [{"name": "Card", "components": [{"type": "RectTransform"},
        {"type": "UILevelChest", "Count": "Card/Count", "ItemName": "Card/ItemName", "OpenButton": "Card/OpenButton",
         "PopupButton": "Card/PopupButton", "IconAnim": "Card/Icon", "ChestBackground": "Card/Background",
         "ChestStyleSets": )" + sets + R"(}],
      "children": [{"name": "Background", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "ItemName", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "OpenButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "PopupButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "Icon", "components": [{"type": "RectTransform"}, )" +
           ChestRigSkeleton() + R"(]}]}]})";
}

// Pure schedule arithmetic, with no widget or container. A row gives the current level, the
// interval, the opened chests and the overridden levels, and expects the next chest level and the
// next overridden one, with kNone when no overridden level is left.
TEST(LevelChestScheduleTest, TheNextLevelByTheIntervalTheOverriddenLevelsAndTheOpenedList) {
    struct Case {
        const char* what;
        int current, interval;
        std::vector<std::int32_t> opened, overrides;
        int next, nextOverridden;
    };
    constexpr int kNone = LevelChestSchedule::kNone;
    // In the first row level 23 goes down to 20, which is opened, as is 30, so the answer is 40.
    // In the last row the base is 15, the highest overridden level; it is opened, so one interval
    // more gives 25. With opened {30} and overrides {25, 40}, 25 lies below the highest opened
    // level and is passed, which leaves 40.
    const Case cases[] = {
        {"opened levels skipped by the interval", 23, 10, {20, 30}, {5}, 40, kNone},
        {"below the first step: the interval itself", 7, 10, {}, {}, 10, kNone},
        {"no overridden levels: the interval alone", 23, 10, {}, {}, 20, kNone},
        {"an overridden level still to open comes first", 3, 10, {}, {5}, 5, 5},
        {"the next overridden one at or above the highest opened", 3, 10, {5}, {5, 15}, 15, 15},
        {"an overridden level below the highest opened is passed", 23, 10, {30}, {25, 40}, 40, 40},
        {"all overridden levels opened", 3, 10, {5}, {5}, 10, kNone},
        {"an interval of 0 steps by 1", 23, 0, {23, 24}, {}, 25, kNone},
        {"a negative interval steps by 1", 23, -4, {}, {}, 23, kNone},
        {"the base lifted to the highest overridden level", 3, 10, {5, 10, 15}, {5, 15}, 25, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::int32_t> opened = c.opened;
        // The schedule is given the opened levels in ascending order. The rows are constant, so a
        // copy is sorted, and a new row may list its levels in any order.
        std::sort(opened.begin(), opened.end());
        EXPECT_EQ(LevelChestSchedule::NextOverridedLevel(opened, c.overrides), c.nextOverridden);
        EXPECT_EQ(LevelChestSchedule::NextAviableLevel(c.current, c.interval, opened, c.overrides), c.next);
    }
}

// Tests of the single widget, which shows one chest at a time, the next one due. MakeSingle has to
// come first, since Part, CountText and Click go through the `single` pointer it sets.
class LevelChestWidgetsTest : public ChestWidgetsRig {
protected:
    // Makes the widget without initializing it. A test that needs it to follow signals calls
    // Initialize itself; the others call its methods directly.
    ui::UILevelChestOld& MakeSingle() {
        SceneObject& object = Make(LevelChestOldDocument());
        single = object.GetComponent<ui::UILevelChestOld>();
        Step(1);
        return *single;
    }
    SceneObject& Part(const char* path) { return *single->gameObject().Find(path); }
    std::string CountText() { return Part("Count").GetComponent<platform::ui::Text>()->text(); }
    // Counts since the start of the test and is not reset, so the expected numbers add up from one
    // check to the next.
    int Rings() { return static_cast<int>(std::count(sounds.begin(), sounds.end(), LevelChestClip::ChestAviable)); }
    void Click(const char* path) { Part(path).GetComponent<ui::UIButton2022>()->onClick().Invoke(); }

    ui::UILevelChestOld* single = nullptr;
};

TEST_F(LevelChestWidgetsTest, TheSingleWidgetIsHiddenAtLevelZeroAndFromTheLastLevelOn) {
    BuildChests();
    auto& chest = MakeSingle();
    // Covers both edges: 0 and 1 at the lower end, 99 and 100 at the upper. The step from 0 to 1
    // also shows that UpdateState can bring back a widget that it has hidden.
    for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {99, true}, {100, false}, {150, false}}) {
        saves.profile.SetCurrentLevel(level);
        chest.UpdateState();
        EXPECT_EQ(chest.gameObject().activeSelf(), shown) << level;
    }
}

TEST_F(LevelChestWidgetsTest, TheWaitingAndTheReadyLooks) {
    saves.profile.SetCurrentLevel(2);
    BuildChests();
    auto& chest = MakeSingle();
    chest.Initialize();
    // At level 2 the overridden level 5 comes before the first interval step, 10.
    EXPECT_EQ(chest.GetNextAviableLevel(), 5);
    EXPECT_FALSE(chest.IsNeedToBeOpened());
    EXPECT_EQ(CountText(), "5n") << "the need-level text with the next level";
    EXPECT_FALSE(Part("OpenButton").activeSelf());
    EXPECT_TRUE(Part("PopupButton").activeSelf());
    EXPECT_FALSE(Part("Raycast").activeSelf());
    EXPECT_FALSE(Part("Light").activeSelf());
    ASSERT_NE(Track(chest.gameObject(), "Icon"), nullptr);
    EXPECT_EQ(Track(chest.gameObject(), "Icon")->animationName(), "animation2");
    EXPECT_TRUE(Track(chest.gameObject(), "Icon")->loop());
    EXPECT_EQ(TimeScale(chest.gameObject(), "Icon"), 0.0f) << "standing on the first frame";
    EXPECT_EQ(Rings(), 0);

    // Level 4: level 5's chest is due; every update in the ready look rings.
    saves.profile.SetCurrentLevel(4);
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    EXPECT_TRUE(chest.IsNeedToBeOpened());
    EXPECT_EQ(CountText(), "ui.window.chest.get");
    for (const char* shown : {"OpenButton", "Open", "Raycast", "Light"}) EXPECT_TRUE(Part(shown).activeSelf()) << shown;
    EXPECT_FALSE(Part("PopupButton").activeSelf());
    EXPECT_EQ(Rings(), 1);
    // A language change runs the same update as a level change, so the ready chest rings a second
    // time.
    project->Bus().Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(Rings(), 2);

    // Entering the menu updates it; another state does not.
    saves.profile.SetCurrentLevel(2);
    // The profile is already back at level 2, but the text must still be the ready one: neither
    // the new level nor the gameplay state refreshes the widget.
    Fire(save::GameState::Gameplay);
    EXPECT_EQ(CountText(), "ui.window.chest.get");
    Fire(save::GameState::Menu);
    EXPECT_EQ(CountText(), "5n");
}

TEST_F(LevelChestWidgetsTest, OpenedChestsMoveTheScheduleAndThePopupNamesTheNextLevel) {
    saves.profile.SetCurrentLevel(4);
    BuildChests();
    auto& chest = MakeSingle();
    chest.Initialize();
    // On this signal the widget records the chest that is due, 5, in the profile and moves on to
    // level 10. No other signal follows, so the new text comes from this handler too.
    project->Bus().Fire(ui::SetLevelChestOpenedSignal{});
    EXPECT_EQ(saves.profile.GetLevelOpenChestList(), save::List<std::int32_t>{5});
    EXPECT_EQ(chest.GetNextAviableLevel(), 10);
    EXPECT_EQ(CountText(), "10n");
    // Level 10 is not due at level 4, so the chest is back in the waiting look, where the popup
    // button is the one shown.
    Click("PopupButton");
    auto& dialog = project->Resolve<ui::GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.CurrentParams().HeaderText, "ui.popup.level_chest.header");
    EXPECT_EQ(dialog.CurrentParams().DescriptionText, "10t");
    EXPECT_FALSE(dialog.CurrentParams().AllowCloseButton);
    // Asserted and not just expected, because the next line reads the first button.
    ASSERT_EQ(dialog.CurrentParams().Buttons.size(), 1u);
    EXPECT_EQ(dialog.CurrentParams().Buttons[0].Text, "ui.common.ok");
}

TEST_F(LevelChestWidgetsTest, TheOpeningPlaysUnderTheSpotlightAndACutShortOneHidesIt) {
    saves.profile.SetCurrentLevel(4);
    BuildChests();
    auto& chest = MakeSingle();
    chest.Initialize();
    Click("OpenButton");
    EXPECT_TRUE(chest.IsOpening());
    EXPECT_TRUE(FadeShows());
    EXPECT_EQ(TimeScale(chest.gameObject(), "Icon"), 1.0f);
    EXPECT_FALSE(Track(chest.gameObject(), "Icon")->loop());
    // Longer than the opening itself. The profile is not told that the chest was opened, so it
    // stays due, returns to its ready look and can be pressed again below.
    StepSeconds(1.1f);
    EXPECT_FALSE(chest.IsOpening());
    EXPECT_EQ(TimeScale(chest.gameObject(), "Icon"), 0.0f) << "updated: standing again";
    StepSeconds(0.5f);
    EXPECT_FALSE(FadeShows());

    // Hidden half way: the spotlight goes and nothing waits on the opening.
    Click("OpenButton");
    StepSeconds(0.5f);
    ASSERT_TRUE(FadeShows());
    chest.gameObject().SetActive(false);
    // The opening ends at the moment of hiding, without a frame in between; the spotlight is given
    // half a second to fade.
    EXPECT_FALSE(chest.IsOpening());
    StepSeconds(0.5f);
    EXPECT_FALSE(FadeShows());

    // Destroyed half way: the same.
    chest.gameObject().SetActive(true);
    // The chest was hidden in the middle of an opening, so its look is refreshed before the next
    // press.
    chest.UpdateState();
    Click("OpenButton");
    StepSeconds(0.5f);
    ASSERT_TRUE(FadeShows());
    // The spotlight is not part of the chest, so it must be told to go when the chest is
    // destroyed. `chest` and `single` must not be used after this line.
    platform::engine::Object::Destroy(&chest.gameObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(FadeShows());
}

TEST_F(LevelChestWidgetsTest, TheTutorialLiftAndItsReturnAndAReturnWithoutALift) {
    saves.profile.SetCurrentLevel(4);
    BuildChests();
    SceneObject& home = SceneObject::Create("Home");
    SceneObject& overlay = SceneObject::Create("Overlay");
    auto& chest = MakeSingle();
    chest.gameObject().SetParent(&home, false);
    // A scale other than 1 makes a lift or a return that resets the scale to its default visible.
    chest.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    chest.ResetObject();
    EXPECT_EQ(chest.gameObject().parent(), &home) << "nothing lifted: nothing changes";
    chest.SetParent(&overlay);
    EXPECT_EQ(chest.gameObject().parent(), &overlay);
    // The lift changes the parent but keeps the local scale and the anchored position of 30, 40
    // from the document.
    EXPECT_FLOAT_EQ(chest.transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(chest.GetRectTransform()->anchoredPosition().x, 30.0f);
    chest.ResetObject();
    EXPECT_EQ(chest.gameObject().parent(), &home);
    EXPECT_FLOAT_EQ(chest.transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(chest.GetRectTransform()->anchoredPosition().y, 40.0f);
    // The first return has used up the lift, so a second one must leave the chest where it is.
    chest.ResetObject();
    EXPECT_EQ(chest.gameObject().parent(), &home);
}

// Tests of the scroller's cards, taken from a real pool in the menu container. Spawn gives a card
// its level and look, Despawn returns it, and recording doubles stand behind the windows that a
// card opens.
class LevelChestCardTest : public ChestWidgetsRig {
protected:
    void BuildCards(bool skins = true) {
        // Parsed before BuildChests, because the pool binding made there creates its cards from
        // this template. It is a member so that it lasts as long as the fixture.
        cardTemplate = platform::engine::Template::Parse(LevelCardDocument(skins), "card");
        BuildChests({}, [this](DiContainer& m) {
            // Two cards exist from the start, a number the pool test relies on when it counts the
            // inactive ones.
            m.BindMemoryPool<ui::UILevelChest::Pool>().WithInitialSize(2).FromComponentInNewPrefab(cardTemplate);
        });
        pool = &menu->Resolve<ui::UILevelChest::Pool>();
        // The chest window and the toast are doubles that record what a card opens.
        test_support::RegisterRecordingWindows(Common(), project->Bus(), {"ChestWindow", "FastMessageWindow"});
    }
    static SceneObject& Of(ui::UILevelChest* card, const char* path) { return *card->gameObject().Find(path); }
    static std::string Sprite(ui::UILevelChest* card) {
        return Of(card, "Background").GetComponent<platform::ui::Image>()->sprite();
    }

    platform::engine::Template cardTemplate;
    ui::UILevelChest::Pool* pool = nullptr;
};

TEST_F(LevelChestCardTest, CardLooksByDueAndOpened) {
    BuildCards();
    Completed(8);  // 9 levels completed: the chest of level 10 is due
    saves.profile.SetLevelOpenChest(5);
    struct Case {
        int level;
        bool open, popup;
        const char* sprite;
        const char* idle;
    };
    // Level 5 is opened, so neither button shows. Level 10 is due, so both show; it shares the
    // background of the opened card but keeps the closed idle. Level 20 is still locked and offers
    // just the popup.
    for (const Case& c : {Case{5, false, false, "ui_slot_selected", "idle_opened"},
                          Case{10, true, true, "ui_slot_selected", "idle_closed"},
                          Case{20, false, true, "ui_slot_locked", "idle_closed"}}) {
        ui::UILevelChest* card = pool->Spawn(c.level);
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(Of(card, "OpenButton").activeSelf(), c.open);
        EXPECT_EQ(Of(card, "PopupButton").activeSelf(), c.popup);
        EXPECT_EQ(Sprite(card), c.sprite);
        EXPECT_EQ(Track(card->gameObject(), "Icon")->animationName(), c.idle);
        // The opened idle runs at full speed and the closed one at half speed.
        EXPECT_EQ(TimeScale(card->gameObject(), "Icon"), std::string(c.idle) == "idle_opened" ? 1.0f : 0.5f);
        EXPECT_EQ(Of(card, "Count").GetComponent<platform::ui::Text>()->text(), std::to_string(c.level) + "l");
        EXPECT_EQ(Of(card, "ItemName").GetComponent<platform::ui::Text>()->text(), "ui.levelchest.gift")
            << "no level chest sets: the simple kind";
        // Returned at once, so the next round has to give a reused card a completely new look.
        pool->Despawn(card);
    }
    // Spawn still hands out a card for a level above the last one; it is just left inactive.
    ui::UILevelChest* beyond = pool->Spawn(kMaxLevel + 1);
    EXPECT_FALSE(beyond->gameObject().activeSelf()) << "above the last level";
}

TEST_F(LevelChestCardTest, ACardInThePoolIgnoresTheMenuSignals) {
    BuildCards();
    ui::UILevelChest* card = pool->Spawn(10);
    // Lets the card follow the menu's signals before it goes back, so that the three signals fired
    // below really reach a pooled card.
    card->Initialize();
    pool->Despawn(card);
    Fire(save::GameState::Menu);
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    project->Bus().Fire(app::LocalizationChangedSignal{});
    EXPECT_TRUE(card->InPool());
    ASSERT_EQ(pool->NumInactive(), 2) << "one returned, one never spawned";
    int shown = 0;
    for (auto* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        // The `true` includes inactive objects. Without it the search would pass over hidden
        // cards.
        for (auto* c : root->GetComponentsInChildren<ui::UILevelChest>(true)) shown += c->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 0) << "cards in the pool stay hidden";
}

TEST_F(LevelChestCardTest, ACardPressPlaysItsOpeningAndThePopupShowsTheToast) {
    BuildCards();
    ui::UILevelChest* card = pool->Spawn(10);
    Step(1);
    // Completed changes the progress but the card is not initialized here, so UpdateState is
    // called by hand to make the open button appear.
    Completed(9);
    card->UpdateState();
    ASSERT_TRUE(Of(card, "OpenButton").activeSelf());
    Of(card, "OpenButton").GetComponent<ui::UIButton2022>()->onClick().Invoke();
    // The button goes at once on the press, so the same opening cannot be started twice.
    EXPECT_FALSE(Of(card, "OpenButton").activeSelf());
    EXPECT_EQ(Track(card->gameObject(), "Icon")->animationName(), "open");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), LevelChestClip::ButtonClick), 1);
    EXPECT_TRUE(saves.profile.GetLevelOpenChestList().empty()) << "the card saves nothing on a press";
    // Saving is a separate step: the press plays the animation, and the level enters the opened
    // list when SetOpened is called.
    card->SetOpened();
    EXPECT_EQ(saves.profile.GetLevelOpenChestList(), save::List<std::int32_t>{10});
    EXPECT_FALSE(Of(card, "PopupButton").activeSelf());
    // The popup button is hidden by now, but invoking its event directly still runs the handler,
    // which is enough to check the toast's arguments.
    Of(card, "PopupButton").GetComponent<ui::UIButton2022>()->onClick().Invoke();
    test_support::RecordingWindow* toast = test_support::FindRecordingWindowIn(Common(), "FastMessageWindow");
    ASSERT_TRUE(toast != nullptr);
    // The three arguments are the text key, the level as a string and a flag. The casts need
    // exactly these types, so the level passed as a number would throw.
    ASSERT_EQ(toast->Args().size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(toast->Args()[0]), "ui.levelchest.needlevel");
    EXPECT_EQ(std::any_cast<std::string>(toast->Args()[1]), "10");
    EXPECT_TRUE(std::any_cast<bool>(toast->Args()[2]));
}

TEST_F(LevelChestCardTest, AStateWithoutASkinKeepsTheLookAndSaysSo) {
    BuildCards(false);
    // Level 20 is not due, so the card asks for the skin of state Closed, finds none and goes on;
    // Spawn still returns a card.
    ui::UILevelChest* card = pool->Spawn(20);
    EXPECT_EQ(Sprite(card), "") << "the look stays";
    bool logged = false;
    for (const std::string& line : log.Lines()) logged = logged || line.find("[UILevelChest] no skin of state Closed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(LevelChestCardItemTest, TheMainItemIsABoosterOrBonusThenALifeThenCoins) {
    using T = core::ChestSetItemType;
    const auto item = [](T type) { return meta::ChestSetItem{type, 1, 1}; };
    struct Case {
        std::vector<meta::ChestSetItem> items;
        std::optional<T> main;
    };
    // The booster in the first row is last in its list and still wins, so the kind decides and not
    // the position. In the second row FireworksStrikeBooster does not count as a booster here, so
    // the life wins, and in the third AccelerationBoosterInfinity loses to the coin. A medal alone
    // gives nothing, like an empty list.
    for (const Case& c : std::vector<Case>{
             {{item(T::Coin), item(T::LifeRestore), item(T::SuperWorkerBooster)}, T::SuperWorkerBooster},
             {{item(T::Coin), item(T::LifeInfinity), item(T::FireworksStrikeBooster)}, T::LifeInfinity},
             {{item(T::AccelerationBoosterInfinity), item(T::Coin)}, T::Coin},
             {{item(T::Medal)}, std::nullopt},
             {{}, std::nullopt}}) {
        const auto main = ui::UILevelChest::GetMainChestItem(c.items);
        EXPECT_EQ(main.has_value(), c.main.has_value());
        // Guarded so that a mismatch is reported by the check above and does not read an empty
        // optional.
        if (main && c.main) EXPECT_EQ(main->ItemType, *c.main);
    }
    // The accepted types form a fixed list that cannot be told from the names:
    // FireworksStrikeBonus counts but FireworksStrikeBooster does not, while AccelerationBooster
    // counts and AccelerationBonus does not. A new type therefore needs its own entry in one of
    // these two lists.
    for (T type : {T::AccelerationBooster, T::FireworksStrikeBonus, T::QuickResourcesBonus, T::ProductionVanBooster,
                   T::SuperWorkerBooster}) {
        EXPECT_TRUE(ui::UILevelChest::IsBoosterOrBonus(type));
    }
    for (T type : {T::FireworksStrikeBooster, T::AccelerationBoosterInfinity, T::AccelerationBonus, T::SuperWorkerBonus,
                   T::Coin, T::LifeRestore}) {
        EXPECT_FALSE(ui::UILevelChest::IsBoosterOrBonus(type));
    }
}

}  // namespace
}  // namespace ui_test
