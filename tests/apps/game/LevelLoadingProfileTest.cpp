// The assembled game times a level's load as the "LevelLoading" profile: on
// reaching BoosterApplying each zone's whole milliseconds reach the log at
// Trace, once, and no analytics report is sent for them.

#include "tests/apps/game/LevelRoad.h"

#include "platform/log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct LevelLoadingProfileLines final : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        if (message.find("[TimeProfiler]") != std::string_view::npos) lines.emplace_back(message);
    }
    void LogException(const std::exception&, std::string_view) override {}
    std::vector<std::string> lines;
};

// "[Trace] [TimeProfiler][zone] 12ms" -> zone.
std::string LevelLoadingProfileZone(const std::string& line) {
    const std::string head = "[Trace] [TimeProfiler][";
    if (line.rfind(head, 0) != 0) return "";
    const std::size_t close = line.find(']', head.size());
    if (close == std::string::npos || line.size() < close + 4 || line.compare(line.size() - 2, 2, "ms") != 0) return "";
    return line.substr(head.size(), close - head.size());
}

TEST(LevelLoadingProfileTest, TheLevelLoadsZonesReachTheLogOnce) {
    auto lines = std::make_shared<LevelLoadingProfileLines>();
    platform::log::ScopedLogHandler scope{lines};
    game_test::LevelRoad road(apps::play::RoadMode::Game);  // the scene manager loads the level
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();  // through BoosterApplying to PreGameplay

    std::vector<std::string> zones;
    for (const std::string& line : lines->lines) zones.push_back(LevelLoadingProfileZone(line));
    // The scene manager times its own phases of the switch.
    EXPECT_EQ(zones, (std::vector<std::string>{"LevelLoadingAllTime", "LoadingLevelWindow", "SwitchScene",
                                               "LoadResourceLocations", "LoadScene", "DownloadDependencies",
                                               "WaitBoosterApplying"}))
        << ::testing::PrintToString(lines->lines);
}

}  // namespace
