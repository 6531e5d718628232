#include "app/boot/BootSaveMigration.h"
#include "app/boot/BootSequence.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/LocalBootBackendClient.h"
#include "save/PrefsSaveManager.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using online::BrainCloudInitializer;

class BootSequenceTest : public ::testing::Test {
public:
    static std::string Profile(int level, const std::string& team = {}) {
        save::PrefsTextSaveStorage profile;
        profile.SetCurrentLevel(level);
        if (!team.empty()) profile.SetMyTeamServerId(team);
        return profile.GetJson();
    }

protected:
    void SetUp() override {
        BrainCloudInitializer::Reset();
        BrainCloudInitializer::Wrapper = backend;
    }
    void TearDown() override { BrainCloudInitializer::Reset(); }

    static std::string Container(const std::string& displayName) {
        save::PrefsTextSaveStorage container;
        container.Set("reference_list", std::vector<save::SaveStorageReference>{{displayName, "Profile.dat"}});
        return container.GetJson();
    }
    void StoreLocal(int level) {
        prefs.SetString("save_data", Container("Profile"));
        prefs.SetString("Profile", Profile(level));
        prefs.Save();
    }
    int StoredLevel() const { return save::PrefsSaveManager::LoadContainerFromString(prefs.GetString("Profile"))->GetCurrentLevel(); }
    bool Logged(const std::string& line) const {
        const auto& lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    using Settings = app::BootSequence::Settings;
    void RunBoot(Settings settings = {}) {
        boot = std::make_unique<app::BootSequence>(prefs, settings);
        boot->Start();
    }
    test_support::TempDir dir;
    platform::storage::PreferenceStore prefs{dir.path() / "prefs.sqlite"};
    std::shared_ptr<online::LocalBootBackendClient> backend = std::make_shared<online::LocalBootBackendClient>("user-7");
    app_test::RecordedLog log;
    std::unique_ptr<app::BootSequence> boot;
};

TEST_F(BootSequenceTest, FreshInstallIsANewUserAndWritesNothing) {
    RunBoot();
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Authenticated, start search save_data for user: user-7"));
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Can't find save_data for user user-7"));
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Local save data is empty, detected new user"));
    EXPECT_TRUE(backend->Entities().empty());
    EXPECT_FALSE(prefs.Has("save_data"));
    EXPECT_EQ(boot->LocalProfile(), nullptr);
}

TEST_F(BootSequenceTest, OlderChannelLayoutIsRewrittenInTheCurrentLayout) {
    prefs.SetString("save_channel", "Beta");
    prefs.SetString("save_data_beta", Container("OldProfile"));
    prefs.SetString("OldProfile", Profile(12));
    prefs.Save();
    backend->SetConnectionAvailable(false);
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
    EXPECT_TRUE(prefs.Has("save_data_beta"));
    EXPECT_FALSE(Logged("Log: [Info] [Initialize] Authenticated, start search save_data for user: user-7"));
}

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
    const std::string id = backend->AddSaveData(c.cloudSave, c.force);
    RunBoot();
    ASSERT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Accepted save_data: " + id));
    EXPECT_EQ(BrainCloudInitializer::AuthDescription.saveEntityId, id);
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

TEST_F(BootSequenceTest, SeveralCloudSavesWarnAndUseTheFirst) {
    StoreLocal(3);
    const std::string first = backend->AddSaveData(Profile(20));
    backend->AddSaveData(Profile(30));
    backend->AddSaveData(Profile(40));
    RunBoot();
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Warning, multiple save_data detected [3]. User: user-7"));
    EXPECT_EQ(BrainCloudInitializer::AuthDescription.saveEntityId, first);
    EXPECT_EQ(BrainCloudInitializer::AuthDescription.userDescription.last_level, 20);
    EXPECT_EQ(StoredLevel(), 20);
}

TEST_F(BootSequenceTest, LocalSaveMigratesToTheCloudWithoutTeam) {
    prefs.SetString("save_data", Container("Profile"));
    prefs.SetString("Profile", Profile(9, "team42"));
    prefs.Save();
    RunBoot();
    ASSERT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] Migrate with Local"));
    ASSERT_EQ(backend->Entities().size(), 1u);
    EXPECT_EQ(BrainCloudInitializer::AuthDescription.saveEntityId, backend->Entities()[0].id);
    auto uploaded = save::PrefsSaveManager::LoadContainerFromString(backend->Entities()[0].save_data);
    EXPECT_EQ(uploaded->GetCurrentLevel(), 9);
    EXPECT_EQ(uploaded->GetMyTeamServerId(), "");
}

