/*
 * Checks what a finished interaction does on states made for tapping: playing a sound, turning a
 * wheel of symbols, putting stacks into the stock or boosting a worker. The tests send the finish
 * through the controller or straight to the state, then read the current index, the stock, the
 * clips and the recorded signals. The wheel tests must step time between taps, because a tap
 * during a turn is dropped. The energy drink test needs the worker services that BuildWithWorkers
 * adds, and its workers have to be made after that call.
 */
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/interactables/states/tap/TapableState.h"
#include "level/interactables/states/tap/TapableSwitchableState.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerComponents.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "tests/level/workers/worker/WorkerFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::ResourceTapState;
using level::TapableState;
using level::TapableSwitchableState;

class TapStatesTest : public StatesFixture {};

TEST_F(TapStatesTest, EnteringATapStateRunsNoneOfTheBaseEntryAndAFinishOnlyPlaysItsSound) {
    BuildStatesLevel();
    auto bonusChecks = Record<meta::UpdateBonusSignal>();
    auto& controller = MakeInteractable<level::StateController>(
        "Switch", {0, 0, 0},
        {State<level::BaseState>([](level::BaseState& s) { s.PathSettings.Attached = false; }),
         State<TapableState>([](TapableState& s) {
             s.AudioSettings.OnEnter = "enter";
             s.AudioSettings.Idle = "idle";
             s.AudioSettings.Finish = "click";
             s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}}));
         })});
    // Taken just before the state is entered, so checks fired during setup do not count against
    // the entry.
    const auto checksBefore = bonusChecks->size();
    controller.NextState();
    EXPECT_EQ(bonusChecks->size(), checksBefore);
    // Both an entry and an idle sound are set above, so silence here shows that the base entry was
    // skipped. The object is still made active.
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_TRUE(controller.States[1]->GetGameObject()->activeSelf());
    controller.OnInteractionFinished(1);
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"click"});
    // The balance offers 3 wood, yet a finish on this state plays its sound and gives nothing.
    EXPECT_EQ(Count(EResourceType::Wood), 0);
}

class CodeWheelTest : public TapStatesTest {
protected:
    // A wheel with views 0, 1, 2 (each with a sprite), before a plain state.
    level::StateController& Wheel() {
        return MakeInteractable<level::StateController>(
            "Wheel", {0, 0, 0},
            {State<TapableSwitchableState>([](TapableSwitchableState& s) {
                 s.AudioSettings.Finish = "tick";
                 // The position in _states is the symbol number that GetState reports, so the
                 // views have to be pushed in the order 0, 1, 2.
                 for (int i = 0; i < 3; ++i) {
                     auto& view = SceneObject::Create("view" + std::to_string(i));
                     view.transform().SetParent(&s.transform());
                     view.AddComponent<platform::engine::SpriteRenderer>();
                     s._states.push_back(&view);
                 }
             }),
             State<level::BaseState>()});
    }
    // Takes the state from slot 0 rather than the current one, so it still works after Complete
    // has moved the controller on to slot 1. Slot 0 must hold a TapableSwitchableState, because
    // the cast is not checked.
    static TapableSwitchableState& Of(level::StateController& c) { return *dynamic_cast<TapableSwitchableState*>(c.States[0]); }
};

TEST_F(CodeWheelTest, TapsCycleThroughTheSymbolsAndCompleteReturnsToRestOnce) {
    BuildStatesLevel();
    auto changes = Record<level::TapableSwitchableChangedSignal>();
    auto& wheel = Wheel();
    auto& state = Of(wheel);
    std::vector<int> shown{state.GetState()};
    for (int tap = 0; tap < 4; ++tap) {
        wheel.OnInteractionFinished(1);
        // Half a second lets the turn finish, because the next tap would otherwise be ignored.
        StepSeconds(0.5f, 0.05f);
        shown.push_back(state.GetState());
    }
    // The first entry is the resting symbol before any tap. From 2 the wheel goes back to 1 and
    // not to 0, so taps never lead back to the resting symbol.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 1, 2}));
    EXPECT_TRUE(state._states[2]->activeSelf());
    EXPECT_FALSE(state._states[1]->activeSelf());
    // There are five signals for four taps. The first one carries Repaired and the last one does
    // not.
    ASSERT_EQ(changes->size(), 5u);
    EXPECT_TRUE(changes->front().Repaired);
    EXPECT_FALSE(changes->back().Repaired);
    // Complete turns the wheel back to symbol 0 and moves the controller on to its second state.
    state.Complete();
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(state.GetState(), 0);
    EXPECT_EQ(wheel.GetCurrentStateIndex(), 1);
    // Repeating it must not advance the controller again, which already stands on its last state.
    state.Complete();
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(wheel.GetCurrentStateIndex(), 1);
}

