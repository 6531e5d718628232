// The challenge time script against the local server's content folder: its
// address by the ChallengeTime option, download success, failure and an
// unchanged file, and every way an evaluation can fail (each clearing the
// download cache) or succeed in its sandbox.

#include "meta/rewards/challenge/ChallengeManager.h"
#include "online/network/CacheJson.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "tests/online/remote/RemoteWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using remote_test::RemoteWorld;
namespace fs = std::filesystem;

// Stands in for the running A/B tests. Until Set is called no test runs, which is the case where
// the manager uses the plain script name.
class ChallengeOption final : public online::IABTestManager {
public:
    std::shared_ptr<const online::IABTest> GetRunningTest(std::string_view) const override { return nullptr; }
    std::shared_ptr<const online::IMultipleTest> GetRunningMultipleTest(std::string_view id) const override {
        // A null answer means "no such test is running", both before Set and for an id other than
        // that of the held test.
        if (!test || !test->CompareId(id)) return nullptr;
        return test;
    }
    std::string GetSupportUrlVersionString() const override { return {}; }
    void Run() override {}
    void Set(int option) {
        // SelectedOption is a zero-based index into these names: 0 is "CL1" and 2 is "CL3". Each
        // call replaces the whole test object.
        test = std::make_shared<online::MultipleTestGeneric>(
            online::ABTests::ChallengeTime, 12, std::vector<std::string>{"CL1", "CL2", "CL3", "CL4", "CL5"}, true);
        test->SelectedOption = option;
    }
    std::shared_ptr<online::MultipleTestGeneric> test;
};

// Adds the manager and its option to the remote world. Nothing is started by the constructor, so a
// test can first write the served files and choose an option.
class ChallengeWorld : public RemoteWorld {
public:
    explicit ChallengeWorld(std::string server) : RemoteWorld(std::move(server)) {}
    ~ChallengeWorld() override {
        // Runs in the derived destructor, while the bus, downloads and config list that the
        // manager refers to still exist in the base class.
        if (manager) manager->Dispose();
        manager.reset();
    }
    // The list, then the manager, initialised as the container does.
    void StartManager() {
        // Built first because the manager's constructor takes a reference to this list.
        configs = std::make_unique<online::AvailableConfigsManager>(urls, network, &saves, *async, bus,
                                                                    core::GameVersion{kVersion}, nullptr, *downloads);
        manager = std::make_unique<meta::ChallengeManager>(core::GameVersion{kVersion}, *downloads, urls, *async, bus,
                                                           *configs, &option);
        // Initialised ahead of the list, so that the manager is ready when the list's arrival
        // starts the script download.
        manager->Initialize();
        configs->Initialize();
    }
    bool ScriptIs(const std::string& text) {
        // Waits for the exact text and then lets the remaining work finish. If the text never
        // comes, the result is false and Drain is skipped.
        return FramesUntil([&] { return manager->ScriptText() == text; }) && Drain();
    }
    // Counts the cache entries saved in the profile, not the files in the download folder; the two
    // are checked separately.
    std::size_t CachedEntries() { return saves.profile.GetETags<online::Cache>().size(); }

    ChallengeOption option;
    std::unique_ptr<meta::ChallengeManager> manager;
};

class ChallengeManagerTest : public remote_test::LocalContentServerSuite<ChallengeWorld> {
protected:
    fs::path Common() const { return content->path() / RemoteWorld::kVersion / "common"; }
    void Serve(const std::string& file, const std::string& text) const { remote_test::WriteFile(Common() / file, text); }
    // With `named` false the list is still valid and not empty, it just names another file.
    void ListScript(bool named) const {
        remote_test::WriteFile(remote_test::RemoteFolder(content->path()) / "available_configs.json",
                               remote_test::ListOf(named ? std::vector<std::string>{"challenge_settings.txt"}
                                                         : std::vector<std::string>{"survey.json"}));
    }
    // Started with `script` served and listed, and downloaded.
    void StartWith(const std::string& script) {
        // Both files must be on the server before the manager starts, since the list's arrival
        // triggers the download by itself.
        Serve("challenge_settings.txt", script);
        ListScript(true);
        world->StartManager();
        // A failing ASSERT leaves only this helper, not the test that called it. A caller that
        // must not go on has to check HasFatalFailure.
        ASSERT_TRUE(world->ScriptIs(script));
    }
};

