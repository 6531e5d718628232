// The fixed test graph answers the path questions it was drawn for, and the
// level-settings stand-in answers every request with the one record given.

#include "devtools/harness/TestLevelSettingsProvider.h"
#include "devtools/harness/TestPathUtils.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/Path.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace devtools_test {
namespace {

class TestPathUtilsTest : public test_support::HostFixture {
protected:
    // The signal is declared before the graph is built, as the graph is handed this bus.
    TestPathUtilsTest() {
        bus.DeclareSignal<level::PathChangedSignal>();
        points = devtools::TestPathUtils::GetTestWayPoints();
        graph = std::make_unique<level::PathGraph>(points, bus);
    }
    // SearchPath gives a null path when there is no way, which becomes an empty list here. A found
    // path includes both its ends, so 1 to 4 by way of 3 gives three names.
    std::vector<std::string> Route(int from, int to) {
        std::vector<std::string> names;
        if (level::PathPtr path = graph->SearchPath(from, to)) {
            for (const level::WayPoint* wp : path->WayPoints) names.push_back(wp->name());
        }
        return names;
    }

    // The order of these members matters: they are destroyed in reverse, so the graph goes before
    // the bus and the point list it was built with.
    platform::signals::SignalBus bus;
    std::vector<level::WayPoint*> points;
    std::unique_ptr<level::PathGraph> graph;
};

TEST_F(TestPathUtilsTest, TheFixedGraphHasItsEightWayPointsLinksAndBlocks) {
    ASSERT_EQ(points.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(points[i]->name(), std::to_string(i));
    EXPECT_EQ(points[1]->ConnectedWayPoints.size(), 3u);
    // Point 7 exists in the list but has no links at all, which is what makes it unreachable in
    // the route test.
    EXPECT_EQ(points[7]->ConnectedWayPoints.size(), 0u);
    EXPECT_EQ(points[2]->ConnectedGameObjects.size(), 1u);
    EXPECT_EQ(points[4]->ConnectedGameObjects.size(), 1u);
    EXPECT_TRUE(points[3]->ConnectedGameObjects.empty());
}

TEST_F(TestPathUtilsTest, SevenIsUnreachableFiveOnlyThroughFourAndThreeAvoidsTwo) {
    EXPECT_TRUE(Route(0, 7).empty());
    // Only the passage through 4 is checked, so the rest of this route may change; the route from
    // 1 to 4 below is compared whole.
    const auto toFive = Route(0, 5);
    ASSERT_FALSE(toFive.empty());
    EXPECT_NE(std::find(toFive.begin(), toFive.end(), "4"), toFive.end());
    EXPECT_EQ(Route(1, 4), (std::vector<std::string>{"1", "3", "4"}));
}

TEST_F(TestPathUtilsTest, ConnectingTwiceAddsTheLinksTwice) {
    auto& a = devtools::TestPathUtils::CreateWayPoint({5, 5, 0}, "a");
    auto& b = devtools::TestPathUtils::CreateWayPoint({6, 5, 0}, "b");
    EXPECT_EQ(a.transform().position().x, 5);
    // Each call writes a link into both points and does not look for an existing one, so two calls
    // leave two entries on either side. Code that counts links must not assume they are distinct.
    devtools::TestPathUtils::ConnectWayPoints(a, b);
    devtools::TestPathUtils::ConnectWayPoints(a, b);
    EXPECT_EQ(a.ConnectedWayPoints.size(), 2u);
    EXPECT_EQ(b.ConnectedWayPoints.size(), 2u);
}

TEST(TestLevelSettingsProviderTest, AnswersEveryRequestWithTheProvidedRecordAndRefusesBefore) {
    devtools::TestLevelSettingsProvider provider;
    try {
        // The callback is empty on purpose: the refusal has to come before an answer is attempted.
        // FAIL returns from the test, so reaching it cannot be mistaken for the expected
        // exception.
        provider.GetLevelSettings(1, core::GameLevelGroup::A, {});
        FAIL() << "no record provided yet";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Call SetProvidedLevelSettings() first.");
    }
    level::LevelSettings record;
    record.Level = 42;
    provider.SetProvidedLevelSettings(record);
    std::vector<int> answers;
    const auto keep = [&answers](const level::LevelSettings* settings) { answers.push_back(settings->Level); };
    // Level, group and kind of request all differ, and none affects the answer. The callbacks have
    // run by the time each call returns, since the answers are compared straight afterwards.
    provider.GetLevelSettings(3, core::GameLevelGroup::C, keep);
    provider.GetStrikeLevelSettings(7, core::GameLevelGroup::A, keep);
    provider.GetHalloweenLevelSettings(1, core::GameLevelGroup::E, keep);
    EXPECT_EQ(answers, (std::vector<int>{42, 42, 42}));
}

}  // namespace
}  // namespace devtools_test
