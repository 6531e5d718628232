/*
 * Moves a clock by hand so that each report line shows an exact gap, and checks that a background
 * task calls neither of its callbacks here.
 */
#include "devtools/pipeline/EditorTaskUtility.h"
#include "devtools/pipeline/Reporter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(BuildReporter, EachEntryKeepsTheTimeSinceTheOneBefore) {
    system_clock::time_point now{};
    devtools::Reporter reporter([&now] { return now; });
    now += seconds(75) + milliseconds(250);
    reporter.AddEntry("Bundles built");
    // 26 h 3 s is more than a day, so it prints as 1 day, a dot and 02:00:03, with no fraction.
    now += hours(26) + seconds(3);
    reporter.AddEntry("Uploaded");
    reporter.AddEntry("Done");
    EXPECT_EQ(reporter.GetFullReport(),
              "Create report: [Time: 00:00:00]\n"
              "Bundles built: [Time: 00:01:15.2500000]\n"
              "Uploaded: [Time: 1.02:00:03]\n"
              "Done: [Time: 00:00:00]\n");
    EXPECT_EQ(devtools::Reporter::TimeSpanText(-seconds(5)), "-00:00:05");

    bool ran = false;
    devtools::EditorTaskUtility::StartBackgroundTask([&ran] { ran = true; }, [&ran] { ran = true; });
    EXPECT_FALSE(ran) << "the game build runs no background task";
}

}  // namespace