TEST_F(CodeWheelTest, ATapDuringTheSwitchIsIgnoredWithoutASound) {
    BuildStatesLevel();
    auto& wheel = Wheel();
    wheel.OnInteractionFinished(1);
    // Two steps make 0.1 s, so the second tap falls within the turn. It neither moves the wheel
    // past 1 nor plays a second tick.
    Step(2, 0.05f);
    wheel.OnInteractionFinished(1);
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(Of(wheel).GetState(), 1);
    EXPECT_EQ(Plays("tick"), 1);
}

TEST_F(CodeWheelTest, AWheelWithoutSymbolsLogsAndStaysPut) {
    BuildStatesLevel();
    auto& wheel = MakeInteractable<level::StateController>("Bare", {0, 0, 0}, {State<TapableSwitchableState>()});
    // With no views there is nothing to turn to. Both a tap and Complete have to leave the state
    // at 0 and still interactable.
    wheel.OnInteractionFinished(1);
    Of(wheel).Complete();
    EXPECT_EQ(Of(wheel).GetState(), 0);
    EXPECT_TRUE(Of(wheel).Interactable);
}

class ResourceTapTest : public TapStatesTest {
protected:
    // The stacks are handed over after the state has been made, so signals fired by
    // SetResourceStack are already past when this returns. A test that wants to record them has to
    // make the state itself.
    ResourceTapState& Tap(ResourceStacks stacks, bool additional = false) {
        auto& state = Single<ResourceTapState>();
        state.SetResourceStack(stacks, additional);
        return state;
    }
};

TEST_F(ResourceTapTest, ATapCollectsItsStacksTimesTheMultiplierAndTimeBecomesLevelTime) {
    BuildStatesLevel();
    auto time = Record<level::IncreaseLevelTimeSignal>();
    auto achievements = Record<meta::AchievementEventSignal>();
    auto& tap = Tap(Stacks({{2, EResourceType::Wood}, {30, EResourceType::Time}, {10, EResourceType::EnergyDrink}}));
    // With a multiplier of 2 the stock gains 2 * 2 = 4 wood, and the 30 of time leaves as a signal
    // carrying 30 * 2 = 60.
    ControllerOf(tap).OnInteractionFinished(2);
    EXPECT_EQ(Count(EResourceType::Wood), 4);
    ASSERT_EQ(time->size(), 1u);
    EXPECT_EQ(time->front().Value, 60.0f);
    EXPECT_FALSE(time->front().LogAnalytics);
    // No worker to drink it: only the stock and the effects change.
    EXPECT_TRUE(achievements->empty());
    // The multiplier is applied to what is collected and not to the stored stack, so a later
    // collection starts from 2 again.
    EXPECT_EQ(tap.GetResourceStacks()[0].ResourceCount, 2);
}

TEST_F(ResourceTapTest, WithTheAdditionalFlagEveryCollectionAddsFiveOfEachTypeAsGold) {
    BuildStatesLevel();
    auto& state = Single<ResourceTapState>();
    // The controller's own bus has to be recorded before SetResourceStack, because the flag fires
    // the booster signal there and then, ahead of any tap.
    auto boosters = RecordOn<level::AppliedBoosterSignal>(ControllerOf(state).GetSignalBus());
    state.SetResourceStack(Stacks({{1, EResourceType::Bone}}), true);
    ASSERT_EQ(boosters->size(), 1u);
    EXPECT_EQ(boosters->front().BoosterType, core::BoosterType::StartPack);
    // Both finishes collect 1 bone plus 5 extra, so the stock ends at 2 * (1 + 5) = 12.
    state.OnInteractionFinished(1);
    state.OnInteractionFinished(1);
    EXPECT_EQ(Count(EResourceType::Bone), 12);
    // A finish makes two drops, the plain stack and then the gold one. Index 1 is therefore the
    // gold drop of the first finish.
    ASSERT_EQ(drops.ResourceDrops().size(), 4u);
    EXPECT_TRUE(drops.ResourceDrops()[1].Gold);
    EXPECT_EQ(drops.ResourceDrops()[1].Stacks, Stacks({{5, EResourceType::Bone}}));
}

TEST_F(ResourceTapTest, AnUnsetTapDoesNothingAndAnAttachedTapDropsOnceThenMovesOn) {
    BuildStatesLevel();
    // The finish sound is set although no stacks are, so the missing "pop" shows that the whole
    // finish was skipped and not just the collecting.
    auto& unset = Single<ResourceTapState>([](ResourceTapState& s) { s.AudioSettings.Finish = "pop"; });
    unset.OnInteractionFinished(1);
    EXPECT_EQ(Plays("pop"), 0);
    auto& controller = MakeInteractable<level::StateController>(
        "Fruit", {0, 0, 0},
        {State<level::ResourceAttachTapToNextState>([](level::ResourceAttachTapToNextState& s) {
             s.BalanceSettings = Gives(Stacks({{2, EResourceType::Food}}));
         }),
         State<level::BaseState>()});
    auto changes = RecordOn<level::StateChangedSignal>(controller.GetSignalBus());
    // The finish is sent with 3, but the food gained is the plain 2: this state does not multiply
    // its drop.
    controller.OnInteractionFinished(3);
    EXPECT_EQ(Count(EResourceType::Food), 2);
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    EXPECT_GE(changes->size(), 2u);
}

