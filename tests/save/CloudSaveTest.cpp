// Accepting a cloud save into the device, and the validated text the cloud
// receives.

#include "SaveManagerWorld.h"

#include "save/NeighbourSignals.h"
#include "save/SaveDataText.h"

#include <gtest/gtest.h>

namespace save_test {
namespace {

using platform::log::LogType;

// The second profile is the active one, so a test can tell the active profile from the first in
// the list. The list is itself a JSON text held as a string value.
const std::string kTwoProfiles = StoredText(
    {{"active_storage_id", "second.dat"},
     {"reference_list",
      R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"},{"DisplayName":"Second","FileName":"second.dat"}]})"}});

class CloudSaveTest : public SaveManagerWorld {
protected:
    // All four callbacks append to the same list, so a test can compare the order of the signals
    // and not just their presence.
    CloudSaveTest() {
        // Declared by their owners' installers in the game.
        bus.DeclareSignal<save::LevelSettingsUpdatedSignal>();
        bus.DeclareSignal<save::AnalyticsLevelProgressSignal>();
        bus.DeclareSignal<save::LevelProgressSignal>();
        _tokens.push_back(bus.Subscribe<save::SaveReloadSignal>([this] { fired.push_back("reload"); }));
        _tokens.push_back(bus.Subscribe<save::LevelSettingsUpdatedSignal>(
            [this](const save::LevelSettingsUpdatedSignal& s) { fired.push_back("settings " + std::to_string(s.Level)); }));
        _tokens.push_back(bus.Subscribe<save::AnalyticsLevelProgressSignal>(
            [this](const save::AnalyticsLevelProgressSignal& s) { fired.push_back("analytics " + std::to_string(s.Level)); }));
        _tokens.push_back(bus.Subscribe<save::LevelProgressSignal>(
            [this](const save::LevelProgressSignal& s) { fired.push_back("progress " + std::to_string(s.LevelNumber)); }));
    }

