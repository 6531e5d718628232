#pragma once
// A road whose game records its analytics (the test sink after the three
// real ones), booted into the menu as a tier-1 player, whose events every
// sink takes.

#include "apps/game/GameServices.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "tests/apps/game/LevelRoad.h"

#include <gtest/gtest.h>

namespace game_test {

inline void BootRecordingTierOnePlayer(LevelRoad& road) {
    apps::game::GameServices services;
    services.recordAnalytics = true;
    road.UseServices(services);
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    online::LocationDescription location;
    location.tier = 1;
    road.Profile().Set("location_for_analytics", location);
}

}  // namespace game_test
