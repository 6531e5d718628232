// The in-memory A/B tests the game binds until experiments are built: the
// support line of the running tests.

#include "online/remote/IABTestManager.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteStandInsTest, TheSupportLineListsTheRunningTestsAndIsEmptyWithoutAny) {
    online::LocalABTestManager tests;
    EXPECT_EQ(tests.GetSupportUrlVersionString(), "");
    tests.SetRunningTest("shop", true);
    tests.SetRunningTest("hints", false);
    EXPECT_EQ(tests.GetSupportUrlVersionString(), "(hints:off,shop:on)");
    tests.Run();
    EXPECT_NE(tests.GetRunningTest("shop"), nullptr);
}

}  // namespace
