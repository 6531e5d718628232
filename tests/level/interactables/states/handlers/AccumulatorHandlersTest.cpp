/*
 * Checks three handlers that show the progress of an AccumulatorState: one plays an animation per
 * resource type, one shows and hides icons, and one plays a sequence of steps on a single
 * skeleton. The fixture puts the handler on the same object as the state, and a set-up callback
 * fills its lists there. Deliver then sends units through PreAccumulate and Accumulate, and the
 * tests read back animations, colours and logged errors. The animations wait for the change to
 * BoosterApplying, while the icons react without it. Resource icons arrive when a test releases
 * them.
 */
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/handlers/AccumulatorAnimationHandler.h"
#include "level/interactables/states/handlers/AccumulatorIconHandler.h"
#include "level/interactables/states/handlers/AccumulatorStepAnimationHandler.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/states/handlers/SkeletonStatesFixture.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::AccumulatorState;
using level::BaseState;

// Holds requests for resource icons back until Deliver, so a test can look at the renderers before
// and after the sprites arrive. Other requests are answered at once with an empty value, so no
// caller is left waiting.
class FakeIconLocator final : public ui::IUIIconLocator {
public:
    void GetResourceIconAsync(EResourceType type, std::function<void(const std::string&)> callback) override {
        pending.emplace_back(type, std::move(callback));
    }
    // The other kinds have no icon here.
    void GetGoalIconAsync(level::IGoal&, SpriteCallback callback) override { callback({}); }
    void GetGoalIconAsync(const std::string&, SpriteCallback callback) override { callback({}); }
    void GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback callback) override {
        callback({});
    }
    void GetBonusIconAsync(const meta::IBonus&, const std::string&, SpriteCallback callback) override { callback({}); }
    void GetWorkerIconAsync(level::EWorkerType, SpriteCallback callback) override { callback({}); }
    void GetIconToStringAsync(const std::string&, SpriteCallback callback) override { callback({}); }
    void GetHintIconAsync(ui::UIHintType, SpriteCallback callback) override { callback({}); }
    void GetFlyingResourceIconAsync(EResourceType, int, SpriteCallback callback) override { callback({}); }
    void GetFlyingResourceGoldIconAsync(EResourceType, int, SpriteCallback callback) override { callback({}); }
    void GetResourceIconMiniAsync(EResourceType, SpriteCallback callback) override { callback({}); }
    void GetResourceTapIconAsync(EResourceType, SpriteCallback callback) override { callback({}); }
    void GetOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, SpriteCallback callback) override {
        callback({});
    }
    void GetCustomOutlineIconAsync(fx::EOutlineType, level::EOutlineThickness, level::CustomOutlineType,
                                   SpriteCallback callback) override {
        callback({});
    }
    void GetItemIconAsync(meta::EItemType, SpriteCallback callback) override { callback({}); }
    void Deliver() {
        // The list is moved out before the callbacks run. A callback that asks for another icon
        // then adds to an empty pending list instead of changing the one being walked, and its
        // request waits for the next Deliver.
        auto calls = std::move(pending);
        // The name is made from the number of the type, so a test can work out the expected sprite
        // without a table.
        for (auto& [type, callback] : calls) callback("icon_" + std::to_string(static_cast<int>(type)));
    }
    std::vector<std::pair<EResourceType, std::function<void(const std::string&)>>> pending;
};