TEST_F(ChallengeManagerTest, TheAddressFollowsTheChallengeTimeOption) {
    world->StartManager();
    const std::string base = world->urls.UrlGcdnPackServer + "1.0.0.1/common/";
    EXPECT_EQ(world->manager->ConfigurationUrl(), base + "challenge_settings.txt") << "no running test";
    // Set on a manager that is already running: the address is worked out at each call, so index 2
    // adds "_CL3" to the name at once.
    world->option.Set(2);
    EXPECT_EQ(world->manager->ConfigurationUrl(), base + "challenge_settings_CL3.txt");
}

TEST_F(ChallengeManagerTest, TheOptionsScriptIsDownloadedWhenTheListArrivesAndEvaluated) {
    // A decoy under the plain name. It lacks the word "scale", so the text check below shows which
    // of the two files was fetched.
    Serve("challenge_settings.txt", "function getchallengetime(t, n) return 1 end");
    Serve("challenge_settings_CL3.txt",
          "local function scale(n) return n < 6 and 1.5 or 1 end\n"
          "function getchallengetime(t, n) return t * scale(n) end");
    // The arrival alone starts the download, whether or not the list names it.
    ListScript(false);
    // Chosen before the start, because the first download takes its address from the option in
    // force when the list arrives.
    world->option.Set(2);
    world->StartManager();
    ASSERT_TRUE(world->FramesUntil([&] { return !world->manager->ScriptText().empty(); }));
    EXPECT_NE(world->manager->ScriptText().find("scale"), std::string::npos);
    // Levels 5 and 6 lie on either side of the script's `n < 6`: 100 * 1.5 = 150 up to level 5,
    // and 100 * 1 = 100 from level 6.
    for (int level : {1, 5, 6, 40}) {
        const meta::ChallengeTimeResult result = world->manager->GetChallengeTime(100.0f, level);
        EXPECT_TRUE(result.Success) << level;
        EXPECT_FLOAT_EQ(result.Time, level < 6 ? 150.0f : 100.0f) << level;
    }
    EXPECT_EQ(world->CachedEntries(), 2u) << "the list and the script are kept";
}

TEST_F(ChallengeManagerTest, AFailedDownloadIsLoggedAndKeepsTheTextHeld) {
    StartWith("function getchallengetime(t) return t end");
    world->option.Set(0);  // "CL1", which the server does not have
    world->manager->DownloadConfiguration();
    const std::string line = "[ChallengeManager] Challenge config not loaded: " + world->manager->ConfigurationUrl();
    // The lambda after the stream operator runs only if the wait fails, and then prints the
    // collected log lines.
    ASSERT_TRUE(world->FramesUntil([&] { return !world->Lines(line).empty(); })) << [&] {
        std::string all;
        for (const auto& l : world->Lines("")) all += l + "\n";
        return all;
    }();
    // The failed request leaves the earlier script in place, so evaluation goes on working with
    // it.
    EXPECT_EQ(world->manager->ScriptText(), "function getchallengetime(t) return t end");
    EXPECT_TRUE(world->manager->GetChallengeTime(90.0f, 3).Success);
}

TEST_F(ChallengeManagerTest, WithoutAnyScriptEveryEvaluationFailsSilently) {
    ListScript(true);
    world->StartManager();
    // The list names a script the server lacks. Waiting for the failure line makes sure the
    // evaluation below meets a finished download and not one still under way.
    ASSERT_TRUE(world->FramesUntil([&] { return !world->Lines("Challenge config not loaded").empty(); }));
    const meta::ChallengeTimeResult result = world->manager->GetChallengeTime(90.0f, 3);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Time, 0.0f);
    // The "broken" line is for a script that is held but cannot be evaluated; holding none at all
    // is not reported that way.
    EXPECT_TRUE(world->Lines("Challenge config broken").empty());
}

TEST_F(ChallengeManagerTest, AnUnchangedFileIsServedFromTheCacheAndAChangedOneReplacesIt) {
    const std::string first = "function getchallengetime(t) return t + 1 end";
    StartWith(first);
    world->manager->DownloadConfiguration();
    // An unchanged file alters nothing a test could wait for, so a few drained frames give the
    // request time to end.
    for (int frame = 0; frame < 5; ++frame) world->Drain();
    EXPECT_EQ(world->manager->ScriptText(), first);
    const std::string second = "function getchallengetime(t) return t + 2 end";
    Serve("challenge_settings.txt", second);
    world->manager->DownloadConfiguration();
    ASSERT_TRUE(world->ScriptIs(second));
    // 10 + 2 = 12; the first script would have given 11.
    EXPECT_FLOAT_EQ(world->manager->GetChallengeTime(10.0f, 1).Time, 12.0f);
}

