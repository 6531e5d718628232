// Measures (MeasurePath: status and length without a path) against the
// paths SearchPath gives, as attachments change, waypoints move and the
// graph runs out of room for its cost fields.

#include "tests/level/workers/paths/PathFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace paths_test {
namespace {

using level::Path;

class PathMeasureTest : public PathFixture {
protected:
    void ExpectMeasureMatchesSearch(int from, int to, const std::string& when) {
        const level::IPathGraph::PathMeasure measure = graph->MeasurePath(from, to);
        const level::PathPtr path = graph->SearchPath(from, to);
        ASSERT_EQ(measure.status, path->PathStatus) << when << ": " << from << " -> " << to;
        // The same sum in the same order: equal to the last bit.
        ASSERT_EQ(measure.length, path->Length()) << when << ": " << from << " -> " << to;
    }
    void ExpectAllMeasuresMatchSearch(const std::string& when) {
        const int count = static_cast<int>(points.size());
        for (int from = 0; from < count; ++from) {
            for (int to = 0; to < count; ++to) ExpectMeasureMatchesSearch(from, to, when);
        }
    }
};

// 0 (0,0) - 1 (3,4) - 2 (3,8, high up), 3 alone: planar lengths, the end's
// own object never blocks, an object between the ends does.
TEST_F(PathMeasureTest, StatusAndPlanarLengthOfSmallWays) {
    Add({0, 0});
    Add({3, 4});
    Add({3, 8, 5});
    Add({9, 9});
    Chain({0, 1, 2});
    Put(1);
    Build();
    constexpr float kNone = std::numeric_limits<float>::max();
    struct Case {
        int from;
        int to;
        Path::EPathStatus status;
        float length;
    };
    for (const Case& c : {Case{0, 0, Path::EPathStatus::Ok, 0.0f}, Case{0, 1, Path::EPathStatus::Ok, 5.0f},
                          Case{0, 2, Path::EPathStatus::Blocked, 9.0f}, Case{2, 0, Path::EPathStatus::Blocked, 9.0f},
                          Case{0, 3, Path::EPathStatus::NotFound, kNone}}) {
        const level::IPathGraph::PathMeasure measure = graph->MeasurePath(c.from, c.to);
        EXPECT_EQ(measure.status, c.status) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(measure.length, c.length) << c.from << " -> " << c.to;
        ExpectMeasureMatchesSearch(c.from, c.to, "small");
    }
}

TEST_F(PathMeasureTest, MeasuresFollowAttachmentsAndMovesOnRandomGraphs) {
    std::mt19937 random(5);
    for (float spread : {6.0f, 40.0f, 400.0f}) {
        const int count = 30;
        BuildRandomGraph(random, spread, count);
        std::uniform_int_distribution<int> pick(0, count - 1);
        ExpectAllMeasuresMatchSearch("built");
        ChangeAttachments(random, 6, [&](const std::string& what) { ExpectAllMeasuresMatchSearch(what); });
        // Moved without an attachment change, the search still answers from
        // its kept paths, and the measures with it; after a change both see
        // the new lengths.
        points[pick(random)]->transform().SetPosition({spread * 30.0f, 0});
        ExpectAllMeasuresMatchSearch("moved");
        graph->ToggleGameObjectAttachment(points[0], &SceneObject::Create("marker"), true);
        ExpectAllMeasuresMatchSearch("moved, then changed");
    }
}

// More starts than the graph keeps fields for: the least recently used
// start makes room and is worked out again when asked.
TEST_F(PathMeasureTest, StartsBeyondTheKeptFieldsAreWorkedOutAgain) {
    const int columns = 60;
    const int rows = 40;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) Add({static_cast<float>(c), static_cast<float>(r) + 0.1f * (c % 3)});
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c + 1 < columns) Link(r * columns + c, r * columns + c + 1);
            if (r + 1 < rows) Link(r * columns + c, (r + 1) * columns + c);
        }
    }
    for (int i = 7; i < rows * columns; i += 97) Put(i);
    Build();
    const int capacity = graph->CostFieldCapacity();
    ASSERT_LT(capacity, rows * columns);
    const int end = rows * columns - 1;
    for (int start = 0; start < capacity + 20; ++start) ExpectMeasureMatchesSearch(start, end, "first round");
    for (int start = 0; start < 30; ++start) ExpectMeasureMatchesSearch(start, end / 2, "second round");
}

}  // namespace
}  // namespace paths_test
