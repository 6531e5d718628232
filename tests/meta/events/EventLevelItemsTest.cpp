// The level part of the live events on a hand-built level: how many items
// the player's lives are worth, the candidates from the goals' paths home and
// the fallback, drops with found and blocked paths, the flight and the
// collect action, and the count handed over after a won level only.
#include "tests/meta/events/EventWorld.h"

#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "level/tasks/goals/IGoal.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/events/EventHalloweenEvidenceInstaller.h"
#include "meta/events/EventLevelHandler.h"
#include "platform/engine/scene/Template.h"
#include "tests/meta/fireworks/StrikeLevel.h"
#include "tests/support/FixedLives.h"
#include "tests/support/TargetsGoal.h"
#include "ui/framework/locators/UIIconLocatorResource.h"

#include <set>
#include <string>

namespace event_test {
namespace {

using platform::engine::SceneObject;

using test_support::TargetsGoal;

// An obstacle that may or may not drop an event item.
std::string Rock(const std::string& name, bool flagged) {
    // The name is spliced into the JSON unescaped, so it must hold no quote or backslash. The flag
    // is written as a bare true or false, which makes it a JSON boolean and not a string.
    return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ObjectContext"},
        {"type": "InteractableInstaller"}, {"type": "ForwardStateController", "IsItemEventTargetObject": )" +
           (flagged ? "true" : "false") + R"(}], "children": [
        {"name": "Blocking", "components": [{"type": "BaseState", "BalanceSettings": {
          "Cost": [{"ResourceType": 0, "ResourceCount": 3}], "InteractionTime": 1, "WorkerCount": 1}}]},
        {"name": "Cleared", "components": [{"type": "BaseState"}]}]}]})";
}

// Builds a one-object template whose component type is the caller's choice, so one layout serves
// both the key item and the evidence. Its single child carries the tap state. The name is used
// twice, for the object and as the second argument of Parse.
platform::engine::Template ItemTemplate(const char* component, const char* name) {
    return platform::engine::Template::Parse(std::string(R"({"objects": [{"name": ")") + name +
                                                 R"(", "components": [{"type": "ObjectContext"},
        {"type": "InteractableInstaller"}, {"type": ")" + component + R"("}],
        "children": [{"name": "tap_state", "components": [{"type": "ResourceTapState"}]}]}]})",
                                             name);
}