class EnergyDrinkTest : public TapStatesTest {
protected:
    EnergyDrinkTest() {
        auto& registry = host().Components();
        // The registry may already hold these components, so they are added just when the
        // installer is missing.
        if (!registry.Contains("WorkerInstaller")) level::RegisterWorkerComponents(registry);
    }
    ~EnergyDrinkTest() override {
        // The container holds a reference to input, a member of this class, which is destroyed
        // before the members of the base fixture. Dropping the tokens and the scene here keeps the
        // scene from outliving it.
        tokens.clear();
        scene.reset();
    }
    void BuildWithWorkers() {
        BuildStatesLevel([this](platform::di::DiContainer& c) {
            auto& bus = c.Bus();
            bus.DeclareSignal<level::WorkerBusySignal>();
            bus.DeclareSignal<level::WorkerFreeSignal>();
            bus.DeclareSignal<level::WorkerCreatedSignal>();
            bus.DeclareSignal<level::WorkerSpeedUpdatedSignal>();
            bus.DeclareSignal<level::WorkerMovingToHomeSignal>();
            bus.DeclareSignal<level::WorkerMovedToHomeSignal>();
            bus.DeclareSignal<app::InputPreDownSignal>();
            c.Bind<app::IInputManager>().FromInstance(input);
            c.Bind<app::InputManagerSettings>().FromInstance(app::InputManagerSettings{});
            c.Bind<level::WorkerFromPrefabFactory>().AsSingle();
            // Bound under its own type as well as its interfaces, because Worker below resolves
            // the manager by its class.
            c.BindInterfacesAndSelfTo<level::WorkerManager>().AsSingle();
        });
    }
    level::WorkerFacade& Worker(const Vector3& at) {
        if (prefabs == nullptr) {
            // The parsed worker goes under an inactive holder, so it serves as a source and is not
            // itself active in the level. The holder is made once and reused.
            prefabs = &SceneObject::Create("Prefabs");
            prefabs->SetActive(false);
        }
        auto worker = platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller", "Speed": 2},
                           {"type": "WorkerFacade"}, {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}]}]}]})",
                                                        "worker");
        auto& made = scene->InstantiatePrefab(platform::engine::Object::Instantiate(worker, prefabs));
        // Placed before it is registered, so the manager does not meet the worker at a position it
        // is about to leave.
        made.transform().SetPosition(at);
        auto& facade = *made.GetComponent<level::WorkerFacade>();
        scene->Resolve<level::WorkerManager>().RegisterWorker(facade);
        return facade;
    }
    // A worker can have speed multipliers from several sources, so just the ones with the drink's
    // id are counted.
    static int Boosts(level::WorkerFacade& worker) {
        int boosts = 0;
        for (const auto& m : worker.GetAllSpeedMultipliers()) boosts += m.id == "meta.energy_drink" ? 1 : 0;
        return boosts;
    }

    worker_test::FakeInputManager input;
    SceneObject* prefabs = nullptr;
};

TEST_F(EnergyDrinkTest, TheNearestUnboostedWorkerGetsTheDrinkForAsManySecondsAsItsCount) {
    AddWayPoint({0, 0, 0});
    BuildWithWorkers();
    auto achievements = Record<meta::AchievementEventSignal>();
    auto& worker = Worker({0, 0, 0});
    Step();
    auto& tap = Single<ResourceTapState>();
    tap.SetResourceStack(Stacks({{10, EResourceType::EnergyDrink}}), false);
    tap.OnInteractionFinished(1);
    ASSERT_EQ(Boosts(worker), 1);
    // The ASSERT above guarantees one matching entry, so this loop cannot pass by checking
    // nothing. The stack's count of 10 becomes a time of 10, with a speed factor of 1.5.
    for (const auto& m : worker.GetAllSpeedMultipliers()) {
        if (m.id != "meta.energy_drink") continue;
        EXPECT_EQ(m.multiplier, 1.5f);
        EXPECT_TRUE(m.timeLimited);
        EXPECT_EQ(m.time, 10.0f);
    }
    ASSERT_EQ(achievements->size(), 1u);
    EXPECT_EQ(achievements->front().EventType, meta::EAchievementEventType::EnergyDrinkCollected);
    EXPECT_EQ(achievements->front().Count, 1);
    // The worker already has one: nobody else to boost.
    tap.OnInteractionFinished(1);
    // The sole worker is already boosted, so the second finish adds neither a boost nor another
    // achievement event.
    EXPECT_EQ(Boosts(worker), 1);
    EXPECT_EQ(achievements->size(), 1u);
}

}  // namespace
}  // namespace states_test
