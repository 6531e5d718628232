// Measures (MeasurePath: status and length without a path) against the
// paths SearchPath gives, as attachments change, waypoints move and the
// graph keeps a cost field for every start.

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

// The graph re-reads its waypoints only when one of them may have moved; it
// must still see each way a waypoint moves while other things move too: its
// own pose, its parent's, an ancestor's, and its move under a new parent.
TEST_F(PathMeasureTest, MeasuresSeeEveryWayAWaypointMovesWhileOthersMove) {
    SceneObject& level = SceneObject::Create("Level");
    Add({0, 0});
    Add({3, 4});
    Chain({0, 1});
    root->SetParent(&level);
    Build();
    SceneObject& other = SceneObject::Create("outline");
    SceneObject& side = SceneObject::Create("side");
    side.transform().SetPosition({0, 4});
    float x = 0;
    const auto length = [&] {
        other.transform().SetPosition({x += 1, 0});  // something else moves before each question
        return graph->MeasurePath(0, 1).length;
    };
    EXPECT_FLOAT_EQ(length(), 5.0f);
    points[1]->transform().SetPosition({6, 8});
    EXPECT_FLOAT_EQ(length(), 10.0f);
    root->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(length(), 5.0f);
    level.transform().SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(length(), 10.0f);
    // Under a parent placed elsewhere, keeping its local position: (0,4) + 2 * (3,4) in the
    // level's scale is not what it was.
    points[1]->gameObject().SetParent(&side, false);
    points[1]->transform().SetLocalPosition({3, 0});
    EXPECT_FLOAT_EQ(length(), 5.0f);
    side.transform().SetPosition({0, 0});
    EXPECT_FLOAT_EQ(length(), 3.0f);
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

// Every start keeps its field: asking again from each start of a large
// graph searches nothing until an attachment changes, and then only the
// starts asked again are searched, each once.
TEST_F(PathMeasureTest, EveryStartKeepsItsFieldUntilTheGraphChanges) {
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
    const int count = rows * columns;
    const int end = count - 1;
    const std::uint64_t before = graph->CostFieldSearches();
    for (int start = 0; start < count; start += 3) ExpectMeasureMatchesSearch(start, end, "first round");
    const std::uint64_t searched = graph->CostFieldSearches() - before;
    EXPECT_EQ(searched, static_cast<std::uint64_t>((count + 2) / 3));
    for (int start = 0; start < count; start += 3) ExpectMeasureMatchesSearch(start, end / 2, "second round");
    EXPECT_EQ(graph->CostFieldSearches() - before, searched) << "a kept field was searched again";

    graph->ToggleGameObjectAttachment(points[end / 3], &SceneObject::Create("marker"), true);
    for (int start = 0; start < 30; ++start) ExpectMeasureMatchesSearch(start, end / 2, "after a change");
    for (int start = 0; start < 30; ++start) ExpectMeasureMatchesSearch(start, end, "after a change, again");
    EXPECT_EQ(graph->CostFieldSearches() - before, searched + 30);
}

}  // namespace
}  // namespace paths_test
