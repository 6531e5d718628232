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

// The objects of a level ask about the same workers, or about their home,
// one after another before any has a field of its own (free parts too large
// for the labels' bound): every answer is still the searched path's.
TEST_F(PathStatusTest, StartsAskingInTurnAboutTheSameEndsGetTheSearchedStatuses) {
    std::mt19937 random(23);
    for (float spread : {40.0f, 150.0f, 400.0f}) {
        const int count = 40;
        BuildRandomGraph(random, spread, count);
        for (int k = 0; k < 6; ++k) Put(std::uniform_int_distribution<int>(0, count - 1)(random));
        Build();
        std::uniform_int_distribution<int> pick(0, count - 1);
        // The same workers asked about after each change: their reach is brought up to date, not made again.
        const std::vector<int> kept = {pick(random), pick(random), pick(random)};
        const auto check = [&](const std::string& when) {
            level::PathGraph reference(points, bus);  // its own caches: every answer searched
            const auto searched = [&](int from, int to) { return reference.SearchPath(from, to)->PathStatus; };
            for (int set = 0; set <= 4; ++set) {
                std::vector<int> ends = set == 0 ? kept : std::vector<int>{};
                for (int k = 0; k < set; ++k) ends.push_back(pick(random));
                for (int from = 0; from < count; ++from) {
                    bool any = false;
                    for (int end : ends) any |= searched(from, end) == Path::EPathStatus::Ok;
                    ASSERT_EQ(graph->IsAnyPathOk(from, ends), any) << when << ": from " << from << ", " << set;
                }
            }
            for (int to : {pick(random), pick(random)}) {
                for (int from = 0; from < count; ++from) {
                    ASSERT_EQ(graph->GetPathStatus(from, to), searched(from, to)) << when << ": " << from << " -> " << to;
                }
            }
        };
        check("built, spread " + std::to_string(spread));
        ChangeAttachments(random, 12, [&](const std::string& what) { check(what + ", spread " + std::to_string(spread)); });
    }
}

// A road of unit links too long for the labels' bound, an object beside each
// road waypoint, a worker at one end and a rock at the other: the objects
// within one object's cost of the worker share one search; only those beyond
// it search their own. Without the rock nothing on the road could block a
// way, and none searches.
TEST_F(PathStatusTest, ObjectsNearTheWorkersShareOneSearch) {
    const int road = 200;
    for (int i = 0; i < road; ++i) Add({static_cast<float>(i), 0});
    for (int i = 0; i + 1 < road; ++i) Link(i, i + 1);
    for (int i = 0; i < road; ++i) {
        Add({static_cast<float>(i), 1});
        Link(i, road + i);
        Put(road + i);
    }
    Build();
    const std::vector<int> worker = {0};
    std::uint64_t before = graph->CostFieldSearches();
    for (int i = 0; i < road; ++i) {
        ASSERT_TRUE(graph->IsAnyPathOk(road + i, worker)) << i;
        ASSERT_EQ(graph->GetPathStatus(road + i, 0), Path::EPathStatus::Ok) << i;
        ASSERT_EQ(graph->SearchPath(road + i, 0)->PathStatus, Path::EPathStatus::Ok) << i;
    }
    EXPECT_EQ(graph->CostFieldSearches() - before, 0u);

    graph->ToggleGameObjectAttachment(points[road - 1], &SceneObject::Create("rock"), true);
    before = graph->CostFieldSearches();
    int near = 0;
    for (int i = 0; i + 1 < road; ++i) {
        // Each step costs 101: the object at i is 101 x (i + 1) from the worker's road.
        const bool within = 101 * (i + 1) <= 10000;
        near += within ? 1 : 0;
        EXPECT_TRUE(graph->IsAnyPathOk(road + i, worker)) << i;
        EXPECT_EQ(graph->GetPathStatus(road + i, 0), Path::EPathStatus::Ok) << i;
    }
    EXPECT_EQ(near, 99);
    EXPECT_EQ(graph->CostFieldSearches() - before, static_cast<std::uint64_t>(road - 1 - near));
}