    std::vector<std::string> fired;

private:
    // Declared after the list, so the tokens are destroyed before the list that their callbacks
    // write to.
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

TEST_F(CloudSaveTest, AnAcceptedCloudSaveBecomesTheOneProfileAndKeepsTheDevicesLives) {
    // Only the second, active profile has lives. Finding "device lives" in the result therefore
    // shows that they were taken from the active profile and not from the first one listed.
    Seed({{"save_data", kTwoProfiles},
          {"Profile", StoredText({{"coin_count", "1"}})},
          {"Second", StoredText({{"coin_count", "2"}, {"energy", "device lives"}})}});
    auto& manager = MakeManager();
    const std::string cloud =
        R"({"my_server_id":"cloud-user","current_lvl":"12","energy":"cloud lives","coin_count":"300"})";
    manager.AcceptSaveData(cloud);

    // The cloud's own lives are replaced by the device's, and the keys come out in alphabetical
    // order rather than in the order of the cloud text.
    const std::string validated =
        R"({"coin_count":"300","current_lvl":"12","energy":"device lives","my_server_id":"cloud-user"})";
    EXPECT_EQ(OnDisk("Profile"), validated);
    EXPECT_EQ(OnDisk("save_data"),
              StoredText({{"reference_list", R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"}]})"}}))
        << "no active id until the next save";
    EXPECT_EQ(OnDisk("Second"), StoredText({{"coin_count", "2"}, {"energy", "device lives"}})) << "left unread";

    const auto references = manager.GetAvailableStorageReferences();
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat");
    auto* profile = manager.GetActiveStorage();
    EXPECT_EQ(profile->GetCoinCount(0), 300);
    EXPECT_EQ(profile->Get<std::string>("energy", ""), "device lives");
    EXPECT_EQ(profile->GetLatestRewardVersion(), "1.2.3.4");
    EXPECT_FALSE(profile->GetNeedUpdate());
    EXPECT_TRUE(profile->Has("need_update")) << "written into the profile, saved with the next save";

    // Comparing the whole list fixes the order too: the reload comes first, then the three level
    // signals, each with the level 12 from the cloud text.
    EXPECT_EQ(fired, (std::vector<std::string>{"reload", "settings 12", "analytics 12", "progress 12"}));
    EXPECT_TRUE(Logged("[SaveManager] Accept new save_data: cloud-user"));
    EXPECT_TRUE(Logged("[SaveManager] New level: 12"));
}

TEST_F(CloudSaveTest, WithoutLivesOnTheDeviceTheCloudLivesAreDropped) {
    auto& manager = MakeManager();
    // The device decides about lives even when it has none. Keeping the cloud's value here would
    // give the profile lives that this device never held.
    manager.AcceptSaveData(R"({"current_lvl":"2","energy":"cloud lives"})");
    EXPECT_FALSE(manager.GetActiveStorage()->Has("energy"));
    EXPECT_EQ(OnDisk("Profile"), R"({"current_lvl":"2"})");
}

TEST_F(CloudSaveTest, DottedKeysMoveToTheirRepairedKeyUnlessItIsTaken) {
    // In the first case a_b already exists, so its "under" stays and "dot" is dropped. In the
    // second the key is free, and the moved entry lands behind z. The third shows that every dot
    // in a key is replaced, not just the first.
    struct Case {
        std::string Cloud;
        std::string Stored;
        std::string RepairedKey;
        std::string RepairedValue;
    } cases[] = {
        {R"({"a.b":"dot","a_b":"under"})", R"({"a_b":"under"})", "a_b", "under"},
        {R"({"z":"1","a.b":"dot"})", R"({"z":"1","a_b":"dot"})", "a_b", "dot"},
        {R"({"x.y.z":"deep"})", R"({"x_y_z":"deep"})", "x_y_z", "deep"},
    };
    for (const auto& c : cases) {
        auto& manager = Restart();
        manager.AcceptSaveData(c.Cloud);
        EXPECT_EQ(OnDisk("Profile"), c.Stored) << c.Cloud;
        // The profile in memory is checked as well as the stored text, because the repaired key
        // has to reach both.
        EXPECT_EQ(*manager.GetActiveStorage()->Data.Find(c.RepairedKey), c.RepairedValue) << c.Cloud;
    }
}

TEST_F(CloudSaveTest, ALegacyCloudTextIsAccepted) {
    auto& manager = MakeManager();
    // The text here is a Base64 container instead of JSON. Its 120 coins must arrive, while the
    // token in its old social record must not reach the disk.
    manager.AcceptSaveData(ReadFixture("profile_coins_and_facebook.b64"));
    EXPECT_EQ(manager.GetActiveStorage()->GetCoinCount(0), 120);
    EXPECT_EQ(OnDisk("Profile").find("secret-token"), std::string::npos);
}

// An unreadable cloud text used to become an empty profile that replaced
// the device's progress and was then pushed over the cloud save.
TEST_F(CloudSaveTest, AnUnreadableOrEmptyCloudSaveIsRefusedAndChangesNothing) {
    auto& manager = MakeManager();
    // A level of 40 is saved first, so that losing the progress would show both in memory and on
    // disk.
    manager.GetActiveStorage()->SetCurrentLevel(40);
    manager.Save(true);
    const std::string stored = OnDisk("Profile");
    // Kept to compare the object's identity later: a new profile with equal contents would still
    // count as a change.
    auto* before = manager.GetActiveStorage();

    manager.AcceptSaveData("not a save at all");
    EXPECT_TRUE(Logged("[SaveManager] The cloud save cannot be read; the device's profile is kept", LogType::Error));
    // The refused text is written out unchanged, so refusing it does not lose it.
    EXPECT_EQ(ReadFile(dataPath() / "damaged_saves" / "cloud_save_data.1.txt"), "not a save at all");
    manager.AcceptSaveData("");
    EXPECT_TRUE(Logged("[SaveManager] The cloud save holds no save data", LogType::Error));

    EXPECT_EQ(manager.GetActiveStorage(), before);
    EXPECT_EQ(manager.GetActiveStorage()->GetCurrentLevel(), 40);
    EXPECT_EQ(OnDisk("Profile"), stored);
    // A refusal has to happen before the first signal, otherwise listeners would reload for a save
    // that was never taken.
    EXPECT_TRUE(fired.empty());
}

TEST_F(CloudSaveTest, APasswordInsideACloudTextGoesToTheCredentialStore) {
    auto& manager = MakeManager();
    manager.AcceptSaveData(R"({"current_lvl":"2","user_password":"cloud-pw"})");
    EXPECT_EQ(OnDisk("Profile").find("cloud-pw"), std::string::npos);
    // The password is gone from the stored profile, yet the accessor still returns it, so callers
    // do not notice where it is kept.
    EXPECT_EQ(manager.GetActiveStorage()->GetUserPassword().value_or(""), "cloud-pw");
}

TEST_F(CloudSaveTest, ADevelopmentRunFiresNoLevelProgress) {
    host().Application().isEditor = true;
    auto& manager = MakeManager(true);
    // Drops whatever was fired while the manager was being made, leaving the signals of the accept
    // alone.
    fired.clear();
    manager.AcceptSaveData(R"({"current_lvl":"5"})");
    EXPECT_EQ(fired, (std::vector<std::string>{"reload", "settings 5", "analytics 5"}));
}

TEST(SaveDataTextTest, ValidatedAndCompactTextsOfAProfile) {
    // The line breaks and the spaces around the colons are there to be removed; the escaped quote
    // has to survive.
    const std::string profile = "{\n        \"a.b\" : \"1\",\n        \"c\" : \"x\\\"y\"\n    }";
    EXPECT_EQ(save::CompactSaveText(profile), R"({"a.b":"1","c":"x\"y"})");
    // Compacting leaves the dotted key as it is; validating renames it, and the renamed entry
    // moves behind "c".
    EXPECT_EQ(save::ValidatedSaveText(profile), R"({"c":"x\"y","a_b":"1"})");
    // Well-formed JSON is not enough: the top level has to be an object.
    EXPECT_THROW(save::ValidatedSaveText("[1,2]"), save::DecodeException);
    EXPECT_THROW(save::CompactSaveText("{"), save::DecodeException);
}

}  // namespace
}  // namespace save_test
