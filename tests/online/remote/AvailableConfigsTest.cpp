// The list of available configurations through frames of the headless host
// against the local server: the name rules, a list that cannot be read, and
// a failed download asked for again after a growing wait.

#include "online/network/CacheJson.h"
#include "platform/engine/host/Time.h"
#include "tests/online/remote/RemoteWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace remote_test;

// Writes the list of configurations into the server's content folder and watches the configs
// object of the world take it in, by its names, its signals and its log lines.
class AvailableConfigsTest : public LocalContentServerTest {
protected:
    static fs::path ListFile() { return RemoteFolder(content->path()) / "available_configs.json"; }
    // The list is written before Start so that the first request finds it. This also returns for
    // an unreadable list, since that counts as loaded. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void Load(const std::string& list) {
        WriteFile(ListFile(), list);
        world->Start();
        ASSERT_TRUE(world->FramesUntil([&] { return world->configs->IsLoaded(); }));
    }
};

TEST_F(AvailableConfigsTest, NamesLoseTheirJsonEndingAndMatchExactly) {
    // With the network down the list cannot arrive during the three frames, which gives the query
    // below a moment before the list.
    world->network.up = false;
    WriteFile(ListFile(), R"({"available_configs": ["patch_store.json", "survey.json", "challenge_settings.txt",
        "Events.json", {"name": "x.json"}, "a.json.json"], "other": ["ignored.json"]})");
    world->Start();
    world->Step(3);
    EXPECT_FALSE(world->configs->IsConfigAvailableOnServer("patch_store.json")) << "nothing before the list";
    world->network.up = true;
    ASSERT_TRUE(world->FramesUntil([&] { return world->configs->IsLoaded(); }));
    EXPECT_THAT(world->configs->AvailableConfigs(),
                ::testing::ElementsAre("patch_store", "survey", "challenge_settings.txt", "Events", "{name:x}", "a"));
    // A query loses more of its ending than a list entry does: challenge_settings.txt is not found
    // although the list holds that very name, while a.txt.json comes down to a. Letter case
    // counts, so events.json misses Events.
    const std::pair<const char*, bool> queries[] = {
        {"patch_store.json", true},        {"patch_store", true},    {"survey.json", true},
        {"survey", true},                  {"challenge_settings", false}, {"challenge_settings.txt", false},
        {"events.json", false},            {"Events", true},         {"ignored", false},
        {"x", false},                      {"a.json", true},         {"a.txt.json", true},
    };
    for (const auto& [name, available] : queries) {
        EXPECT_EQ(world->configs->IsConfigAvailableOnServer(name), available) << name;
    }
    EXPECT_EQ(world->Count("list"), 1u);
    // One line for each of the six stored names, the one made from an object included.
    EXPECT_EQ(world->Lines("[AvailableConfigsManager] Config available on server: ").size(), 6u);
}

TEST_F(AvailableConfigsTest, AnEmptyListLoadsAndAnnouncesItself) {
    Load(R"({"list": []})");
    EXPECT_TRUE(world->configs->AvailableConfigs().empty());
    EXPECT_THAT(world->signals, ::testing::Contains("list"));
}

TEST_F(AvailableConfigsTest, AListThatCannotBeReadClearsTheDownloadCacheAndStillCountsAsLoaded) {
    for (const char* broken : {"not json", "[1, 2]", "{}", R"({"list": "patch_store.json"})"}) {
        SCOPED_TRACE(broken);
        // Set up again for each text, because the checks below expect exactly one exception line
        // per broken list.
        SetUp();
        Load(broken);
        ASSERT_TRUE(world->Drain());
        EXPECT_TRUE(world->configs->AvailableConfigs().empty());
        EXPECT_THAT(world->signals, ::testing::Contains("list"));
        EXPECT_EQ(world->Lines("Event config broken, clear local data. Exception: ").size(), 1u);
        EXPECT_TRUE(world->saves.profile.GetETags<online::Cache>().empty()) << "the list's own entry went too";
    }
}

TEST_F(AvailableConfigsTest, AFailedDownloadIsAskedForAgainAfterAWaitThatDoublesUpToAMinute) {
    struct Stamp {
        std::string message;
        double time;
    };
    // Keeps only the messages for an attempt and for a failure, so the stamps alternate between
    // the two. The index arithmetic below rests on that.
    struct TimedLog final : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
            if (message.find("[AvailableConfigsManager] Load available configs") != std::string_view::npos ||
                message.find("[AvailableConfigsManager] Available configs not loaded") != std::string_view::npos) {
                stamps.push_back({std::string(message), platform::engine::Time::unscaledTimeAsDouble()});
            }
        }
        void LogException(const std::exception&, std::string_view) override {}
        std::vector<Stamp> stamps;
    };
    auto timed = std::make_shared<TimedLog>();
    platform::log::ScopedLogHandler scope(timed);
    // An eighth of a second is exact in binary, so eight frames add up to a whole second without
    // rounding drift.
    constexpr float dt = 0.125f;
    world->Start();
    // No list on the server (404): tried at once, then after 1, 2, 4 ... 60, 60 s.
    const std::vector<double> waits = {1, 2, 4, 8, 16, 32, 60, 60};
    // Eight waits need the first attempt and failure plus one such pair for each wait: 2 * 8 + 2 =
    // 18 stamps.
    ASSERT_TRUE(world->FramesUntil(
        [&] { return timed->stamps.size() >= 2 * waits.size() + 2; }, dt));
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // Stamp 0 is the first attempt, so failure i is at 2i + 1 and the attempt that follows it
        // at 2i + 2.
        const Stamp& failed = timed->stamps[2 * i + 1];
        const Stamp& next = timed->stamps[2 * i + 2];
        ASSERT_NE(failed.message.find("not loaded, URL: "), std::string::npos);
        ASSERT_NE(next.message.find("Load available configs"), std::string::npos);
        EXPECT_GE(next.time - failed.time, waits[i] - 1e-6) << "wait " << i;
        // A retry can only happen on a frame, so it may come up to two frames, 0.25 seconds, late.
        EXPECT_LE(next.time - failed.time, waits[i] + 2 * dt) << "wait " << i;
    }
    EXPECT_FALSE(world->configs->IsLoaded());
    // A list that cannot be downloaded gives no signal, unlike one that arrives and cannot be
    // read.
    EXPECT_TRUE(world->signals.empty());

    // The wait has grown to 60 seconds by now, so the new file is noticed only when the next retry
    // is due.
    WriteFile(ListFile(), ListOf({"survey.json"}));
    ASSERT_TRUE(world->FramesUntil([&] { return world->configs->IsLoaded(); }, dt));
    EXPECT_TRUE(world->configs->IsConfigAvailableOnServer("survey"));
    EXPECT_THAT(world->signals, ::testing::ElementsAre("list", "end")) << "the pass goes on and ends";
}

}  // namespace