// Builds accumulators with one handler attached. Build has to come before the first Accumulator
// call, because it creates the level and binds the icon locator in it.
class AccumulatorHandlersTest : public SkeletonStatesFixture {
protected:
    void Build() {
        BuildSkeletonLevel([this](platform::di::DiContainer& c) { c.Bind<ui::IUIIconLocator>().FromInstance(locator); });
    }
    // An accumulator of `cost` (its only state unless `more` adds a first one) with handler THandler set up by `setup`.
    template <class THandler>
    AccumulatorState& Accumulator(ResourceStacks cost, std::function<void(THandler&, SceneObject&)> setup,
                                  bool behindAnotherState = false) {
        std::vector<std::function<BaseState&(SceneObject&)>> states;
        // The plain state takes index 0 and becomes the current one, which leaves the accumulator
        // waiting at index 1.
        if (behindAnotherState) states.push_back(State<BaseState>());
        states.push_back([cost, setup](SceneObject& object) -> BaseState& {
            auto& state = object.AddComponent<AccumulatorState>();
            // The cost is in place before the handler is added, and the set-up callback runs right
            // after that, so the handler has its lists before the finished controller is handed to
            // the test.
            state.BalanceSettings = Balanced(0, cost);
            auto& handler = object.AddComponent<THandler>();
            if (setup) setup(handler, object);
            return state;
        });
        // The counter keeps names apart within a test and starts at 0, so the first controller is
        // Hut0 and its first state Hut0_state0. The log checks rely on these paths.
        auto& controller = MakeInteractable<level::StateController>("Hut" + std::to_string(count++), {0, 0, 0}, states);
        // The accumulator is pushed last, so the back of the list is right with or without a state
        // in front of it.
        return *dynamic_cast<AccumulatorState*>(controller.States.back());
    }
    // Announces the units as on their way and then books the same units as arrived, so nothing
    // stays in between. Tests that need that gap call the two methods themselves.
    void Deliver(AccumulatorState& state, ResourceStacks stacks) {
        state.PreAccumulate(stacks);
        state.Accumulate(stacks);
    }
    // Names count from 1: Steps(3) gives step1, step2, step3.
    static std::vector<std::string> Steps(int n) {
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i) names.push_back("step" + std::to_string(i));
        return names;
    }

    FakeIconLocator locator;
    int count = 0;
};

// A set for wood with one look per unit: "wood1".."wood3".
level::AnimationResourceSet WoodSet(SceneObject& object) {
    // The skeleton sits on a child of its own, so hiding it leaves the state and the handler
    // active. Its errors are logged under the path of that child.
    auto& look = SkeletonStatesFixture::Skeleton(SkeletonStatesFixture::Child(object, "wood"),
                                                 {{"wood1", 1.0f}, {"wood2", 1.0f}, {"wood3", 1.0f}});
    // The name for a count stands one place earlier in the list: 2 arrived units use index 1,
    // wood2.
    return {EResourceType::Wood, &look, {"wood1", "wood2", "wood3"}};
}

TEST_F(AccumulatorHandlersTest, EachTypeShowsTheAnimationForItsArrivedUnitsOncePlayIsPrepared) {
    Build();
    level::AccumulatorAnimationHandler* handler = nullptr;
    auto& state = Accumulator<level::AccumulatorAnimationHandler>(
        Stacks({{3, EResourceType::Wood}, {2, EResourceType::Club}}),
        [&](level::AccumulatorAnimationHandler& h, SceneObject& object) {
            handler = &h;
            h._animationResourceSets.push_back(WoodSet(object));
        });
    auto& set = handler->_animationResourceSets[0];
    auto& look = set.SkeletonAnimation->gameObject();
    Deliver(state, Stacks({{1, EResourceType::Wood}}));
    EXPECT_TRUE(look.activeSelf());
    // The dashes are the value a set holds until a first name has been chosen. The object is
    // already shown for the arrived unit, but no animation is picked before play is prepared.
    EXPECT_EQ(set._currentAnim, "---");

    // The unit delivered earlier is picked up by this change: one wood has arrived, so wood1
    // starts without a further delivery.
    ChangeGameState(save::GameState::BoosterApplying);
    EXPECT_EQ(set._currentAnim, "wood1");
    EXPECT_EQ(Playing(*set.SkeletonAnimation), "wood1");
    // Lets the track run on, so that its time tells a continued animation from a restarted one:
    // above 0.4 it went on, close to 0 it began again.
    Step(30);
    // A change that leaves the wood count as it was does not restart it.
    Deliver(state, Stacks({{1, EResourceType::Club}}));
    EXPECT_GT(Track0(*set.SkeletonAnimation)->trackTime(), 0.4f);
    Deliver(state, Stacks({{1, EResourceType::Wood}}));
    // Two wood have now arrived, so the name changes and the track starts from the beginning.
    EXPECT_EQ(set._currentAnim, "wood2");
    EXPECT_LT(Track0(*set.SkeletonAnimation)->trackTime(), 0.01f);
}

