// The live events as the assembled game runs them against the local content
// server serving the shipped remote files, their events moved to start
// yesterday (no backend: the player plays without signing in): a new player
// reaching the menu gets the sample events of both files, and a restart keeps
// them with their progress.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedEventFiles.h"
#include "tests/apps/game/ServedRoad.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventManager.h"
#include "meta/events/EventSaveTypes.h"
#include "meta/rewards/IEventManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"
#include "meta/rewards/achievements/IAchievementEventHistory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The two ids stand for different kinds of event: the casts in the test expect an
// EventCollectItemOnLevel under the first and an EventStrikeFive under the second.
constexpr const char* kCollect = "collect_keys_winter";
constexpr const char* kStreak = "strike5_winter";

class EventsInGameTest : public ::testing::Test {
protected:
    void SetUp() override { online::BrainCloudInitializer::Reset(); }
    // A road over the local server, starting from `data` (the previous run's device files) when given.
    std::unique_ptr<game_test::LevelRoad> Road(const fs::path* data = nullptr) {
        auto road = std::make_unique<game_test::LevelRoad>();
        // Has to happen before the caller boots the road, or the boot would start from an empty
        // profile. Existing files are overwritten, since fs::copy would otherwise fail on them.
        if (data != nullptr) fs::copy(*data, road->Data(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string base = server.BaseUrl();
        game_test::ServePacksFrom(*road, base);
        game_test::LengthenBootSignInWait(*road);
        return road;
    }
    // Gives a borrowed pointer, or null when the id is not in the list, so it also serves as the
    // condition to wait on.
    static meta::IEvent* Find(meta::EventManager& events, const std::string& id) {
        for (const auto& event : events.GetAllEvents()) {
            if (event->GetId() == id) return event.get();
        }
        return nullptr;
    }

    // Must stay above server, which takes its options from this member while it is being built.
    game_test::ServedEventFiles served;
    test_support::BackendServerFixture server{served.Options()};
};

TEST_F(EventsInGameTest, ANewPlayerGetsTheSampleEventsAndKeepsThemAndTheirProgressAcrossARestart) {
    fs::path data;
    // Lives outside the inner block, so the copy is still there after the first road has been
    // destroyed.
    test_support::TempDir kept;
    {
        auto road = Road();
        ASSERT_TRUE(road->Boot(60000)) << road->BootError();
        ASSERT_TRUE(road->ToMenu(60000));
        auto& events = road->Project().Resolve<meta::EventManager>();
        // Both lookups must lead to one object, or progress could be split between two managers.
        // The cast comes first because a base part may sit at another address than the whole
        // object.
        EXPECT_EQ(&road->Project().Resolve<meta::IEventManager>(), static_cast<meta::IEventManager*>(&events));
        // The two events come from different files, so waiting for only one could end before the
        // other file is loaded.
        ASSERT_TRUE(game_test::FramesUntil(*road, [&] { return Find(events, kCollect) && Find(events, kStreak); }))
            << "both files of the content server are loaded";
        // The counters are not part of what the code uses through IEvent, and the cast also proves
        // that the file's entry became the right kind of event; a wrong kind gives null.
        auto* collect = dynamic_cast<meta::EventCollectItemOnLevel*>(Find(events, kCollect));
        ASSERT_NE(collect, nullptr);
        EXPECT_EQ(collect->TargetCount, 50);
        EXPECT_EQ(collect->ProbabilityEvents.size(), 3u);
        EXPECT_TRUE(collect->IsCustomReward());
        ASSERT_NE(collect->GetSkin(), nullptr) << "the installer's skin";
        EXPECT_EQ(collect->GetSkin()->NameSkin, "event_keys");
        auto* streak = dynamic_cast<meta::EventStrikeFive*>(Find(events, kStreak));
        ASSERT_NE(streak, nullptr);
        EXPECT_TRUE(streak->IsValid());

        // Four of 50 leaves the event unfinished, and being above zero it can be told apart from a
        // freshly loaded event after the restart.
        events.CollectItems(kCollect, 4);
        // The copy below holds only what has reached the disk, so the game gets a few frames to
        // save the new count first.
        road->Step(5);
        fs::copy(road->Data(), kept.path() / "data", fs::copy_options::recursive);
        data = kept.path() / "data";
    }
    auto road = Road(&data);
    ASSERT_TRUE(road->Boot(60000)) << road->BootError();
    // Unlike in the first run, nothing is waited for and the menu is not entered yet, so the
    // events have to be there as soon as the boot ends.
    auto& events = road->Project().Resolve<meta::EventManager>();
    auto* collect = dynamic_cast<meta::EventCollectItemOnLevel*>(Find(events, kCollect));
    ASSERT_NE(collect, nullptr) << "read back from the profile at the start";
    EXPECT_EQ(collect->CurrentCount, 4);
    EXPECT_NE(Find(events, kStreak), nullptr);
    // The retro achievement check reads the same restored records.
    std::vector<std::string> ids;
    for (const auto& record : road->Project().Resolve<meta::IAchievementEventHistory>().GetRunningEvents()) {
        ids.push_back(record.Id);
        // Compared with the live event instead of a fixed number, so the check holds whatever
        // formula GetProgress uses.
        if (record.Id == kCollect) EXPECT_FLOAT_EQ(record.Progress, collect->GetProgress());
    }
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::string(kCollect)), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::string(kStreak)), ids.end());
    ASSERT_TRUE(road->ToMenu(60000));
    road->Step(30);
    // Looked up again instead of reusing the old pointer, since on the way to the menu a download
    // can change the manager's list.
    collect = dynamic_cast<meta::EventCollectItemOnLevel*>(Find(events, kCollect));
    ASSERT_NE(collect, nullptr);
    // A downloaded event that replaced the saved one would show 0, and progress counted twice
    // would show 8.
    EXPECT_EQ(collect->CurrentCount, 4) << "the download merged into the kept event";
}

}  // namespace
