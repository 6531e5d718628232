/*
 * Drives the whole boot against a local HTTP backend and judges it by what it leaves behind:
 * stored preferences, entities on the server and exact log lines. A test first prepares local and
 * cloud saves, then RunBoot starts the sequence and steps frames until it is ready, while the two
 * timeout tests advance the clock by hand. The sign-in state is static in BrainCloudInitializer
 * and outlives a test, so the fixture resets it on both sides. The tests at the end call the
 * profile text repair directly and need neither host nor server.
 */
#include "app/boot/BootSaveMigration.h"
#include "app/boot/BootSequence.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "save/PrefsSaveManager.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using online::BrainCloudInitializer;
using platform::engine::SceneObject;

// The boot against the local backend server: the device signs in as a
// player made for each test, whose cloud saves the test puts on the server.
class BootSequenceTest : public ::testing::Test, public test_support::HostHarness {
public:
    // Public and static because the parameter table below calls it outside any fixture object. An
    // empty team leaves the team id unset instead of storing an empty one.
    static std::string Profile(int level, const std::string& team = {}) {
        save::PrefsTextSaveStorage profile;
        profile.SetCurrentLevel(level);
        if (!team.empty()) profile.SetMyTeamServerId(team);
        return profile.GetJson();
    }

    // One server serves a whole suite, while players are made per test, so saves of one test do
    // not show up in the next. BootReconcileTest inherits both functions and so builds and deletes
    // a server of its own through the same static pointer.
    static void SetUpTestSuite() { server = new test_support::BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

protected:
    // The order matters. Old static sign-in state goes first, then the player signs in so that its
    // identity exists before it is kept in the data folder, where the boot finds it and signs in
    // as the same player. UseServer reaches through the static Wrapper, so it follows the creation
    // of the component.
    void SetUp() override {
        BrainCloudInitializer::Reset();
        player = std::make_unique<test_support::BackendPlayer>(*server);
        player->SignInAnonymous();
        test_support::KeepDeviceIdentity(dataPath(), *player);
        SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
        UseServer(server->BaseUrl());
        runner = &SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
    }
    // The boot goes first, because it was started on the runner, and DestroyScenes takes the
    // runner's scene object away. `runner` is a plain pointer that owns nothing.
    void TearDown() override {
        boot.reset();
        DestroyScenes();
        BrainCloudInitializer::Reset();
    }

    // A test may call this again after SetUp to point the client elsewhere; the last call before
    // RunBoot decides which server the boot talks to.
    static void UseServer(const std::string& url) { BrainCloudInitializer::Wrapper->Initialize({url, 5}); }

    // Builds the index of a local save, not the save itself. The display name is also the
    // preference key that holds the profile text, so Container("OldProfile") needs a preference
    // called "OldProfile" beside it.
    static std::string Container(const std::string& displayName) {
        save::PrefsTextSaveStorage container;
        container.Set("reference_list", std::vector<save::SaveStorageReference>{{displayName, "Profile.dat"}});
        return container.GetJson();
    }
    // A local save takes two entries: the index under "save_data" and the profile under the key
    // the index names. Writing just one of them would not describe a complete save.
    void StoreLocal(int level) {
        prefs.SetString("save_data", Container("Profile"));
        prefs.SetString("Profile", Profile(level));
        prefs.Save();
    }
    // Parses the stored text instead of asking the boot for its profile, so it proves what was
    // written to the preferences. A profile has to be stored under "Profile" before the call.
    int StoredLevel() const { return save::PrefsSaveManager::LoadContainerFromString(prefs.GetString("Profile"))->GetCurrentLevel(); }
    // Compares whole lines, level prefix included; a part of a line does not match.
    bool Logged(const std::string& line) const {
        const auto& lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    using Settings = app::BootSequence::Settings;
    // Starts the boot; with `untilReady`, steps frames (the answers come over
    // real connections) until it is ready or five seconds have passed.
    void RunBoot(Settings settings = {}, bool untilReady = true) {
        // Both `prefs` and `settings` have to be complete by now: what a test stores or switches
        // after this call comes too late for the start.
        boot = std::make_unique<app::BootSequence>(prefs, settings);
        boot->Start(*runner);
        // No frame has been stepped at this point, so the caller controls all the time that the
        // boot sees.
        if (!untilReady) return;
        // Wall-clock limit, independent of the frame time. Running out of it does not fail the
        // test here, which is why callers check IsReady themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!boot->IsReady() && std::chrono::steady_clock::now() < deadline) {
            StepFrame();
            // Gives the server threads real time to answer; without the pause the loop would
            // mostly spin through simulated frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Advances the host and the boot's own clock by the same time. Calling Step alone moves the
    // routines but not the boot's timeout, a difference the hanging search test depends on.
    void StepFrame(float dt = kDefaultDt) {
        Step(1, dt);
        boot->Tick(dt);
    }
    // There is no description until a sign-in has delivered one, so a null pointer reads as an
    // empty id.
    std::string SaveEntityId() const {
        return BrainCloudInitializer::AuthDescription ? BrainCloudInitializer::AuthDescription->saveEntityId : "";
    }
    std::string Id() const { return player->profileId; }

    static inline test_support::BackendServerFixture* server = nullptr;
    std::unique_ptr<test_support::BackendPlayer> player;
    platform::routines::RoutineRunner* runner = nullptr;
    // Declared before `prefs`, whose initializer uses the path. Members die in reverse order, so
    // the store is closed before its folder is removed, and `boot`, declared last, goes before
    // both.
    test_support::TempDir dir;
    platform::storage::PreferenceStore prefs{dir.path() / "prefs.sqlite"};
    app_test::RecordedLog log;
    std::unique_ptr<app::BootSequence> boot;
};

// With neither a local nor a cloud save, the boot must still become ready, yet create nothing on
// either side: no entity, no index, no profile in memory.
TEST_F(BootSequenceTest, FreshInstallIsANewUserAndWritesNothing) {
    RunBoot();
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Authenticated, start search save_data for user: " + Id()));
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Can't find save_data for user " + Id()));
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Local save data is empty, detected new user"));
    EXPECT_TRUE(test_support::SaveEntities(*player).empty());
    EXPECT_FALSE(prefs.Has("save_data"));
    EXPECT_EQ(boot->LocalProfile(), nullptr);
}

// The channel "Beta" leads to the index "save_data_beta", which names "OldProfile". The boot has
// to follow that chain to level 12 and store the result under the current names.
TEST_F(BootSequenceTest, OlderChannelLayoutIsRewrittenInTheCurrentLayout) {
    prefs.SetString("save_channel", "Beta");
    prefs.SetString("save_data_beta", Container("OldProfile"));
    prefs.SetString("OldProfile", Profile(12));
    prefs.Save();
    // Nothing listens on this port, so sign-in fails and the result can come from the local
    // rewrite alone.
    UseServer(test_support::ClosedPortUrl());
    RunBoot();
    ASSERT_TRUE(boot->IsReady());
    ASSERT_NE(boot->LocalProfile(), nullptr);
    EXPECT_EQ(boot->LocalProfile()->GetCurrentLevel(), 12);
    EXPECT_EQ(StoredLevel(), 12);
    auto common = save::PrefsSaveManager::LoadContainerFromString(prefs.GetString("save_data"));
    auto references = common->TryGet<std::vector<save::SaveStorageReference>>("reference_list");
    ASSERT_TRUE(references && references->size() == 1);
    EXPECT_EQ((*references)[0].DisplayName, "Profile");
    EXPECT_EQ((*references)[0].FileName, "Profile.dat");
    // The old index stays in place; the rewrite copies and does not move.
    EXPECT_TRUE(prefs.Has("save_data_beta"));
    EXPECT_FALSE(Logged("Log: [Info] [Initialize] Authenticated, start search save_data for user: " + Id()));
}

// A negative `expectedLevel` means that no profile may be written at all, and an empty
// `expectedLine` skips the log check.
struct ReconcileCase {
    const char* name;
    int localLevel;  // < 0: no local save
    std::string cloudSave;
    bool force;
    int expectedLevel;
    std::string expectedLine;
};

class BootReconcileTest : public BootSequenceTest, public ::testing::WithParamInterface<ReconcileCase> {};

TEST_P(BootReconcileTest, ChoosesTheSaveToKeep) {
    const ReconcileCase& c = GetParam();
    if (c.localLevel >= 0) StoreLocal(c.localLevel);
    // Added before the boot starts, so that the first search finds it. The returned id is what the
    // log and the sign-in description must name.
    const std::string id = test_support::AddSaveEntity(*player, c.cloudSave, c.force);
    RunBoot();
    ASSERT_TRUE(boot->IsReady());
    // Expected for each row, even those whose save replaces nothing: accepting an entity comes
    // before its content is weighed against the local save.
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Accepted save_data: " + id));
    EXPECT_EQ(SaveEntityId(), id);
    if (!c.expectedLine.empty()) {
        EXPECT_TRUE(Logged(c.expectedLine)) << c.expectedLine;
    }
    if (c.expectedLevel >= 0) {
        EXPECT_EQ(StoredLevel(), c.expectedLevel);
        EXPECT_EQ(boot->LocalProfile()->GetCurrentLevel(), c.expectedLevel);
    } else {
        EXPECT_FALSE(prefs.Has("Profile"));
    }
}

// The cloud save wins with a strictly higher level or with the force flag: 15 against 15 keeps the
// local one, 16 replaces it, and a forced 10 replaces 15. Force does not help an empty object,
// which leaves 15 in place. A device without a save counts as level 0, hence "4>0" in the expected
// line.
INSTANTIATE_TEST_SUITE_P(
    Table, BootReconcileTest,
    ::testing::Values(
        ReconcileCase{"SameLevelIsObsolete", 15, BootSequenceTest::Profile(15), false, 15,
                      "Log: [Trace] [Initialize] Downloaded data is obsolete with progress 15"},
        ReconcileCase{"HigherCloudLevelReplaces", 15, BootSequenceTest::Profile(16), false, 16,
                      "Log: [Info] [Initialize] CloudLevel > localLevel [16>15], replace local data"},
        ReconcileCase{"ForceFlagReplacesWithLowerLevel", 15, BootSequenceTest::Profile(10), true, 10,
                      "Log: [Info] [Initialize] ForceUse flag detected, replace local data"},
        ReconcileCase{"EmptyObjectReplacesNothing", 15, "{}", true, 15, ""},
        ReconcileCase{"CloudOnlyFillsANewDevice", -1, BootSequenceTest::Profile(4), false, 4,
                      "Log: [Info] [Initialize] CloudLevel > localLevel [4>0], replace local data"},
        ReconcileCase{"EmptyTextOnNewDeviceWritesNothing", -1, "", false, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The first entity is used, not the highest: level 20 beats the local 3, while 30 and 40 are just
// counted in the warning.
TEST_F(BootSequenceTest, SeveralCloudSavesWarnAndUseTheFirst) {
    StoreLocal(3);
    const std::string first = test_support::AddSaveEntity(*player, Profile(20));
    test_support::AddSaveEntity(*player, Profile(30));
    test_support::AddSaveEntity(*player, Profile(40));
    RunBoot();
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Warning, multiple save_data detected [3]. User: " + Id()));
    EXPECT_EQ(SaveEntityId(), first);
    EXPECT_EQ(BrainCloudInitializer::AuthDescription->userDescription.last_level, 20);
    EXPECT_EQ(StoredLevel(), 20);
}

// With no cloud save to compare, the local profile of level 9 is uploaded. The team id must be
// blank in the upload, so "team42" may not reach the server.
TEST_F(BootSequenceTest, LocalSaveMigratesToTheCloudWithoutTeam) {
    prefs.SetString("save_data", Container("Profile"));
    prefs.SetString("Profile", Profile(9, "team42"));
    prefs.Save();
    RunBoot();
    ASSERT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Migrate with Local"));
    const auto entities = test_support::SaveEntities(*player);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(SaveEntityId(), entities[0]["entityId"]);
    EXPECT_EQ(entities[0]["data"]["forceUse"], false);
    // The server holds the save as a JSON object, so it is dumped back to text for the same parser
    // that reads local profiles.
    auto uploaded = save::PrefsSaveManager::LoadContainerFromString(entities[0]["data"]["saveData"].dump());
    EXPECT_EQ(uploaded->GetCurrentLevel(), 9);
    EXPECT_EQ(uploaded->GetMyTeamServerId(), "");
}

// A cloud save that cannot be parsed must cost neither readiness nor the local level; it leaves
// one trace line.
TEST_F(BootSequenceTest, BrokenCloudSaveIsTracedAndLocalStays) {
    StoreLocal(5);
    test_support::AddSaveEntity(*player, "not json");
    RunBoot();
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Log: [Trace] [Initialize] The profile is not a JSON object"));
    EXPECT_EQ(StoredLevel(), 5);
}

// The stored level 2 shows that the update really ran, beyond the warning and the setting reading
// true again.
TEST_F(BootSequenceTest, SwitchedOffUpdateIsForcedOn) {
    StoreLocal(1);
    test_support::AddSaveEntity(*player, Profile(2));
    Settings settings;
    settings.UpdateLocalSaveOnStartup = false;
    RunBoot(settings);
    EXPECT_TRUE(Logged(
        "Warning: [Warning] [Initialize] Local save update on startup is switched off, but platform is not Editor. Force ON"));
    EXPECT_TRUE(boot->UpdateLocalSaveOnStartup());
    EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(BootSequenceTest, SilentSignInTimesOutAndKeepsTheLocalSave) {
    StoreLocal(7);
    test_support::SilentPort silent;
    UseServer(silent.Url());
    Settings settings;
    settings.NetworkTimeoutSeconds = 1.0f;
    RunBoot(settings, false);
    // 59 frames of 1/60 s make about 0.983 s, just under the limit of 1 s. The next step of 2/60 s
    // brings the sum to about 1.017 s, clearly past it, so rounding in the added floats cannot
    // decide the outcome.
    for (int frame = 0; frame < 59; ++frame) StepFrame(1.0f / 60.0f);
    EXPECT_FALSE(boot->IsReady());
    StepFrame(2.0f / 60.0f);
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Warning: [Warning] [Initialize] Sign-in did not answer in time, the local save stays in use"));
    EXPECT_EQ(boot->LocalProfile()->GetCurrentLevel(), 7);
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
}

// A backend that signs in at once and holds the save search until released.
class HangingSearchBackend {
public:
    HangingSearchBackend() {
        _server.Post("/api/authentication/anonymous", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"status":200,"data":{"profileId":"user-9","playerName":"","pictureUrl":null,
                "timeZoneOffset":0,"locationInfo":{"country":"GB","region":"","city":"","revenue":0.7,"tier":3},
                "statistics":{"level":0,"medalCount":0,"helpCount":0,"lastActive":0},"identities":{},
                "sdkSettings":[],"createdAt":0,"lastLogin":0,"previousLogin":0,"sessionId":"s","reconnectToken":"r"}})",
                                 "application/json");
        });
        // Blocks the server thread that handles the request. The predicate covers spurious
        // wake-ups and also a Release that came before the request, since the flag stays set.
        _server.Post("/api/entity/list", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _release; });
            // Made to win if it were used: the force flag with level 50 would replace any local
            // save.
            response.set_content(R"({"status":200,"data":{"entities":[{"entityId":"late","entityType":"save_data",
                "data":{"forceUse":true,"saveData":{"current_lvl":"50"}}}]}})",
                                 "application/json");
        });
        // Binding happens before the thread starts, so Url can give the real port as soon as the
        // constructor returns and early connections have a socket to reach.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~HangingSearchBackend() {
        // Must come first: a handler still waiting would keep the server from finishing, and the
        // join below would never return.
        Release();
        _server.stop();
        _thread.join();
    }
    void Release() {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so a handler cannot check the flag and then miss the notification
        // before it sleeps.
        _release = true;
        _released.notify_all();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
};