TEST_F(BootSequenceTest, BrokenCloudSaveIsTracedAndLocalStays) {
    StoreLocal(5);
    backend->AddSaveData("not json");
    RunBoot();
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Log: [Trace] [Initialize] The profile is not a JSON object"));
    EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(BootSequenceTest, SwitchedOffUpdateIsForcedOn) {
    StoreLocal(1);
    backend->AddSaveData(Profile(2));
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
    backend->SetSilent(true);
    Settings settings;
    settings.NetworkTimeoutSeconds = 1.0f;
    RunBoot(settings);
    for (int frame = 0; frame < 59; ++frame) boot->Tick(1.0f / 60.0f);
    EXPECT_FALSE(boot->IsReady());
    boot->Tick(2.0f / 60.0f);
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Warning: [Warning] [Initialize] Sign-in did not answer in time, the local save stays in use"));
    EXPECT_EQ(boot->LocalProfile()->GetCurrentLevel(), 7);
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
}

// Signs in at once, then never answers the save search.
class HangingSearchClient final : public online::IBootBackendClient {
public:
    platform::promise::Promise<online::AuthenticationDescription> AuthenticateAnonymous() override {
        online::AuthenticationDescription description;
        description.userDescription.id = "user-9";
        return platform::promise::Promise<online::AuthenticationDescription>::Resolved(description);
    }
    platform::promise::Promise<std::vector<online::SaveDataDescription>> SaveDataSearchPromise() override {
        return search;
    }
    platform::promise::Promise<std::string> SaveDataCreatePromise(const std::string&) override {
        return platform::promise::Promise<std::string>::Create();
    }
    platform::promise::Promise<std::vector<online::SaveDataDescription>> search;
};

TEST_F(BootSequenceTest, HangingCloudSearchTimesOutAndALateAnswerIsDropped) {
    StoreLocal(7);
    auto client = std::make_shared<HangingSearchClient>();
    BrainCloudInitializer::Wrapper = client;
    Settings settings;
    settings.NetworkTimeoutSeconds = 0.5f;
    RunBoot(settings);
    EXPECT_FALSE(boot->IsReady());
    boot->Tick(0.5f);
    EXPECT_TRUE(boot->IsReady());
    EXPECT_TRUE(Logged("Warning: [Warning] [Initialize] Cloud save check did not answer in time, the local save stays in use"));
    online::SaveDataDescription late;
    late.id = "late";
    late.save_data = Profile(50);
    client->search.Resolve(std::vector<online::SaveDataDescription>{late});
    EXPECT_EQ(StoredLevel(), 7);
    EXPECT_NE(BrainCloudInitializer::AuthDescription.saveEntityId, "late");
}

struct ValidateCase {
    const char* name;
    std::string input;
    std::string expected;
};

class BootValidateTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(BootValidateTest, RepairsKeys) {
    EXPECT_EQ(app::BootSaveMigration::ValidateProfileJson(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BootValidateTest,
    ::testing::Values(
        ValidateCase{"DottedKeyMoves", R"({"a":"1","level.complete.5":"x"})", R"({"a":"1","level_complete_5":"x"})"},
        ValidateCase{"ExistingRepairedKeyWins", R"({"level.complete.5":"x","level_complete_5":"y"})",
                     R"({"level_complete_5":"y"})"},
        ValidateCase{"AdRecordsDropped", R"({"ad_energy_reward_records":"[]","b":"2"})", R"({"b":"2"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BootValidate, RejectsTextThatIsNoObject) {
    EXPECT_THROW(app::BootSaveMigration::ValidateProfileJson("[1,2]"), std::invalid_argument);
    EXPECT_THROW(app::BootSaveMigration::ValidateProfileJson("{oops"), std::invalid_argument);
}

}  // namespace
