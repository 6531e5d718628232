// The seasonal story's windows from their shipped templates, with story
// events the test makes (nothing in the game makes one): the briefing's
// greetings, countdown forms, evidence strip and continue; every accusation
// path with its dialogue; the outcome's reward, extra and consolation sets,
// slot groups and life packs, paid once.
#include "meta/events/EventHalloweenEvidenceInstaller.h"
#include "tests/ui/windows/events/EventWindowsFixture.h"

#include "online/packs/ILoader.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/PackManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/windows/events/story/DialogueSubWindow.h"
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"
#include "ui/windows/events/story/EventHalloweenChooseCharacterWindow.h"
#include "ui/windows/events/story/EventHalloweenInstallers.h"
#include "ui/windows/events/story/EventHalloweenWinWindow.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using Character = meta::EEventHalloweenCharacter;
using Choice = meta::EEventChooseCharacterState;

// The story dialogues: the ids asked for; each ends when the test says.
class Dialogues final : public ui::IBeforeLevelDialogue {
public:
    // Finds no dialogue for whichever level is asked, so pressing Continue in the briefing goes on
    // to the level without a story scene in between.
    bool TryGetDialogue(int, core::GameLevelGroup, save::ELevelType, std::string&) const override { return false; }
    int MaxLevel() const override { return 0; }
    // Records the request and does not call onEnd. The window under test therefore stays in its
    // "dialogue playing" state until the test runs the stored callback itself, which lets a test
    // look at the moment in between.
    void ShowDialogue(const std::string& id, std::function<void()> onEnd) override {
        ids.push_back(id);
        ends.push_back(std::move(onEnd));
    }
    std::vector<std::string> ids;
    std::vector<std::function<void()>> ends;
};