TEST_F(ChallengeManagerTest, EveryBrokenEvaluationFailsClearsTheCacheAndKeepsTheText) {
    struct Case {
        const char* name;
        const char* script;
    };
    // The rows go from scripts that do not load or define no function, through runtime errors and
    // results of the wrong type, to numbers that are no usable time: 1e300 fits Lua's double but
    // not a float, whose limit is about 3.4e38. Then come library calls the sandbox must refuse
    // and two runaways. The string doubles on each pass, so about thirty passes reach a gigabyte,
    // long before an instruction count would grow large.
    const Case cases[] = {
        {"syntax", "function getchallengetime(t, n"},
        {"only other functions", "function other(t) return t end"},
        {"not a function", "getchallengetime = 60"},
        {"failing call", "function getchallengetime(t, n) return t + nil end"},
        {"text result", "function getchallengetime(t) return 'sixty' end"},
        {"no result", "function getchallengetime(t) end"},
        {"zero", "function getchallengetime(t) return 0 end"},
        {"negative", "function getchallengetime(t) return -t end"},
        {"not a number", "function getchallengetime(t) return 0/0 end"},
        {"infinite", "function getchallengetime(t) return math.huge end"},
        {"beyond a float", "function getchallengetime(t) return 1e300 end"},
        {"a file", "function getchallengetime(t) local f = io.open('/etc/hostname') return t end"},
        {"a file by dofile", "function getchallengetime(t) return dofile('/etc/hostname') end"},
        {"the system", "function getchallengetime(t) os.execute('true') return t end"},
        {"a module", "local os = require('os') function getchallengetime(t) return t end"},
        {"precompiled code", "function getchallengetime(t) return assert(load('\\27Lua\\84\\0', 'x', 'b'))() end"},
        {"a loop", "function getchallengetime(t) while true do end end"},
        {"a memory hog", "function getchallengetime(t) local s = 'x' while true do s = s .. s end end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each script, so the log lines, cache entries and files counted below
        // belong to this case alone.
        Renew();
        StartWith(c.script);
        // StartWith can only abort itself, so the loop has to stop here when its assertion failed.
        if (HasFatalFailure()) return;
        // Shows that there was something to clear; without it the zero below would prove nothing.
        ASSERT_GT(world->CachedEntries(), 0u);
        // The second call finds the cache already cleared but the text still held, so it must fail
        // and log once more.
        for (int call = 0; call < 2; ++call) {
            const meta::ChallengeTimeResult result = world->manager->GetChallengeTime(100.0f, 4);
            EXPECT_FALSE(result.Success);
            EXPECT_EQ(result.Time, 0.0f);
        }
        EXPECT_EQ(world->CachedEntries(), 0u);
        EXPECT_EQ(world->Lines("[ChallengeManager] Challenge config broken, clear local data. Exception: ").size(), 2u)
            << "once per evaluation";
        EXPECT_EQ(world->manager->ScriptText(), c.script);
        // Lets pending work finish before the folder is inspected.
        ASSERT_TRUE(world->Drain());
        EXPECT_TRUE(fs::is_empty(world->downloads->Folder())) << "every cached file goes";
    }
}

TEST_F(ChallengeManagerTest, EvaluationsShareNoStateAndStopWithinTheirLimits) {
    // A Lua state kept between evaluations would raise `calls` each time and give 60, 120 and 180.
    // With a fresh one it is 1 every time. The assert inside the script also checks that the level
    // arrives as a Lua integer, not as a float.
    StartWith(
        "calls = (calls or 0) + 1\n"
        "function getchallengetime(t, n) assert(math.type(n) == 'integer') return t * calls end");
    for (int call = 0; call < 3; ++call) EXPECT_FLOAT_EQ(world->manager->GetChallengeTime(60.0f, 7).Time, 60.0f);
    // A lower budget ends a long but finite script that the default lets through.
    Renew();
    StartWith("function getchallengetime(t) local x = 0 for i = 1, 200000 do x = x + 1 end return t end");
    EXPECT_TRUE(world->manager->GetChallengeTime(60.0f, 1).Success);
    // Changed on the live manager and in force from the next call. The loop makes 200,000 passes,
    // far beyond 1000 instructions, so the script that has just succeeded is now stopped.
    world->manager->Limits.MaxInstructions = 1000;
    EXPECT_FALSE(world->manager->GetChallengeTime(60.0f, 1).Success);
    EXPECT_EQ(world->Lines("instruction budget").size(), 1u);
}

}  // namespace
