// A search allocates only its result; a cached answer allocates nothing; a
// worker's walks and runs of AI steps, once warmed up, allocate nothing.
// (The one file of this test binary that counts allocations.)

#include "PathFixture.h"
#include "../ai/AIFixture.h"

#include "level/workers/ai/AIStepPool.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"
#include "level/workers/paths/PathSeeker.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace paths_test {
namespace {

using PathSearchAllocationTest = PathFixture;

TEST_F(PathSearchAllocationTest, SearchesReuseTheirScratchArrays) {
    BuildGridWithObject();
    graph->SearchPathFull(0, 59);  // warm
    level::PathPtr path;
    // The shared Path object and its two arrays.
    EXPECT_EQ(test_support::AllocationsDuring([&] { path = graph->SearchPathFull(59, 0); }), 3);
    EXPECT_EQ(test_support::AllocationsDuring([&] { graph->IsPathOk(5, 54); }), 0);
    path = graph->SearchPath(0, 59);
    EXPECT_EQ(test_support::AllocationsDuring([&] { path = graph->SearchPath(0, 59); }), 0);
}

TEST_F(PathSearchAllocationTest, MeasuresAllocateOnlyTheFirstFieldOfAStart) {
    BuildGridWithObject();
    graph->MeasurePath(0, 59);  // the start's field
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  for (int end = 0; end < 60; ++end) graph->MeasurePath(0, end);
              }),
              0);
    // After an attachment change the field is worked out again in place.
    SceneObject& rock = SceneObject::Create("rock");
    graph->ToggleGameObjectAttachment(points[40], &rock, true);
    graph->MeasurePath(0, 59);
    graph->ToggleGameObjectAttachment(points[40], &rock, false);
    EXPECT_EQ(test_support::AllocationsDuring([&] { graph->MeasurePath(0, 59); }), 0);
}

TEST_F(PathSearchAllocationTest, PathsDroppedByAnAttachmentChangeAreFilledAgainUnlessHeld) {
    BuildGridWithObject();
    SceneObject& rock = SceneObject::Create("rock");
    const level::PathPtr held = graph->SearchPath(0, 59);
    const std::vector<int> heldWay = Indices(*held);
    graph->SearchPath(59, 0);
    graph->SearchPath(5, 54);
    graph->ToggleGameObjectAttachment(points[40], &rock, true);
    graph->SearchPath(0, 59);  // `held` is still walked: a new path
    graph->SearchPath(59, 0);
    graph->SearchPath(5, 54);
    graph->ToggleGameObjectAttachment(points[40], &rock, false);
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  graph->SearchPath(0, 59);
                  graph->SearchPath(59, 0);
                  graph->SearchPath(5, 54);
              }),
              0);
    // The held path kept its waypoints; the refilled ones are the searches' own.
    EXPECT_EQ(Indices(*held), heldWay);
    EXPECT_EQ(Indices(*graph->SearchPath(0, 59)), heldWay);
    EXPECT_EQ(Indices(*graph->SearchPath(59, 0)).front(), 59);
    EXPECT_EQ(Indices(*graph->SearchPath(5, 54)).back(), 54);
    EXPECT_NE(graph->SearchPath(0, 59), held);
}

TEST_F(PathSearchAllocationTest, ASeekerSetsItsTargetsWithoutAllocating) {
    BuildGridWithObject();
    SceneObject& walker = SceneObject::Create("walker");
    SceneObject& target = SceneObject::Create("target");
    target.transform().SetPosition(Vector3(9, 5, 0));
    level::PathSeeker seeker(*graph, walker.transform());
    seeker.SetTarget(target, true);
    seeker.SetTarget(Vector3(9, 0, 0), true);
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  seeker.SetTarget(target, true);
                  seeker.SetTarget(Vector3(9, 0, 0), false);
              }),
              0);
    ASSERT_NE(seeker.GetTarget(), nullptr);
    EXPECT_FLOAT_EQ(seeker.GetTarget()->GetPosition().x, 9.0f);
    EXPECT_EQ(Indices(*seeker.GetPath()).back(), 9);
}

}  // namespace
}  // namespace paths_test

namespace ai_test {
namespace {

class AIStepAllocationTest : public AIFixture {};

// The steps of a run capture the controller, the task and a value or two:
// once a first run has warmed the queue and the step pool, the next
// allocates nothing, and every step still runs in order.
TEST_F(AIStepAllocationTest, ARunOfStepsMadeAgainAllocatesNothing) {
#ifdef LEVEL_AI_STEP_POOL_OFF
    GTEST_SKIP() << "the address sanitizer build keeps no freed steps";
#endif
    auto shared = std::make_shared<int>(3);
    std::vector<int> order;
    order.reserve(64);
    auto run = [&] {
        for (int i = 0; i < 20; ++i) {
            controller->PushTask(std::make_unique<level::AIFunctionTask>(
                [&order, shared, i](level::IAIFacade&) { order.push_back(*shared * 100 + i); }));
        }
        controller->PushTask(std::make_unique<level::AITimeoutTask>(0.05f));
        Step(5);
    };
    run();
    ASSERT_EQ(controller->GetTaskCount(), 0);
    order.clear();
    EXPECT_EQ(test_support::AllocationsDuring(run), 0);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], 300 + i);
    EXPECT_EQ(shared.use_count(), 1);  // the finished steps let go of their captures
}

}  // namespace
}  // namespace ai_test