// Each test calls BuildWindows first, then makes an event with Story and shows a window for it
// with Open. Windows are reached through the menu container, while the fakes below are changed
// directly to steer what the windows find.
class EventStoryWindowsTest : public EventWindowsFixture {
protected:
    // Order matters here: the pack manager must exist and the evidence table must be filled before
    // Build, because the binding callback dereferences storyPacks and hands evidence to the
    // installer.
    void BuildWindows() {
        storyPacks.emplace(packBus, collector, loader);
        // Three picture names per character, matched by position with the story's three progress
        // flags. Housemaid has no entry, so a story shown in the briefing needs Butler or Gardener
        // as its culprit.
        evidence = {{Character::Butler, {"butler_1", "butler_2", "butler_3"}}, {Character::Gardener, {"g_1", "g_2", "g_3"}}};
        Build(
            [this](DiContainer& c) {
                c.Bind<online::PackManager>().FromInstance(*storyPacks);
                c.Bind<ui::IBeforeLevelDialogue>().FromInstance(dialogues);
                c.Install<meta::EventHalloweenEvidenceInstaller>(meta::EventHalloweenEvidenceSettings{evidence});
                c.Install<ui::EventHalloweenBriefingWindowInstaller>(
                    ui::EventHalloweenBriefingWindowInstallerSettings{"ui/windows/events/EventHalloweenBriefingWindow"});
                c.Install<ui::EventHalloweenChooseCharacterWindowInstaller>(
                    ui::EventHalloweenChooseCharacterWindowInstallerSettings{"ui/windows/events/EventHalloweenChooseCharacterWindow"});
                c.Install<ui::EventHalloweenWinWindowInstaller>(
                    ui::EventHalloweenWinWindowInstallerSettings{"ui/windows/events/EventHalloweenWinWindow"});
                BindLoadingPack(c);
            },
            [](DiContainer& c) { BindCommonLevelWindows(c); });
    }
    // A running story of `levels` levels at `index`, ending in 2 days 3 hours.
    std::shared_ptr<meta::EventHalloween> Story(int levels, int index, Character culprit = Character::Butler) {
        // Builds the event relative to the fixture's clock, so set clock.now before calling.
        // CurrentLevel is an index into LevelList: an index equal to `levels` means that the story
        // is finished.
        auto story = std::make_shared<meta::EventHalloween>();
        story->Id = "halloween_story";
        story->EventType = meta::EEventType::Halloween;
        story->EventState = meta::EEventState::Active;
        story->StartDate = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.now - 24h);
        story->ActivateDate = story->StartDate;
        // The event started 24 hours ago and lasts 75, which leaves 51 hours: two days and three
        // hours.
        story->TimeDuration = 24h + 51h;
        // Level numbers start at 100 so that they cannot be mistaken for an index: index 2 gives
        // level 102.
        for (int i = 0; i < levels; ++i) story->LevelList.push_back(100 + i);
        story->CurrentLevel = index;
        story->TargetCharacter = culprit;
        story->IsCustomRewardInEvent = true;
        events.SetCurrentEvents({story});
        return story;
    }
    // The threshold is compared with progress as a percentage. At level 9 of 20 progress is 45, so
    // among 30, 50 and 100 the set of 50 is paid: 30 is already passed and 50 is the nearest one
    // still ahead.
    static meta::EventConsolationChestSet Consolation(int threshold, int coins) {
        meta::EventConsolationChestSet set;
        set.MaxItemCount = threshold;
        set.ChestItems = {ChestSetItem{ChestSetItemType::Coin, coins}};
        return set;
    }
    ui::EventHalloweenBriefingWindow& Briefing() { return menu->Resolve<ui::EventHalloweenBriefingWindow>(); }
    ui::EventHalloweenChooseCharacterWindow& Accusation() { return menu->Resolve<ui::EventHalloweenChooseCharacterWindow>(); }
    ui::EventHalloweenWinWindow& Outcome() { return menu->Resolve<ui::EventHalloweenWinWindow>(); }
    // The window receives its story as an EventHalloweenWindowParam inside std::any. The steps
    // afterwards give the opening time to run before a test reads texts or presses buttons.
    template <class T>
    void Open(const std::shared_ptr<meta::EventHalloween>& story) {
        Menu().Show<T>({std::any(ui::EventHalloweenWindowParam{story})});
        Step(30);
    }
    // Paths are given relative to the template's "Window" object. The found text is dereferenced
    // unchecked, so the path must exist in the template.
    std::string Text(ui::BaseWindow& window, const std::string& path) { return TextOf(window.gameObject(), "Window/" + path)->text(); }

    // The collector, loader and bus are declared before storyPacks because the manager is
    // constructed from them; members are destroyed in reverse order, so it also goes first.
    EventPackCollector collector;
    IdlePackLoader loader;
    platform::signals::SignalBus packBus;  // declares none of its signals
    std::optional<online::PackManager> storyPacks;
    Dialogues dialogues;
    meta::EvidenceCharacterPairs evidence;
};

