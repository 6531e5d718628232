// Path statuses answered without a search (GetPathStatus, IsAnyPathOk,
// IsPathOk) against the status of the searched path, as attachments and
// waypoint positions change.

#include "tests/level/workers/paths/PathFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace paths_test {
namespace {

using level::Path;

class PathStatusTest : public PathFixture {
protected:
    // Every pair's status, and the any-of answer for a few end sets, as the search sees them.
    void ExpectStatusesMatchSearch(std::mt19937& random, const std::string& when) {
        const int count = static_cast<int>(points.size());
        std::vector<std::vector<Path::EPathStatus>> searched(count, std::vector<Path::EPathStatus>(count));
        for (int from = 0; from < count; ++from) {
            for (int to = 0; to < count; ++to) {
                searched[from][to] = graph->SearchPath(from, to)->PathStatus;
                ASSERT_EQ(graph->GetPathStatus(from, to), searched[from][to]) << when << ": " << from << " -> " << to;
                ASSERT_EQ(graph->IsPathOk(from, to), searched[from][to] == Path::EPathStatus::Ok) << when;
            }
        }
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int set = 0; set < 6; ++set) {
            std::vector<int> ends;
            for (int k = 0; k < set; ++k) ends.push_back(pick(random));
            for (int from = 0; from < count; ++from) {
                bool any = false;
                for (int end : ends) any |= searched[from][end] == Path::EPathStatus::Ok;
                ASSERT_EQ(graph->IsAnyPathOk(from, ends), any) << when << ": from " << from << ", " << set << " ends";
            }
        }
    }
};

// 0 - 1 - 2 in a row, an object on 1, and a free detour 0 - 3 - 4 - 2 at a
// height: the read-back leaves 2 for the cheaper of 1 (10101) and 4
// (202 + 100 x height). From 50 up the detour is too long for the labels'
// bound, so the search decides.
TEST_F(PathStatusTest, AFreeDetourCountsOnlyWhileItsLastWaypointIsCheaperThanTheObject) {
    struct Case {
        float height;
        Path::EPathStatus expected;
    };
    for (const Case& c : {Case{30.0f, Path::EPathStatus::Ok}, Case{98.0f, Path::EPathStatus::Ok},
                          Case{99.0f, Path::EPathStatus::Blocked}, Case{120.0f, Path::EPathStatus::Blocked}}) {
        points.clear();
        root = nullptr;
        Add({0, 0});
        Add({1, 0});
        Add({2, 0});
        Add({0, c.height});
        Add({2, c.height});
        Chain({0, 1, 2});
        Chain({0, 3, 4, 2});
        Put(1);
        Build();
        EXPECT_EQ(graph->SearchPath(0, 2)->PathStatus, c.expected) << c.height;
        EXPECT_EQ(graph->GetPathStatus(0, 2), c.expected) << c.height;
        EXPECT_EQ(graph->IsAnyPathOk(0, {2}), c.expected == Path::EPathStatus::Ok) << c.height;
    }
}

TEST_F(PathStatusTest, StatusesFollowAttachmentsAndMovesOnRandomGraphs) {
    std::mt19937 random(11);
    // Small spreads keep every free way within the bound; large ones make
    // free ways too long, so the search has to decide.
    for (float spread : {6.0f, 40.0f, 400.0f}) {
        const int count = 30;
        BuildRandomGraph(random, spread, count);
        std::uniform_int_distribution<int> pick(0, count - 1);
        ExpectStatusesMatchSearch(random, "built");
        ChangeAttachments(random, 8, [&](const std::string& what) { ExpectStatusesMatchSearch(random, what); });
        // A waypoint moving far away lengthens its links.
        points[pick(random)]->transform().SetPosition({spread * 30.0f, 0});
        graph->ToggleGameObjectAttachment(points[0], &SceneObject::Create("marker"), true);  // a new search round
        ExpectStatusesMatchSearch(random, "moved");
    }
}

}  // namespace
}  // namespace paths_test