// Fixture that joins the event manager of EventWorld to a small level. A test saves a running
// event, builds a Corridor, and then reads what the level's handler chose. The event must be saved
// before the corridor is built, because the tests find the choice already made right after Build.
// ResetLevel ends a level, so one test can go through several.
class EventLevelItemsTest : public EventWorld {
protected:
    void SetUp() override {
        EventWorld::SetUp();
        bus.DeclareSignal<meta::EventLevelUpdatedSignal>();
    }
    void TearDown() override {
        // The level goes before the base fixture is torn down, since its container is bound to the
        // manager, lives, saves and icons that live in the fixture.
        ResetLevel();
        EventWorld::TearDown();
    }
    // The level's objects go before its container.
    void ResetLevel() {
        // Makes a second call harmless: tests that loop reset the level at the end of each pass,
        // and TearDown then calls this again with no level left.
        if (!level) return;
        // The objects are gathered first and destroyed afterwards, so the search is finished
        // before anything it returned is gone. They are held as references rather than raw
        // pointers because destroying one object can take a later one in the list with it; Get
        // then gives null and that entry is skipped.
        std::vector<platform::engine::ObjectRef<SceneObject>> doomed;
        for (auto* controller : platform::engine::Object::FindObjectsOfType<level::StateController>(true)) {
            doomed.emplace_back(&controller->gameObject());
        }
        // The waypoints have no state controller, so the search above does not find them; they are
        // removed through the parent of the first one.
        if (!level->points.empty()) doomed.emplace_back(level->points.front()->gameObject().parent());
        for (auto& ref : doomed) {
            if (SceneObject* object = ref.Get()) platform::engine::Object::DestroyImmediate(object);
        }
        level.reset();
        // The map holds raw pointers to objects that were just destroyed. Clearing it keeps a
        // later Clear or objects.at from reaching one of them by an old name.
        objects.clear();
    }
    // A running collect event (20 keys, at `count`) worth `probability` items.
    meta::EventCollectItemOnLevel& RunningKeys(float probability, int count = 0) {
        // The event is put into its running state by hand instead of through ActivateEvent, so it
        // is already active when the saved list is read. The condition "energy >= 0" holds for any
        // energy that is not negative, which leaves the probability as the number that decides.
        auto keys = Keys("keys");
        keys->EventState = meta::EEventState::Active;
        keys->ActivateDate = keys->StartDate;
        keys->CurrentCount = count;
        keys->ProbabilityEvents = {meta::ConditionProbabilityPair{"energy >= 0", probability}.Parse()};
        Saved({keys});
        return *keys;
    }
    // A corridor: the home on waypoint 0, then the given objects one per waypoint.
    void Corridor(const std::vector<std::pair<std::string, bool>>& rocks, int rows = 2) {
        // Two columns more than there are objects: one for the home and a free one at the far end.
        // With a single object the corridor is three long, with home on 0, the object on 1 and 2
        // left empty for a dropped item to land on.
        level = std::make_unique<meta_test::StrikeLevel>(host(), static_cast<int>(rocks.size()) + 2, rows);
        level->Place(meta_test::StrikeLevel::Home(), 0);
        for (std::size_t i = 0; i < rocks.size(); ++i) {
            // Object i stands on waypoint i + 1, because 0 is the home's. Names must differ, since
            // a repeated name would replace the earlier entry in the map.
            objects[rocks[i].first] = &level->Place(Rock(rocks[i].first, rocks[i].second), static_cast<int>(i) + 1);
        }
        // The pair is ordered: the collect item's template comes first, the evidence's second.
        // Swapping them would make a cleared rock drop the wrong kind.
        level->eventItemTemplates.emplace(ItemTemplate("EventItemTap", "EventItem"),
                                          ItemTemplate("ResourceTap", "Evidence"));
        // The level works on the fixture's own manager and saves, not on copies, so what it hands
        // over can be read back through Find and saves.profile.
        level->Build([this](platform::di::DiContainer& c) {
            c.Bind<meta::EventManager>().FromInstance(*events);
            c.Bind<meta::IEnergyManager>().FromInstance(static_cast<meta::IEnergyManager&>(lives));
            c.Bind<save::ISaveManager>().FromInstance(static_cast<save::ISaveManager&>(saves));
            c.Bind<ui::IUIIconLocator>().FromInstance(static_cast<ui::IUIIconLocator&>(icons));
            c.DeclareSignal<meta::EventUpdatedSignal>();
            c.Bind<meta::EvidenceCharacterPairs>().WithId("EvidanceCharacterPairs").FromInstance(evidence);
        });
        // The counter is not set back between corridors, so in a test that builds several it adds
        // up over all of them.
        tokens.push_back(level->container.Bus().Subscribe<meta::EventLevelUpdatedSignal>([this] { ++collected; }));
    }
    meta::EventLevelHandler& Handler() { return level->container.Resolve<meta::EventLevelHandler>(); }
    std::vector<std::string> Chosen() {
        std::vector<std::string> names;
        for (level::StateController* c : Handler().EventTargets()) names.push_back(c->gameObject().name());
        // Sorted, so that a comparison does not depend on the order in which the targets were
        // chosen.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<level::EventItemTap*> Items() {
        return platform::engine::Object::FindObjectsOfType<level::EventItemTap>();
    }
    // Removes the named object as if its work were done. The tests call Step afterwards and look
    // for the drop then. An unknown name throws from at.
    void Clear(const std::string& name) { level->Controller(*objects.at(name)).SafeDestroy(); }

    // A running seasonal story of nine levels and three pieces, at level index `index`, `found` pieces found.
    void RunningStory(int index, int found) {
        auto story = std::make_shared<meta::EventHalloween>();
        story->Id = "halloween_1";
        story->SkinName = "keys_skin";
        story->EventType = meta::EEventType::Halloween;
        story->Coverage = 100;
        story->StartDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        story->ActivateDate = story->StartDate;
        story->TimeDuration = 240h;
        story->EventState = meta::EEventState::Active;
        // Nine levels with indices 0 to 8. The index passed in goes straight into CurrentLevel, so
        // it should stay within that range.
        story->LevelList = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        story->CurrentLevel = index;
        story->TargetCharacter = meta::EEventHalloweenCharacter::Butler;
        // Marks the first `found` pieces. The index is not checked here, so `found` must not
        // exceed the story's number of pieces.
        for (int i = 0; i < found; ++i) story->EvidanceProgress[static_cast<std::size_t>(i)] = true;
        Saved({story});
        // The handler also looks at the type of level being played, and this setting stays in the
        // profile for the rest of the test.
        saves.profile.SetTypeLevel(save::ELevelType::Halloween);
    }