TEST_F(AccumulatorHandlersTest, WithNothingArrivedTheSetIsHiddenAndASetWithoutAnimationIsLoggedOnce) {
    Build();
    level::AccumulatorAnimationHandler* handler = nullptr;
    Accumulator<level::AccumulatorAnimationHandler>(
        Stacks({{3, EResourceType::Wood}, {1, EResourceType::Club}}),
        [&](level::AccumulatorAnimationHandler& h, SceneObject& object) {
            handler = &h;
            h._animationResourceSets.push_back(WoodSet(object));
            // This set has a name but no skeleton. It is reported while the accumulator is being
            // built, and the later change of game state must not report it again.
            h._animationResourceSets.push_back({EResourceType::Club, nullptr, {"club1"}});
        });
    EXPECT_EQ(ErrorsAt("/Hut0/Hut0_state0"), 1);
    ChangeGameState(save::GameState::BoosterApplying);
    EXPECT_EQ(ErrorsAt("/Hut0/Hut0_state0"), 1);
    auto& set = handler->_animationResourceSets[0];
    // The count of arrived wood is 0, so the object is switched off and no name is chosen.
    EXPECT_FALSE(set.SkeletonAnimation->gameObject().activeSelf());
    EXPECT_EQ(set._currentAnim, "---");
}

TEST_F(AccumulatorHandlersTest, ANumberBeyondTheListIsLoggedWithTheScenePathAndChangesNothing) {
    Build();
    level::AccumulatorAnimationHandler* handler = nullptr;
    auto& state = Accumulator<level::AccumulatorAnimationHandler>(
        Stacks({{4, EResourceType::Wood}}), [&](level::AccumulatorAnimationHandler& h, SceneObject& object) {
            handler = &h;
            h._animationResourceSets.push_back(WoodSet(object));
        });
    ChangeGameState(save::GameState::BoosterApplying);
    // Three of the four units bring the set to its last name while the accumulator stays
    // incomplete. A count of 4 would need index 3, which the list of three does not have.
    Deliver(state, Stacks({{3, EResourceType::Wood}}));
    auto& set = handler->_animationResourceSets[0];
    ASSERT_EQ(set._currentAnim, "wood3");
    // The fourth unit completes the accumulator; a fourth name is missing.
    EXPECT_FALSE(set.SetAnimation(4));
    // A negative number is refused like one past the end. Both calls return false, keep wood3 and
    // log one error, which makes the two counted below.
    EXPECT_FALSE(set.SetAnimation(-1));
    EXPECT_EQ(set._currentAnim, "wood3");
    EXPECT_TRUE(Logged("Animation with number 4 on wood"));
    EXPECT_EQ(ErrorsAt("/Hut0/Hut0_state0/wood"), 2);
}

TEST_F(AccumulatorHandlersTest, AHandlerOffAnAccumulatorIsLoggedAndInert) {
    Build();
    auto& controller = MakeInteractable<level::StateController>(
        "Shed", {0, 0, 0}, {[](SceneObject& object) -> BaseState& {
            // A plain state provides no accumulator, so each of the three handlers on it logs one
            // error of its own.
            auto& state = object.AddComponent<BaseState>();
            object.AddComponent<level::AccumulatorStepAnimationHandler>();
            object.AddComponent<level::AccumulatorAnimationHandler>();
            object.AddComponent<level::AccumulatorIconHandler>();
            return state;
        }});
    for (const char* who : {"AccumulatorStepAnimationHandler", "AccumulatorAnimationHandler", "AccumulatorIconHandler"}) {
        EXPECT_TRUE(Logged(std::string(who) + " Shed_state0 on Shed do not exists IAccumulatorProvider in parent"))
            << who;
    }
    ChangeGameState(save::GameState::BoosterApplying);
    // Fired by hand, together with the change above, to show that the handlers do not react: a
    // handler that still listened without an accumulator could fail or log again, and the count
    // has to stay at 3.
    controller.GetSignalBus().Fire(level::StateChangedSignal{});
    EXPECT_EQ(ErrorsAt("/Shed/Shed_state0"), 3);
}

