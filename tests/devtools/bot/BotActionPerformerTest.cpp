// The performer's redirect: a controller that blocks another object taps
// that object instead, after making its current state take taps; one whose
// toggle has no target taps nothing. A plain target gets the map tap itself
// (press signals only, no release). A resource chooser is answered right
// after the tap opens it; a held button that a worker stands on is let go
// instead of tapped.

#include "app/input/InputSignals.h"
#include "devtools/bot/StandardBotObjectActionPerformer.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "level/tasks/tasks/Task.h"
#include "platform/random/Random.h"
#include "tests/devtools/bot/BotLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

// Every float drawn is the given one.
class PerformerFixedDraw final : public platform::random::IRandomSource {
public:
    // The one value given here answers both Value() and the float Range(), so a test needs to know
    // nothing about which of the two the code under test calls. The bounds passed to Range() are
    // ignored: the caller must give a value that fits them.
    explicit PerformerFixedDraw(float value) : _value(value) {}
    int Next(int) override { return 0; }
    int Range(int min, int) override { return min; }
    float Range(float, float) override { return _value; }
    float Value() override { return _value; }

private:
    float _value;
};

// Records the press signals on the level's bus, so the tests judge the performer by what it sends
// and not by its inner state.
class BotActionPerformerTest : public BotLevelFixture {
protected:
    void SetUp() override {
        BuildBotLevel();
        preDowns = Record<app::InputPreDownSignal>();
        downs = Record<app::InputDownSignal>();
    }

    // Makes a controller whose toggle is its second state, behind a plain probe state. The blocked
    // object is therefore found only by looking past the first state.
    level::StateController& Blocker(const std::string& name, level::StateController* blocks) {
        return MakeInteractable<level::StateController>(
            name, {0, 0, 0},
            {State<ProbeState>(), State<level::BlockObjectToggleState>([blocks](level::BlockObjectToggleState& s) {
                 // With a null argument the state's target is left as it was created, which gives
                 // the toggle without a target.
                 if (blocks != nullptr) s._targetObject = blocks;
             })});
    }

    // Reads the down signals alone, in the order they were sent. The list grows over the whole
    // test, so a test with several taps must compare the full list or look at its end.
    std::vector<SceneObject*> Tapped() const {
        std::vector<SceneObject*> objects;
        for (const auto& signal : *downs) objects.push_back(signal.GameObject.Get());
        return objects;
    }

    std::shared_ptr<std::vector<app::InputPreDownSignal>> preDowns;
    std::shared_ptr<std::vector<app::InputDownSignal>> downs;
};

TEST_F(BotActionPerformerTest, AToggleRedirectsTheTapToTheObjectItBlocksAndMakesItTappable) {
    auto& blocked = Object<level::StateController>("Blocked", *line[1]);
    auto* blockedState = dynamic_cast<level::BaseState*>(blocked.GetCurrentState());
    // Closed beforehand, so that finding it open after the call proves the performer opened it.
    blockedState->Interactable = false;
    auto& toggle = Blocker("Toggle", &blocked);
    auto& orphan = Blocker("Orphan", nullptr);
    auto& plain = Object<level::StateController>("Plain", *line[2]);
    devtools::StandardBotObjectActionPerformer performer(LevelBus());

    performer.PerformAction(*scene, toggle);
    EXPECT_TRUE(blockedState->Interactable);
    // This call sits between two that do tap: a stray signal from it would show up as a third
    // entry in the list below.
    performer.PerformAction(*scene, orphan);
    performer.PerformAction(*scene, plain);
    EXPECT_EQ(Tapped(), (std::vector<SceneObject*>{&blocked.gameObject(), &plain.gameObject()}));
    // Three calls, two taps: each tap sends one pre-down along with its down. The size is asserted
    // because the next lines index into the list.
    ASSERT_EQ(preDowns->size(), 2u);
    EXPECT_EQ((*preDowns)[0].GameObject.Get(), &blocked.gameObject());
    EXPECT_EQ((*preDowns)[0].Position, platform::engine::Vector2(0, 0));
    for (const auto& down : *downs) EXPECT_FALSE(down.IsPriority);
}