TEST_F(EventStoryWindowsTest, TheBriefingGreetsFirstThenShowsTheCulpritsEvidenceAndTheTimeLeft) {
    BuildWindows();
    auto story = Story(5, 1);
    // One flag per piece of evidence. The middle one is false, so the second picture must be the
    // lock while the first and third show the butler's own pictures.
    story->EvidanceProgress = {true, false, true};
    Open<ui::EventHalloweenBriefingWindow>(story);
    EXPECT_FALSE(Briefing().gameObject().Find("Window/Evidence")->activeSelf()) << "the first opening greets";
    // The flag lives on the story, not on the window. That is why opening the same story object a
    // second time goes straight to the evidence.
    EXPECT_TRUE(story->IsGreetingsShown());
    EXPECT_EQ(Text(Briefing(), "Header"), "ui.window.halloween.briefing_header");
    EXPECT_EQ(Text(Briefing(), "Continue/Text"), "ui.window.event.continue");
    // Of the 51 hours left only the whole days are shown, 51 / 24 = 2, and the remaining three
    // hours are dropped.
    EXPECT_EQ(Briefing().RemainingText(), "2 ui.universal.day") << "2 days 3 hours: the days and their word";
    // The same window instance is used for both openings, so the first must finish closing before
    // the second starts.
    Briefing().OnCloseClicked();
    StepSeconds(1.0f);

    Open<ui::EventHalloweenBriefingWindow>(story);
    ASSERT_TRUE(Briefing().gameObject().Find("Window/Evidence")->activeSelf());
    const char* pictures[] = {"butler_1", "ui_slot_locked", "butler_3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Briefing().gameObject().Find("Window/Evidence/Evidence" + std::to_string(i))->GetComponent<platform::ui::Image>()->sprite(),
                  pictures[i]);
    }
    // With hours left instead of days the text becomes a clock with two digits for each part, so 5
    // hours, 7 minutes and 3 seconds read 05:07:03.
    const std::pair<std::chrono::seconds, const char*> forms[] = {
        {std::chrono::hours(9) + std::chrono::minutes(5), "09:05:00"},
        {std::chrono::hours(5) + std::chrono::minutes(7) + std::chrono::seconds(3), "05:07:03"}};
    for (const auto& [left, text] : forms) {
        // The clock is moved to a chosen distance from the end instead of being played forward.
        // One step is then enough for the open window to refresh its text.
        clock.now = std::chrono::system_clock::time_point(story->GetEndDate()) - left;
        Step(1);
        EXPECT_EQ(Briefing().RemainingText(), text);
    }
    // One second past the end the countdown gives way to a fixed text, so no negative time
    // appears.
    clock.now = std::chrono::system_clock::time_point(story->GetEndDate()) + 1s;
    Step(1);
    EXPECT_EQ(Briefing().RemainingText(), "ui.window.event.open");
}

TEST_F(EventStoryWindowsTest, ContinueLeadsIntoTheStoryLevelOrItsPackDownload) {
    BuildWindows();
    // Index 2 of the list 100 to 104 is level 102, the number expected in the profile and later in
    // the download request.
    auto story = Story(5, 2);
    Open<ui::EventHalloweenBriefingWindow>(story);
    ASSERT_TRUE(Press(Briefing().gameObject(), "Window/Continue"));
    Step(30);
    // Continue writes both the level type and the level number to the profile. The briefing itself
    // is shown with no parameters, so the profile is what carries the choice of level.
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Halloween);
    EXPECT_EQ(saves.profile.GetHalloweenLevel(), 102);
    auto& briefing = project->Resolve<RecordingBriefing>();
    ASSERT_EQ(briefing.shown.size(), 1u);
    EXPECT_TRUE(briefing.shown[0].empty());

    // The same button now takes the other branch: with the pack reported as not loaded, Continue
    // opens the loading window with the level number and the kind of pack.
    collector.loaded = false;
    ASSERT_TRUE(Press(Briefing().gameObject(), "Window/Continue"));
    Step(30);
    auto& loading = menu->Resolve<RecordingLoadingPack>();
    // An assertion and not an expectation, because the next lines index into the recorded call.
    ASSERT_EQ(loading.shown.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(loading.shown[0][0]), 102);
    EXPECT_EQ(std::any_cast<ui::LevelPackType>(loading.shown[0][1]), ui::LevelPackType::EventsLevels);
}