TEST_F(AccumulatorHandlersTest, IconsHideOnceTheirTypeIsCoveredAndComeBackAtAnAdditionalUpdate) {
    Build();
    std::vector<level::AccumulatorIconSet> sets;
    auto& state = Accumulator<level::AccumulatorIconHandler>(
        Stacks({{3, EResourceType::Wood}, {1, EResourceType::Club}}),
        [&](level::AccumulatorIconHandler& h, SceneObject& object) {
            for (auto type : {EResourceType::Wood, EResourceType::Club}) {
                auto& icon = Child(object, "icon").AddComponent<platform::engine::SpriteRenderer>();
                auto& outline = Child(object, "outline").AddComponent<platform::engine::SpriteRenderer>();
                // Starts the icons half faded, so that an alpha of 1 later can only come from the
                // handler.
                icon.SetColor(icon.color().WithAlpha(0.3f));
                h._accumulatorIconSets.push_back({type, &icon, &outline});
            }
            // The copy holds the same renderer pointers as the handler, so the test sees the live
            // colours and sprites through it.
            sets = h._accumulatorIconSets;
        });
    // The accumulator's first change shows every icon.
    EXPECT_EQ(sets[0].SpriteRenderer->color().a, 1.0f);
    EXPECT_EQ(sets[1].OutlineRenderer->color().a, 1.0f);
    // Until this call the requests are just queued; now the icon gets its sprite and the outline
    // the same one.
    locator.Deliver();
    EXPECT_EQ(sets[1].SpriteRenderer->sprite(), "icon_" + std::to_string(static_cast<int>(EResourceType::Club)));
    EXPECT_EQ(sets[1].OutlineRenderer->sprite(), sets[1].SpriteRenderer->sprite());

    // The club on its way covers the club; the next arrival that does not complete hides its icon.
    state.PreAccumulate(Stacks({{1, EResourceType::Club}}));
    // Announcing the club changes no icon by itself; the colours are worked out at the next
    // arrival.
    EXPECT_EQ(sets[1].SpriteRenderer->color().a, 1.0f);
    // One wood of three has arrived, so wood stays visible. The club needs one unit and has one on
    // its way, so its icon and outline both go to alpha 0 although no club has arrived.
    Deliver(state, Stacks({{1, EResourceType::Wood}}));
    EXPECT_EQ(sets[1].SpriteRenderer->color().a, 0.0f);
    EXPECT_EQ(sets[1].OutlineRenderer->color().a, 0.0f);
    EXPECT_EQ(sets[0].SpriteRenderer->color().a, 1.0f);

    // Spoils the wood icon by hand, so the signal below has something to restore. The refresh
    // works from the counts: wood is still short and returns to 1, while the club is covered and
    // stays hidden.
    sets[0].SpriteRenderer->SetColor(sets[0].SpriteRenderer->color().WithAlpha(0.0f));
    ControllerOf(state).GetSignalBus().Fire(level::AdditionalUpdateSignal{});
    EXPECT_EQ(sets[0].SpriteRenderer->color().a, 1.0f);
    EXPECT_EQ(sets[0].OutlineRenderer->color().a, 1.0f);
    EXPECT_EQ(sets[1].SpriteRenderer->color().a, 0.0f);
}