    test_support::FixedLives lives;
    // The butler is listed second and has fewer pictures than the gardener. A lookup that took the
    // first pair instead of the matching character would still find a picture left after two
    // pieces, and the last case of the evidence test would fail.
    meta::EvidenceCharacterPairs evidence{{meta::EEventHalloweenCharacter::Gardener, {"g0", "g1", "g2"}},
                                          {meta::EEventHalloweenCharacter::Butler, {"b0", "b1"}}};
    ui::UIIconLocatorResource icons;
    // Declared after the lives, the evidence and the icons, so it is destroyed before them even if
    // no reset has run.
    std::unique_ptr<meta_test::StrikeLevel> level;
    // Borrowed pointers by object name, valid until ResetLevel.
    std::map<std::string, SceneObject*> objects;
    int collected = 0;
};

TEST(EventLevelItemCount, TheLivesWorthOfItems) {
    struct Case {
        float p;
        float draw;
        int items;
    };
    // The whole part is certain and the fraction is the chance of one more: 2.4 gives 3 for a draw
    // of 0.39 and 2 for 0.41. In float, 2.4f less 2 lies slightly above 0.4f, so the row at 0.4
    // holds for a strict comparison too. The last row shows that a fraction of 0.00005 adds
    // nothing, even with the lowest draw.
    for (const Case& c : {Case{3.0f, 0.0f, 3}, Case{2.4f, 0.39f, 3}, Case{2.4f, 0.4f, 3}, Case{2.4f, 0.41f, 2},
                          Case{0.0f, 0.0f, 0}, Case{2.00005f, 0.0f, 2}}) {
        EXPECT_EQ(meta::EventLevelHandler::ItemCount(c.p, c.draw), c.items) << c.p << " " << c.draw;
    }
}

TEST_F(EventLevelItemsTest, ItemsChosenForTheLivesAmongTheFlaggedObjects) {
    struct Case {
        float p;
        int flagged;
        std::size_t chosen;
    };
    // Three items' worth with two flagged rocks gives two, so the candidates cap the number. Zero
    // worth chooses none of four, and three's worth finds nothing when no rock is flagged.
    for (const Case& c : {Case{3.0f, 2, 2}, Case{0.0f, 4, 0}, Case{3.0f, 0, 0}}) {
        SCOPED_TRACE(c.p);
        RunningKeys(c.p);
        std::vector<std::pair<std::string, bool>> rocks;
        for (int i = 0; i < 4; ++i) rocks.push_back({"R" + std::to_string(i), i < c.flagged});
        Corridor(rocks);
        EXPECT_EQ(Handler().EventTargets().size(), c.chosen);
        // Holds in the rows with nothing chosen as well: the collection counts as started even
        // when it has no targets.
        EXPECT_EQ(Handler().IsInitialized(), true);
        for (level::StateController* chosen : Handler().EventTargets()) EXPECT_TRUE(chosen->IsItemEventTargetObject);
        ResetLevel();
    }
}

TEST_F(EventLevelItemsTest, AFractionOfLivesIsAChanceOfOneMoreItem) {
    RunningKeys(2.4f);
    std::vector<std::pair<std::string, bool>> rocks;
    // Ten flagged rocks are more than the three that could be wanted, so the number chosen depends
    // on the draw and not on a lack of candidates.
    for (int i = 0; i < 10; ++i) rocks.push_back({"R" + std::to_string(i), true});
    int three = 0;
    constexpr int kRuns = 40;
    for (int run = 0; run < kRuns; ++run) {
        Corridor(rocks);
        const std::size_t chosen = Handler().EventTargets().size();
        EXPECT_TRUE(chosen == 2 || chosen == 3) << chosen;
        three += chosen == 3;
        ResetLevel();
    }
    // With a chance of 0.4 about 16 of the 40 runs should give three items. The limits allow 5 to
    // 29, wide enough that an ordinary run of random draws does not fail the test.
    EXPECT_GT(three, 4);
    EXPECT_LT(three, 30);
}

