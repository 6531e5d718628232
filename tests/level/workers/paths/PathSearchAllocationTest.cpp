// A search allocates only its result; a cached answer allocates nothing.
// (The one file of this test binary that counts allocations.)

#include "PathFixture.h"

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

}  // namespace
}  // namespace paths_test