TEST_F(AccumulatorHandlersTest, TheStepAnimationPlaysTheNameOfEachNewlyCountedUnit) {
    Build();
    level::AccumulatorStepAnimationHandler* handler = nullptr;
    auto& state = this->template Accumulator<level::AccumulatorStepAnimationHandler>(
        Stacks({{5, EResourceType::Wood}}), [&](level::AccumulatorStepAnimationHandler& h, SceneObject& object) {
            handler = &h;
            h._animationNameSequence = Steps(5);
            Skeleton(object, {{"step1", 1.0f}, {"step2", 1.0f}, {"step3", 1.0f}, {"step4", 1.0f}, {"step5", 1.0f}});
        });
    auto& skeleton = *state.GetComponent<platform::anim::SkeletonAnimation>();
    ASSERT_TRUE(handler->IsSubscribed());
    // The skeleton is held still from the start; the first step that plays sets the time scale to
    // 1.
    EXPECT_EQ(skeleton.timeScale(), 0.0f);
    Deliver(state, Stacks({{1, EResourceType::Wood}}));
    EXPECT_EQ(Playing(skeleton), "");

    ChangeGameState(save::GameState::BoosterApplying);
    // Unlike the animation per type, this handler does not catch up here: the unit that came
    // earlier starts nothing.
    EXPECT_EQ(Playing(skeleton), "");
    // Units on their way count as well. One delivered earlier plus two announced makes 3, so the
    // next arrival plays step3 although just two units have arrived by then.
    state.PreAccumulate(Stacks({{2, EResourceType::Wood}}));
    state.Accumulate(Stacks({{1, EResourceType::Wood}}));
    EXPECT_EQ(Playing(skeleton), "step3");
    EXPECT_EQ(skeleton.timeScale(), 1.0f);
    Step(30);
    // The second announced unit arrives, but the count is still 3, so step3 runs on and is not
    // started again.
    state.Accumulate(Stacks({{1, EResourceType::Wood}}));
    EXPECT_EQ(Playing(skeleton), "step3");
    EXPECT_GT(Track0(skeleton)->trackTime(), 0.4f);
}

TEST_F(AccumulatorHandlersTest, TheStepHandlerChecksItsNamesAgainstTheCostAndIgnoresOtherCurrentStates) {
    Build();
    struct Case {
        const char* name;
        ResourceStacks cost;
        int names;
        const char* error;
    };
    // Each case breaks one rule. The first has three names for three units but two types; the
    // second has one type but two names for three units.
    const Case cases[] = {
        {"two types", Stacks({{2, EResourceType::Wood}, {1, EResourceType::Club}}), 3,
         "AccumulatorStepAnimationHandler TargetResources exists more then 1 type"},
        {"one name short", Stacks({{3, EResourceType::Wood}}), 2,
         "AccumulatorStepAnimationHandler _targetResources[0].ResourceCount != _animationNameSequence.Length"},
    };
    for (const Case& c : cases) {
        level::AccumulatorStepAnimationHandler* handler = nullptr;
        this->template Accumulator<level::AccumulatorStepAnimationHandler>(
            c.cost, [&](level::AccumulatorStepAnimationHandler& h, SceneObject& object) {
                handler = &h;
                h._animationNameSequence = Steps(c.names);
                Skeleton(object, {{"step1", 1.0f}});
            });
        // A handler that fails its check stays unsubscribed, so later deliveries cannot reach it.
        EXPECT_FALSE(handler->IsSubscribed()) << c.name;
        EXPECT_TRUE(Logged(c.error)) << c.name;
    }

    auto& behind = this->template Accumulator<level::AccumulatorStepAnimationHandler>(
        Stacks({{2, EResourceType::Wood}}),
        [&](level::AccumulatorStepAnimationHandler& h, SceneObject& object) {
            // Two names match the cost of two, so the checks on the names give no reason for the
            // silence expected below.
            h._animationNameSequence = Steps(2);
            Skeleton(object, {{"step1", 1.0f}, {"step2", 1.0f}});
        },
        /*behindAnotherState=*/true);
    // Play is prepared here, which leaves one explanation for nothing being played: the controller
    // still stands on the plain state in front of the accumulator.
    ChangeGameState(save::GameState::BoosterApplying);
    Deliver(behind, Stacks({{1, EResourceType::Wood}}));
    EXPECT_EQ(Playing(*behind.GetComponent<platform::anim::SkeletonAnimation>()), "");
}

}  // namespace
}  // namespace states_test