// Sparse graphs (a road with side branches, as levels are) under batches of
// attachment changes between questions: leaves taken and freed, inner
// waypoints that split a free stretch or join two, several changes before the
// next question. The labels kept up to date answer as a graph labelled anew.
TEST_F(PathStatusTest, LabelsKeptAcrossBatchesOfChangesAnswerAsFreshOnes) {
    std::mt19937 random(5);
    for (int round = 0; round < 3; ++round) {
        points.clear();
        root = nullptr;
        const int road = 12;
        for (int i = 0; i < road; ++i) Add({static_cast<float>(i), 0});
        for (int i = 0; i + 1 < road; ++i) Link(i, i + 1);
        for (int i = 0; i < road; ++i) {
            Add({static_cast<float>(i), 1});
            Link(i, road + i);
        }
        if (round > 0) Link(2, 9);  // a loop: taking a waypoint on it splits nothing
        Build();
        const int count = static_cast<int>(points.size());
        std::uniform_int_distribution<int> pick(0, count - 1);
        std::uniform_int_distribution<int> batch(1, 4);
        std::vector<std::pair<level::WayPoint*, SceneObject*>> placed;
        for (int step = 0; step < 40; ++step) {
            for (int n = batch(random); n > 0; --n) {
                if (!placed.empty() && random() % 3 == 0) {
                    const auto [point, object] = placed[random() % placed.size()];
                    graph->ToggleGameObjectAttachment(point, object, false);
                    std::erase(placed, std::make_pair(point, object));
                } else {
                    level::WayPoint* point = points[pick(random)];
                    placed.emplace_back(point, &SceneObject::Create("rock"));
                    graph->ToggleGameObjectAttachment(point, placed.back().second, true);
                }
            }
            level::PathGraph reference(points, bus);
            for (int from = 0; from < count; ++from) {
                for (int to = 0; to < count; ++to) {
                    ASSERT_EQ(graph->GetPathStatus(from, to), reference.GetPathStatus(from, to))
                        << "round " << round << ", step " << step << ": " << from << " -> " << to;
                }
                ASSERT_EQ(graph->IsAnyPathOk(from, {0, road - 1}), reference.IsAnyPathOk(from, {0, road - 1}))
                    << "round " << round << ", step " << step << ": from " << from;
            }
        }
    }
}

// A level composes its objects one at a time, each asking about the worker
// as it comes, while a rock comes onto the road and goes: the answers are the
// searched paths' at every step, and only the objects beyond one object's
// cost of the worker search a field of their own.
TEST_F(PathStatusTest, ObjectsComposedOneByOneAskAboutTheWorkerAsTheyCome) {
    const int road = 150;
    for (int i = 0; i < road; ++i) Add({static_cast<float>(i), 0});
    for (int i = 0; i + 1 < road; ++i) Link(i, i + 1);
    for (int i = 0; i < road; ++i) {
        Add({static_cast<float>(i), 1});
        Link(i, road + i);
    }
    // A long way round 40, dearer than going through an object there.
    Add({38, 60});
    Add({42, 60});
    Chain({38, 2 * road, 2 * road + 1, 42});
    Build();
    const std::vector<int> worker = {0};
    SceneObject* rock = &SceneObject::Create("rock");
    const auto expected = [&](int from) {
        level::PathGraph reference(points, bus);
        return reference.SearchPath(from, 0)->PathStatus == Path::EPathStatus::Ok;
    };
    std::uint64_t before = graph->CostFieldSearches();
    for (int i = 0; i < road; ++i) {
        graph->ToggleGameObjectAttachment(points[road + i], &SceneObject::Create("object"), true);
        // On the road at 40 (every cheapest way beyond it ran through it) from the 61st object to the 100th.
        if (i == 60) graph->ToggleGameObjectAttachment(points[40], rock, true);
        if (i == 100) graph->ToggleGameObjectAttachment(points[40], rock, false);
        ASSERT_EQ(graph->IsAnyPathOk(road + i, worker), expected(road + i)) << i;
    }
    // Within 99 steps before the rock came; while it stood the way round was
    // beyond the bound for those past it (40 searched); after it went nothing
    // on the road could block a way.
    EXPECT_EQ(graph->CostFieldSearches() - before, 40u);
    before = graph->CostFieldSearches();
    for (int i = 0; i < 99; ++i) ASSERT_EQ(graph->IsAnyPathOk(road + i, worker), expected(road + i)) << i;
    EXPECT_EQ(graph->CostFieldSearches() - before, 0u);
}

}  // namespace
}  // namespace paths_test
