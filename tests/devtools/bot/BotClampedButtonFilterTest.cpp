// Held buttons: pressed only for a reachable return gate that stands on a
// worker's blocked way home, and only with two workers free; kept while a
// worker holds one, handed to the performer to let go after 30 s of game
// time, and not pressed again until 60 s after its task was first seen.

#include "devtools/bot/ClampedButtonFilter.h"
#include "devtools/bot/StandardBotObjectActionPerformer.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/buttons/ReturnSteeringStateController.h"
#include "platform/engine/host/Time.h"
#include "tests/devtools/bot/BotLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

class BotClampedButtonFilterTest : public BotLevelFixture {
protected:
    // The gate on linked waypoint 1 stands on the way home of whatever is
    // behind it; the listed button is its, the other one nobody's.
    void SetUp() override {
        BuildBotLevel(4, 0, {}, 1);
        listed = &Object<level::ClampedButtonController>("Listed", *line[2]);
        unlisted = &Object<level::ClampedButtonController>("Unlisted", *line[3]);
        gate = &Object<level::ReturnSteeringStateController>(
            "Gate", *line[1], 1,
            [this](level::ReturnSteeringStateController& g, SceneObject&) { g.Buttons = {listed}; });
        beyond = &Object<level::StateController>("Beyond", *behind[0]);
    }

    std::vector<IInteractableTarget*> Kept(std::vector<IInteractableTarget*> candidates) {
        filter.Filter(*scene, candidates);
        return candidates;
    }

    level::ClampedButtonController* listed = nullptr;
    level::ClampedButtonController* unlisted = nullptr;
    level::ReturnSteeringStateController* gate = nullptr;
    level::StateController* beyond = nullptr;
    devtools::ClampedButtonFilter filter;
};

TEST_F(BotClampedButtonFilterTest, AnUnheldButtonIsPressedOnlyForAGateOnABlockedWayHomeWithTwoWorkersFree) {
    struct Case {
        std::string name;
        int freeWorkers;
        bool withBeyond;  // the object behind the gate is a candidate
        bool listedStays;
    };
    const std::vector<Case> cases = {
        {"no worker free", 0, true, false},
        {"one worker free", 1, true, false},
        {"two workers free", 2, true, true},
        {"nothing behind the gate: no blocker", 2, false, false},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeWorkers(c.freeWorkers - made);
        made = c.freeWorkers;
        std::vector<IInteractableTarget*> candidates = {gate, listed, unlisted};
        if (c.withBeyond) candidates.push_back(beyond);
        const std::vector<IInteractableTarget*> kept = Kept(candidates);
        EXPECT_EQ(Keeps(kept, listed), c.listedStays);
        EXPECT_FALSE(Keeps(kept, unlisted)) << "no gate needs it";
        EXPECT_TRUE(Keeps(kept, gate));
        EXPECT_EQ(Keeps(kept, beyond), c.withBeyond);
    }
    EXPECT_EQ(filter.Pressed().Count(), 0u) << "nothing had a task";
}

TEST_F(BotClampedButtonFilterTest, AHeldButtonIsLetGoAfterThirtySecondsAndRestsUntilSixtyHavePassed) {
    FreeWorkers(2);
    devtools::StandardBotObjectActionPerformer performer(LevelBus());
    const std::vector<IInteractableTarget*> all = {gate, listed, beyond};
    const std::vector<IInteractableTarget*> withoutButton = {gate, beyond};

    ASSERT_TRUE(QueueTask(*listed));
    const float seen = platform::engine::Time::time();
    EXPECT_EQ(Kept(all), withoutButton) << "it has its task";
    ASSERT_TRUE(filter.Pressed().Contains(&listed->gameObject()));

    StepSeconds(5.0f, 0.1f);
    ASSERT_TRUE(listed->IsBusy()) << "the worker holds it";
    EXPECT_EQ(Kept(all), withoutButton);

    StepSeconds(seen + devtools::ClampedButtonFilter::kHoldSeconds + 0.5f - platform::engine::Time::time(), 0.25f);
    ASSERT_TRUE(listed->IsBusy());
    EXPECT_EQ(Kept(all), all) << "held too long: kept for the performer";
    performer.PerformAction(*scene, *listed);
    StepSeconds(3.0f, 0.1f);
    ASSERT_TRUE(listed->IsEmpty()) << "the worker let go";
    ASSERT_EQ(scene->Resolve<level::TaskManager>().GetTaskForTarget(*listed), nullptr);

    EXPECT_EQ(Kept(all), withoutButton) << "released: not pressed again at once";
    EXPECT_TRUE(filter.Pressed().Contains(&listed->gameObject()));
    StepSeconds(seen + devtools::ClampedButtonFilter::kForgetSeconds + 0.5f - platform::engine::Time::time(), 0.25f);
    EXPECT_EQ(Kept(all), withoutButton) << "the step that forgets it still leaves it";
    EXPECT_FALSE(filter.Pressed().Contains(&listed->gameObject()));
    EXPECT_EQ(Kept(all), all) << "the gate still needs it";
}

}  // namespace
}  // namespace bot_test
