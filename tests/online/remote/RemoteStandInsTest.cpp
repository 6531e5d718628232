// The in-memory remote settings the game binds until remote configuration is
// built: the win chest's star sizes by line of levels and the version tag.

#include "online/remote/LocalRemoteSettingsManager.h"

#include <gtest/gtest.h>

namespace {

using save::ELevelType;

TEST(RemoteStandInsTest, AStarSizeIsTheRemoteEntryTheLastOneForALaterStarElseTheDefault) {
    online::LocalRemoteSettingsManager remote;
    remote.SetEntry(ELevelType::Current, 4, {.StarCapacities = std::vector<int>{5, 0, 9}});
    remote.SetEntry(ELevelType::Strike5, 4, {.StarCapacities = std::vector<int>{}});
    struct Case {
        ELevelType type;
        int level;
        int star;
        int expected;
    };
    const Case cases[] = {
        {ELevelType::Current, 4, 0, 5},  {ELevelType::Current, 4, 1, 0},  {ELevelType::Current, 4, 7, 9},
        {ELevelType::Random, 4, 2, 9},   {ELevelType::Current, 5, 0, 11}, {ELevelType::Strike5, 4, 0, 11},
        {ELevelType::Previous, 4, 0, 11}, {ELevelType::Current, 4, -1, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(remote.GetWinChestStarCapacity(c.level, c.star, 11, c.type), c.expected)
            << "level " << c.level << " star " << c.star << " type " << static_cast<int>(c.type);
    }
    EXPECT_EQ(remote.GetVersion(), "a");
}

}  // namespace