TEST_F(EventLevelItemsTest, CandidatesComeFromTheGoalsPathsHomeElseFromTheWholeMap) {
    // Worth nothing, so the handler picks no targets itself, and CollectCandidates is called
    // directly to see the list before any draw.
    RunningKeys(0.0f);
    // One row leaves a single way home. From Goal on waypoint 3 it passes Plain on 2 and Near on
    // 1, while Far on 4 lies behind it. Plain is on the path but drops out because it is not
    // flagged.
    Corridor({{"Near", true}, {"Plain", false}, {"Goal", true}, {"Far", true}}, 1);
    auto& goalTarget = level->Controller(*objects.at("Goal"));
    TargetsGoal goal({&goalTarget});
    std::vector<std::string> names;
    for (level::StateController* c : Handler().CollectCandidates({&goal})) names.push_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Goal", "Near"})) << "on the path from the goal home, flagged";

    TargetsGoal noTargets({});
    names.clear();
    for (level::StateController* c : Handler().CollectCandidates({&noTargets})) {
        names.push_back(c->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Goal", "Far"})) << "every flagged object, in registry order";
}

TEST_F(EventLevelItemsTest, AClearedChosenObjectDropsAnItemThatIsCollectedOnTap) {
    RunningKeys(3.0f, 10);
    Corridor({{"A", true}});
    ASSERT_EQ(Chosen(), (std::vector<std::string>{"A"}));
    // Read before the object is cleared, because its controller may be gone afterwards.
    const auto spawn = level->Controller(*objects.at("A")).GetEventItemSpawnPosition();
    Clear("A");
    Step();
    EXPECT_TRUE(Handler().EventTargets().empty());
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    // It flies in 0.3 s to the first waypoint linked to its object's that is off the path home.
    const auto expected = level->points[level->Point(2, 0)]->transform().position();
    // Half of the 0.3 s flight, where the arc is at its middle. The next step brings the total to
    // 0.35 s, past the landing.
    StepSeconds(0.15f);
    EXPECT_GT(items[0]->transform().position().y, spawn.y) << "the flight's middle point is raised";
    StepSeconds(0.2f);
    const auto landed = items[0]->transform().position();
    EXPECT_NEAR(landed.x, expected.x, 1e-3);
    EXPECT_NEAR(landed.y, expected.y, 1e-3);

    // Ends the worker's action directly, without a tap or a walk to the item.
    items[0]->OnInteractionFinished(1);
    // The level counts from zero: the 10 keys the event already had are not part of this number.
    EXPECT_EQ(Handler().GetCount(), 1);
    EXPECT_EQ(collected, 1);
}

TEST_F(EventLevelItemsTest, ABlockedPathDropsNothingAndForgetsTheObject) {
    RunningKeys(3.0f);
    // In a single row the blocker stands between Behind and the home, with no way round. It is not
    // flagged, so Behind is the one possible choice.
    Corridor({{"Blocker", false}, {"Behind", true}}, 1);
    ASSERT_EQ(Chosen(), (std::vector<std::string>{"Behind"}));
    Clear("Behind");
    Step();
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Handler().EventTargets().empty());
}

TEST_F(EventLevelItemsTest, AnObjectClearedOutsideGameplayDropsNothingAndStaysChosen) {
    RunningKeys(3.0f);
    Corridor({{"A", true}});
    // The state is set directly and not through ChangeState, before the object is cleared, so the
    // drop has to look at the state at that moment.
    level->state.state = save::GameState::Victory;
    Clear("A");
    Step();
    EXPECT_TRUE(Items().empty());
}

TEST_F(EventLevelItemsTest, TheCountGoesToTheEventOnlyWhenAWonLevelIsLeft) {
    // The lost pass comes first, so its 0 in the profile is read before the won pass has written a
    // 1.
    for (const save::GameState end : {save::GameState::GameOver, save::GameState::Victory}) {
        SCOPED_TRACE(static_cast<int>(end));
        RunningKeys(3.0f, 10);
        Corridor({{"A", true}});
        Clear("A");
        Step();
        ASSERT_EQ(Items().size(), 1u);
        Items().at(0)->OnInteractionFinished(1);
        EXPECT_EQ(Handler().GetCount(), 1);
        // The level first ends and is then left for the menu. The event starts each pass at 10 and
        // one item is collected, so a win gives 11 and a loss leaves 10.
        level->ChangeState(end);
        level->ChangeState(save::GameState::Menu);
        auto* keys = dynamic_cast<meta::EventCollectItemOnLevel*>(Find("keys"));
        EXPECT_EQ(keys->CurrentCount, end == save::GameState::Victory ? 11 : 10);
        EXPECT_EQ(saves.profile.GetCollectEventItem(), end == save::GameState::Victory ? 1 : 0);
        ResetLevel();
    }
}

TEST_F(EventLevelItemsTest, NoItemsOnAStreakLevel) {
    // Set before the corridor is built, since the handler decides while the level starts. Here it
    // does not initialise at all, unlike a collect level that merely has nothing to choose.
    saves.profile.SetTypeLevel(save::ELevelType::Strike5);
    RunningKeys(3.0f);
    Corridor({{"A", true}});
    EXPECT_TRUE(Handler().EventTargets().empty());
    EXPECT_FALSE(Handler().IsInitialized());
}

TEST_F(EventLevelItemsTest, TwoRunningCollectEventsStartOneCollection) {
    auto first = Keys("first");
    auto second = Keys("second");
    for (auto& keys : {first, second}) {
        keys->EventState = meta::EEventState::Active;
        keys->ActivateDate = keys->StartDate;
    }
    // The worths differ so that the result tells which event was used: the first gives one target,
    // while the second or both together would fill all three rocks.
    first->ProbabilityEvents = {meta::ConditionProbabilityPair{"energy >= 0", 1.0f}.Parse()};
    second->ProbabilityEvents = {meta::ConditionProbabilityPair{"energy >= 0", 3.0f}.Parse()};
    Saved({first, second});
    ASSERT_NO_THROW(Corridor({{"A", true}, {"B", true}, {"C", true}}));
    EXPECT_TRUE(Handler().IsInitialized());
    EXPECT_EQ(Handler().EventTargets().size(), 1u) << "the first running event's lives";
}

TEST_F(EventLevelItemsTest, EvidenceOnEveryThirdStoryLevelWhileAPictureIsLeft) {
    struct Case {
        int index;
        int found;
        std::size_t placed;
    };
    // Level numbers equal their indices here: 2 places, 0 and 3 never; the
    // butler has two pictures, so with two pieces found nothing is left to place.
    for (const Case& c : {Case{2, 0, 1}, Case{5, 1, 1}, Case{0, 0, 0}, Case{3, 0, 0}, Case{2, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.found));
        RunningStory(c.index, c.found);
        Corridor({{"A", true}, {"B", true}});
        EXPECT_EQ(Handler().EventTargets().size(), c.placed);
        EXPECT_FALSE(Handler().IsInitialized()) << "evidence is not a collection";
        if (c.placed == 1) {
            // The chosen rock is asked for by name, because either of the two may have been drawn.
            Clear(Handler().EventTargets().front()->gameObject().name());
            Step();
            EXPECT_TRUE(Items().empty()) << "evidence is no event item";
            EXPECT_EQ(platform::engine::Object::FindObjectsOfType<level::ResourceTap>().size(), 1u);
        }
        ResetLevel();
    }
}

// The asset is read from the host's content folder.
using EventHalloweenEvidence = test_support::HostFixture;

TEST_F(EventHalloweenEvidence, TheShippedPicturesOfEachSuspect) {
    const auto asset = platform::di::LoadSettingsAsset<meta::EventHalloweenEvidenceSettings>("EventHalloweenEvidenceInstaller");
    ASSERT_EQ(asset.EvidanceCharacterPairs.size(), 3u);
    // The position is checked as well as the content, so reordering the entries of the asset fails
    // here.
    EXPECT_EQ(asset.EvidanceCharacterPairs[2].Character, meta::EEventHalloweenCharacter::Butler);
    // The player tells the pieces, and so the suspects, apart by their pictures.
    std::set<std::string> pictures;
    for (const auto& pair : asset.EvidanceCharacterPairs) {
        EXPECT_EQ(pair.EvidanceSprites.size(), static_cast<std::size_t>(meta::EventHalloween::kEvidenceCount));
        for (const auto& sprite : pair.EvidanceSprites) {
            // One set serves all suspects, so a picture shared between two of them fails just like
            // one repeated within a suspect.
            EXPECT_TRUE(pictures.insert(sprite).second) << sprite << " shows two pieces of evidence";
        }
    }
}

}  // namespace
}  // namespace event_test