TEST_F(EventStoryWindowsTest, EveryAccusationStoresItsChoiceReportsItAndPlaysItsDialogueBeforeTheOutcome) {
    BuildWindows();
    struct Case {
        // An index into the names array further down: 0 Gardener, 1 Housemaid, 2 Butler.
        int pick;  // -1: nobody
        Choice choice;
        const char* reported;
        const char* dialogue;
        const char* description;
    };
    // The culprit is the Butler, Story's default. A wrong pick plays the dialogue of the accused,
    // here the gardener, while accusing nobody also counts as Wrong but plays the butler's
    // dialogue and has its own question in the panel.
    const Case cases[] = {
        {2, Choice::Correct, "Butler", "halloween_right_butler", "ui.window.halloween.accuse_are_you_sure"},
        {0, Choice::Wrong, "Gardener", "halloween_wrong_gardener", "ui.window.halloween.accuse_are_you_sure"},
        {-1, Choice::Wrong, "none", "halloween_wrong_butler", "ui.window.halloween.accuse_no_one_description"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogue);
        // Each case needs a fresh story because the choice is stored on the event. Index 5 of 5
        // levels means that the investigation is over.
        auto story = Story(5, 5);
        // Only the ids are cleared. The callbacks pile up over the cases, which is why the last
        // one is taken below.
        dialogues.ids.clear();
        Open<ui::EventHalloweenChooseCharacterWindow>(story);
        EXPECT_FALSE(Accusation().gameObject().Find("Window/Close")->activeSelf()) << "it cannot be dismissed";
        EXPECT_EQ(Text(Accusation(), "Continue/Text"), "ui.window.halloween.accuse_no_one");
        if (c.pick >= 0) {
            const char* names[] = {"Gardener", "Housemaid", "Butler"};
            ASSERT_TRUE(Press(Accusation().gameObject(), std::string("Window/Characters/") + names[c.pick]));
            // The cases pick only 0 or 2, so two names are enough here. The button text follows
            // the selection before anything is confirmed.
            EXPECT_EQ(Text(Accusation(), "Continue/Text"),
                      std::string("ui.window.halloween.accuse_") + (c.pick == 0 ? "gardener" : "butler"));
        }
        ASSERT_TRUE(Press(Accusation().gameObject(), "Window/Continue"));
        // The panel slides in over time, and its buttons are pressed only once it is shown.
        StepSeconds(0.6f);
        ui::DialogueSubWindow& panel = *Accusation().Panel();
        ASSERT_TRUE(panel.IsShown());
        EXPECT_EQ(panel.CurrentParam().Description, c.description);
        EXPECT_EQ(panel.CurrentParam().Yes, "ui.window.generic.yes");
        ASSERT_TRUE(Press(Accusation().gameObject(), "Window/Panel/Yes"));
        // Yes stores the choice and sends the report at once, before the dialogue has ended; only
        // the change of windows waits.
        EXPECT_EQ(story->ChooseCharacterState, c.choice);
        const auto reported = analyticsGroup.EventsNamed("guilty_window");
        // Reports from earlier cases are still in the list, so the newest one is compared.
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(test_support::AnalyticsWire::EventLine(reported.back()), std::string("guilty_window choice=") + c.reported);
        ASSERT_EQ(dialogues.ids, std::vector<std::string>{c.dialogue});
        EXPECT_FALSE(Outcome().IsShowing()) << "the outcome waits for the dialogue";
        // Ends the dialogue by hand. This callback is what closes the accusation and opens the
        // outcome.
        dialogues.ends.back()();
        StepSeconds(1.0f);
        EXPECT_FALSE(Accusation().IsShowing());
        EXPECT_TRUE(Outcome().IsShowing());
        // Leaves no window open for the next case.
        Outcome().OnCloseClicked();
        StepSeconds(1.0f);
    }
}