TEST_F(BotActionPerformerTest, AChooserOpenedByTheTapIsAnsweredFoodBelowAHalfAndWoodFromAHalfOn) {
    // One worker for each of the four cases. A chosen resource queues a task that takes one
    // worker, and no time passes in the loop to finish it.
    FreeWorkers(4);
    struct Case {
        float draw;
        level::EResourceType picked;
    };
    // 0.49 and 0.5 pin the border on both sides, while 0 and 1 cover the ends of the range.
    const std::vector<Case> cases = {{0.0f, level::EResourceType::Food},
                                     {0.49f, level::EResourceType::Food},
                                     {0.5f, level::EResourceType::Wood},
                                     {1.0f, level::EResourceType::Wood}};
    devtools::StandardBotObjectActionPerformer performer(LevelBus());
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        auto balance = Balance(5);
        balance->WorkerCount = 1;
        // Wood is listed first, yet a draw of 0 must pick Food: the answer follows the resource
        // type and not the place in this list.
        balance->Give = {level::ResourceStack(2, level::EResourceType::Wood), level::ResourceStack(3, level::EResourceType::Food)};
        auto& tree = MakeInteractable<level::StateController>(
            "Tree" + std::to_string(made++), {0, 0, 0}, {[balance](SceneObject& object) -> level::BaseState& {
                for (const char* look : {"full", "empty"}) {
                    SceneObject::Create(look).transform().SetParent(&object.transform());
                }
                auto& s = object.AddComponent<level::SwitchRestoreableState>();
                s.BalanceSettings = balance;
                return s;
            }});
        // Waypoint 1 is joined to the home's, so a worker can reach the tree and its task can be
        // queued.
        Attach(*line[1], tree.gameObject());
        auto* choice = dynamic_cast<level::SwitchRestoreableState*>(tree.GetCurrentState());
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->IsReady());
        // The map's tap handler: a tap on the ready object opens its chooser.
        tokens.push_back(LevelBus().Subscribe<app::InputDownSignal>([&tree, choice](const app::InputDownSignal& down) {
            if (down.GameObject.Get() == &tree.gameObject()) choice->Tap();
        }));
        // Put in place just before the call and dropped at the end of the pass, so each case draws
        // its own value and the setup above is not affected.
        platform::random::ScopedGlobalRandom draw(std::make_shared<PerformerFixedDraw>(c.draw));

        performer.PerformAction(*scene, tree);
        // Earlier cases have left their taps in the list, so only the last entry belongs to this
        // one.
        EXPECT_EQ(Tapped().back(), &tree.gameObject());
        EXPECT_TRUE(choice->IsWaiting()) << "answered after the tap opened the chooser";
        EXPECT_EQ(choice->GetCurrentType(), c.picked);
        EXPECT_NE(scene->Resolve<level::TaskManager>().GetTaskForTarget(tree), nullptr);
    }
}

TEST_F(BotActionPerformerTest, AHeldButtonAWorkerStandsOnIsLetGoAndNotTapped) {
    // With a single worker, the free-worker checks below tell directly whether this one is held by
    // the button.
    FreeWorkers(1);
    auto& button = Object<level::ClampedButtonController>("Held", *line[1]);
    ASSERT_TRUE(QueueTask(button));
    // Queuing the task is not enough: the worker needs game time to walk to the button and hold
    // it.
    StepSeconds(3.0f, 0.1f);
    ASSERT_TRUE(button.IsBusy());
    ASSERT_FALSE(Workers().HasFreeWorkers(level::EWorkerType::Worker, 1));
    devtools::StandardBotObjectActionPerformer performer(LevelBus());

    performer.PerformAction(*scene, button);
    EXPECT_TRUE(Tapped().empty());
    // Letting go also takes time, so the button and the worker are checked only after these steps.
    StepSeconds(3.0f, 0.1f);
    EXPECT_TRUE(button.IsEmpty());
    EXPECT_EQ(scene->Resolve<level::TaskManager>().GetTaskForTarget(button), nullptr);
    EXPECT_TRUE(Workers().HasFreeWorkers(level::EWorkerType::Worker, 1)) << "the worker is free again";

    // An empty held button is tapped like any other object.
    performer.PerformAction(*scene, button);
    // Exactly one entry over both calls: the first call let go without a tap, and the second
    // tapped because the button was empty.
    EXPECT_EQ(Tapped(), std::vector<SceneObject*>{&button.gameObject()});
}

}  // namespace
}  // namespace bot_test