TEST_F(BootSequenceTest, HangingCloudSearchTimesOutAndALateAnswerIsDropped) {
    StoreLocal(7);
    HangingSearchBackend hanging;
    UseServer(hanging.Url());
    Settings settings;
    settings.NetworkTimeoutSeconds = 0.5f;
    RunBoot(settings, false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Uses Step and not StepFrame, so the boot's clock stands still while the real sign-in takes
    // its time and the 0.5 s limit is still unspent.
    while (!BrainCloudInitializer::IsAuthenticated && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(BrainCloudInitializer::IsAuthenticated);
    // Lets the routines move on from the finished sign-in to the cloud search, which then hangs.
    Step(2);
    EXPECT_FALSE(boot->IsReady());
    // A single tick as long as the whole limit ends the wait at once.
    boot->Tick(0.5f);
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Warning: [Warning] [Initialize] Cloud save check did not answer in time, the local save stays in use"));
    hanging.Release();
    // Real pauses between frames give the released answer time to arrive and be handled. If it
    // were still taken, the stored level would become 50 and the entity id "late".
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(StoredLevel(), 7);
    EXPECT_NE(SaveEntityId(), "late");
}

// Results are compared as text, so `expected` has to match in spacing and key order too.
struct ValidateCase {
    const char* name;
    std::string input;
    std::string expected;
};

class BootValidateTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(BootValidateTest, RepairsKeys) {
    EXPECT_EQ(app::BootSaveMigration::ValidateProfileJson(GetParam().input), GetParam().expected);
}

// Dots in a key become underscores, so "level.complete.5" turns into "level_complete_5" with its
// value kept. If the repaired key already exists, its own value "y" stays and the dotted entry is
// discarded.
INSTANTIATE_TEST_SUITE_P(
    Table, BootValidateTest,
    ::testing::Values(
        ValidateCase{"DottedKeyMoves", R"({"a":"1","level.complete.5":"x"})", R"({"a":"1","level_complete_5":"x"})"},
        ValidateCase{"ExistingRepairedKeyWins", R"({"level.complete.5":"x","level_complete_5":"y"})",
                     R"({"level_complete_5":"y"})"},
        ValidateCase{"AdRecordsDropped", R"({"ad_energy_reward_records":"[]","b":"2"})", R"({"b":"2"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Valid JSON that is an array and text that does not parse end in the same exception type, so a
// caller needs one handler for both.
TEST(BootValidate, RejectsTextThatIsNoObject) {
    EXPECT_THROW(app::BootSaveMigration::ValidateProfileJson("[1,2]"), std::invalid_argument);
    EXPECT_THROW(app::BootSaveMigration::ValidateProfileJson("{oops"), std::invalid_argument);
}

}  // namespace