TEST_F(EventStoryWindowsTest, NoClosesThePanelAndTappingTheChosenCharacterAgainUnselectsIt) {
    BuildWindows();
    auto story = Story(5, 5);
    Open<ui::EventHalloweenChooseCharacterWindow>(story);
    ASSERT_TRUE(Press(Accusation().gameObject(), "Window/Characters/Housemaid"));
    // Selecting is separate from accusing: the pick is held by the window, and the story keeps its
    // state None until Yes.
    EXPECT_EQ(Accusation().Selected()->Character, Character::Housemaid);
    StepSeconds(0.6f);
    // The selected character's group grows to 1.1 over time, so the scale is read after the
    // animation has had time to finish.
    EXPECT_FLOAT_EQ(Accusation().gameObject().Find("Window/Characters/Housemaid/Group")->transform().localScale().x, 1.1f);
    ASSERT_TRUE(Press(Accusation().gameObject(), "Window/Characters/Housemaid"));
    // A second tap on the same character clears the selection, and the button goes back to
    // accusing nobody.
    EXPECT_EQ(Accusation().Selected(), nullptr);
    EXPECT_EQ(Text(Accusation(), "Continue/Text"), "ui.window.halloween.accuse_no_one");
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Accusation().gameObject().Find("Window/Characters/Housemaid/Group")->transform().localScale().x, 1.0f);

    // Continue works without a selection too. Answering No must undo nothing, because neither the
    // choice nor the dialogue has been touched yet.
    ASSERT_TRUE(Press(Accusation().gameObject(), "Window/Continue"));
    StepSeconds(0.6f);
    ASSERT_TRUE(Press(Accusation().gameObject(), "Window/Panel/No"));
    StepSeconds(0.6f);
    EXPECT_FALSE(Accusation().Panel()->IsShown());
    EXPECT_EQ(story->ChooseCharacterState, Choice::None);
    EXPECT_TRUE(dialogues.ids.empty());
}

TEST_F(EventStoryWindowsTest, TheOutcomePaysTheRewardByProgressAndChoiceOnceInItsSlotGroup) {
    BuildWindows();
    struct Case {
        int levels;
        int index;
        Choice choice;
        std::vector<meta::EventConsolationChestSet> consolations;
        // The amount added by the case, not a balance, since the fixture's coins carry over from
        // one case to the next.
        int coins;
        int slots;
    };
    // Each paid set takes one slot. Full progress with a right choice pays 1 + 2 + 10 + 20 + 30 =
    // 63 coins in five slots, and a wrong choice leaves out the extra container and pays 3 coins
    // in two.
    const Case cases[] = {
        // Progress 1: the reward's two sets, and the extra's three for a right accusation.
        {5, 5, Choice::Correct, {}, 1 + 2 + 10 + 20 + 30, 5},
        {5, 5, Choice::Wrong, {}, 1 + 2, 2},
        // Progress 0.45 with thresholds in any order: the set of 50 (and the extra's of 50).
        {20, 9, Choice::Correct, {Consolation(100, 7), Consolation(30, 5), Consolation(50, 6)}, 6 + 6, 2},
        // Progress 0.9 with thresholds 30 and 50: nothing.
        {20, 18, Choice::Wrong, {Consolation(50, 6), Consolation(30, 5)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        auto story = Story(c.levels, c.index);
        // Set directly on the event, as the accusation window would have left it, so that this
        // test needs no dialogue.
        story->ChooseCharacterState = c.choice;
        meta::EventChestSetContainer reward;
        reward.Items = {meta::ChestSet{{ChestSetItem{ChestSetItemType::Coin, 1}}}, meta::ChestSet{{ChestSetItem{ChestSetItemType::Coin, 2}}}};
        // Both containers get the same consolation list. A right choice therefore pays the
        // matching set twice, 6 + 6 = 12 in the third case.
        reward.ConsolationItems = c.consolations;
        story->ChestSetContainer = reward;
        meta::EventChestSetContainer extra;
        // Inside this loop `coins` is the loop's number and hides the fixture's coin store, which
        // is read again just below.
        for (int coins : {10, 20, 30}) extra.Items.push_back(meta::ChestSet{{ChestSetItem{ChestSetItemType::Coin, coins}}});
        extra.ConsolationItems = c.consolations;
        story->ExtraChestSetContainer = extra;
        const int before = coins.coins;
        Open<ui::EventHalloweenWinWindow>(story);
        EXPECT_FALSE(Outcome().gameObject().Find("Window/Close")->activeSelf());
        EXPECT_EQ(Text(Outcome(), "Continue/Text"), "ui.window.event.open");
        // The first press pays and closes the event; the button text then changes from open to
        // continue, and the second press only closes the window.
        ASSERT_TRUE(Press(Outcome().gameObject(), "Window/Continue"));
        Step(40);
        EXPECT_EQ(coins.coins - before, c.coins);
        EXPECT_EQ(events.closed.back(), "halloween_story");
        EXPECT_EQ(Text(Outcome(), "Continue/Text"), "ui.window.chest.continue");
        // Five slots or more use the big group, fewer use the small one. With nothing to pay the
        // small group is still active but none of its children are.
        const char* group = c.slots >= 5 ? "Window/Items/Big" : "Window/Items/Small";
        SceneObject* slots = Outcome().gameObject().Find(group);
        EXPECT_TRUE(slots->activeSelf());
        int active = 0;
        // A bool adds 0 or 1, so the sum is the number of visible slots.
        for (int i = 0; i < slots->childCount(); ++i) active += slots->GetChild(i).activeSelf();
        EXPECT_EQ(active, c.slots);
        ASSERT_TRUE(Press(Outcome().gameObject(), "Window/Continue"));
        StepSeconds(1.0f);
        EXPECT_FALSE(Outcome().IsShowing());
        EXPECT_EQ(coins.coins - before, c.coins) << "paid once";
    }
    // An outcome opened for an event that has already ended just closes.
    auto ended = Story(5, 5);
    // All levels are done and a reward of 9 coins is set, so it is the Ended state alone that
    // keeps the payment from happening. The button then reads continue from the start, and a
    // single press closes the window.
    ended->EventState = meta::EEventState::Ended;
    meta::EventChestSetContainer reward;
    reward.Items = {meta::ChestSet{{ChestSetItem{ChestSetItemType::Coin, 9}}}};
    ended->ChestSetContainer = reward;
    const int before = coins.coins;
    Open<ui::EventHalloweenWinWindow>(ended);
    EXPECT_EQ(Text(Outcome(), "Continue/Text"), "ui.window.event.continue");
    ASSERT_TRUE(Press(Outcome().gameObject(), "Window/Continue"));
    StepSeconds(1.0f);
    EXPECT_FALSE(Outcome().IsShowing());
    EXPECT_EQ(coins.coins, before);
}

// No window is opened here: DropEnergy is called directly, and the results are read from the fake
// lives and from the storage signals.
TEST_F(EventStoryWindowsTest, LifePacksFillTheBarAndEveryStoredPackHoldsOneGamesLives) {
    BuildWindows();
    struct Case {
        int perGame, current, maximum, packs;
        int restored;
        std::vector<int> stored;
    };
    // With 3 of 5 lives and three packs of one life, two fill the bar and the third is stored.
    // With a full bar nothing is restored and each pack is stored on its own, so three packs at
    // two lives per game give 2, 2, 2 and not one entry of 6.
    const Case cases[] = {
        {1, 5, 5, 2, 0, {1, 1}},
        {1, 3, 5, 1, 1, {}},
        {1, 3, 5, 3, 2, {1}},
        {2, 9, 10, 1, 2, {2}},
        {2, 10, 10, 3, 0, {2, 2, 2}},
    };
    std::vector<int> stored;
    // The handler writes into `stored` by reference, so the vector is declared before the token
    // and outlives it.
    auto token = project->Bus().Subscribe<meta::PushEnergyToStorageSignal>([&](const meta::PushEnergyToStorageSignal& s) {
        EXPECT_EQ(s.SourceType, meta::EnergyStorage::ESourceType::EventChest);
        EXPECT_FALSE(s.Guid.empty());
        stored.push_back(s.Count);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.maximum) + " x" + std::to_string(c.packs));
        lives.perGame = c.perGame;
        lives.current = c.current;
        lives.maximum = c.maximum;
        // Reset for every case, together with the stored list, so that each comparison sees only
        // its own packs.
        lives.restored = 0;
        stored.clear();
        Outcome().DropEnergy(c.packs);
        EXPECT_EQ(lives.restored, c.restored);
        EXPECT_EQ(stored, c.stored);
    }
}

}  // namespace
}  // namespace ui_test
