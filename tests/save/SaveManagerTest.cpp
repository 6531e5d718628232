// The save manager over the preference store: what it loads, what it writes
// and the exact stored texts, legacy migrations, the profile list, damaged
// containers and secrets.

#include "SaveManagerWorld.h"

#include "platform/engine/host/Host.h"
#include "save/SerializablePrefs.h"
#include "save/legacy/Base64.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <regex>

namespace save_test {
namespace {

using platform::log::LogType;
using save::PrefsSaveManager;

// The common container a fresh install writes: the active id is a file name, and the list is JSON
// text inside the value. Tests both seed it and compare the disk with it byte for byte, so a
// change of key order or spacing shows here.
const std::string kDefaultCommon = StoredText(
    {{"active_storage_id", "Profile.dat"},
     {"reference_list", R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"}]})"}});

class SaveManagerTest : public SaveManagerWorld {};

TEST_F(SaveManagerTest, AFreshInstallCreatesTheDefaultProfileAndWritesItOnlyWithTheFirstSave) {
    auto& manager = MakeManager();
    EXPECT_TRUE(Logged("[Save] No save_channel found"));
    EXPECT_TRUE(Logged("[SAVE] Create new saves"));
    EXPECT_FALSE(Logged("No containers found", LogType::Warning));
    ASSERT_EQ(manager.GetAvailableStorageReferences().size(), 1u);
    ASSERT_NE(manager.GetActiveStorageReference(), nullptr);
    EXPECT_EQ(manager.GetActiveStorageReference()->DisplayName, "Profile");
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat");
    // Creating the default profile is work in memory. A start that is never followed by a save
    // leaves the store untouched.
    EXPECT_FALSE(Prefs().Has("Profile"));
    EXPECT_FALSE(Prefs().Has("save_data"));

    manager.GetActiveStorage()->SetCoinCount(25);
    manager.Save(true);
    // The stored text has just the one value that was set: defaults are not written out, so a
    // missing key keeps meaning "use the default".
    EXPECT_EQ(OnDisk("Profile"), StoredText({{"coin_count", "25"}}));
    EXPECT_EQ(OnDisk("save_data"), kDefaultCommon);
    const int profileLine = LineOf("[SAVE] Save container to pref: Profile");
    const int commonLine = LineOf("[SAVE] Save container to pref: save_data");
    // The profile line must exist at all before the order is compared, else a missing one could
    // pass as the earlier.
    ASSERT_GE(profileLine, 0);
    EXPECT_GT(commonLine, profileLine) << "the profiles are written before the common container";
}

TEST_F(SaveManagerTest, ARestartLoadsWhatWasSaved) {
    auto& first = MakeManager();
    first.GetActiveStorage()->SetCurrentLevel(17);
    first.Save(true);
    // The second manager knows nothing but the store, so level 17 proves the write as well as the
    // read. The same number appears in the progress line of the log.
    auto& second = Restart();
    EXPECT_TRUE(Logged("[SAVE] Loading save: save_data"));
    EXPECT_TRUE(Logged("[SAVE] Load storage: Profile"));
    EXPECT_TRUE(Logged("[SAVE] Save loaded with progress: 17"));
    EXPECT_EQ(second.GetActiveStorage()->GetCurrentLevel(), 17);
}

TEST_F(SaveManagerTest, AListedProfileWithoutStoredTextGivesTheWarningAndANewEmptyProfile) {
    // The list names "Profile.dat", but no text is stored for it. That is a different path from
    // the fresh install above, where there is no list and no warning.
    Seed({{"save_data", kDefaultCommon}});
    auto& manager = MakeManager();
    EXPECT_TRUE(Logged("[PrefsSaveManager] No containers found!", LogType::Warning));
    ASSERT_EQ(manager.GetAvailableStorageReferences().size(), 1u);
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat");
    EXPECT_TRUE(manager.GetActiveStorage()->Data.Storage.empty());
    EXPECT_FALSE(manager.IsActiveStorageRecovered()) << "a missing text is no damage";
}

TEST_F(SaveManagerTest, TheStoredActiveIdPicksTheActiveProfileAndAnUnknownOneLeavesTheFirst) {
    const std::string list =
        R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"},{"DisplayName":"Second","FileName":"second.dat"}]})";
    struct Case {
        std::string ActiveId;
        // The id is matched against FileName. "second.dat" picks the second entry; an unknown id
        // and an empty one both leave the first, without dropping anything from the list.
        std::string Expected;
    } cases[] = {{"second.dat", "second.dat"}, {"nobody.dat", "Profile.dat"}, {"", "Profile.dat"}};
    for (const auto& c : cases) {
        // Two names are in play: the list and the active id go by FileName, while a profile's text
        // is stored under its DisplayName. So "second.dat" is read from the entry "Second".
        Seed({{"save_data", StoredText({{"active_storage_id", c.ActiveId}, {"reference_list", list}})},
              {"Profile", StoredText({{"coin_count", "1"}})},
              {"Second", StoredText({{"coin_count", "2"}})}});
        auto& manager = Restart();
        EXPECT_EQ(manager.GetActiveStorageReference()->FileName, c.Expected) << c.ActiveId;
        EXPECT_EQ(manager.GetAvailableStorageReferences().size(), 2u);
    }
}

TEST_F(SaveManagerTest, WithoutSaveDataTheCommonContainerOfTheSaveChannelIsMigrated) {
    // The channel is lower-cased before it becomes part of a key: "Facebook" leads to
    // "save_data_facebook". This lookup happens because there is no "save_data".
    Seed({{"save_channel", "Facebook"},
          {"save_data_facebook", ReadFixture("common_container.b64")},
          {"Profile", StoredText({{"coin_count", "1"}})},
          {"Second", StoredText({{"coin_count", "2"}})}});
    auto& manager = MakeManager();
    EXPECT_EQ(manager.GetSaveChannel(), "facebook");
    EXPECT_TRUE(Logged("[SAVE] saveName by channel is save_data_facebook"));
    EXPECT_TRUE(Logged("[SAVE] Loading save: save_data_facebook"));
    const auto references = manager.GetAvailableStorageReferences();
    ASSERT_EQ(references.size(), 2u);
    EXPECT_EQ(references[1].DisplayName, "Second");
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "second.dat");
    // The two profiles differ in their coins, so 2 shows that the active profile got the text of
    // "Second" and not that of the first entry.
    EXPECT_EQ(manager.GetActiveStorage()->GetCoinCount(0), 2);

    // The migrated list is written under "save_data", which later starts read first, so the
    // migration is not repeated. The profile order and the active id must survive the change of
    // format.
    manager.Save(true);
    EXPECT_EQ(OnDisk("save_data"),
              StoredText({{"active_storage_id", "second.dat"},
                          {"reference_list",
                           R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"},)"
                           R"({"DisplayName":"Second","FileName":"second.dat"}]})"}}));
    EXPECT_EQ(OnDisk("save_data_facebook"), ReadFixture("common_container.b64")) << "the old container is only read";
}

TEST_F(SaveManagerTest, ASaveChannelWithoutItsContainerStartsNewSaves) {
    // The channel alone is not enough: without "save_data_googleplay" there is nothing to migrate,
    // the channel line is not logged, and the start goes on like a fresh install.
    Seed({{"save_channel", "googleplay"}});
    auto& manager = MakeManager();
    EXPECT_FALSE(Logged("saveName by channel"));
    EXPECT_TRUE(Logged("[SAVE] Create new saves"));
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat");
}

TEST_F(SaveManagerTest, ALegacyProfileIsMigratedAndWrittenBackAsText) {
    Seed({{"save_data", kDefaultCommon}, {"Profile", ReadFixture("profile_coins_and_facebook.b64")}});
    auto& manager = MakeManager();
    auto* profile = manager.GetActiveStorage();
    EXPECT_EQ(profile->GetCoinCount(0), 120);
    manager.Save(true);
    const std::string stored = OnDisk("Profile");
    // After one save the legacy text has been replaced by the readable form, under the same key
    // and with the same coins.
    EXPECT_NE(stored.find("\"coin_count\" : \"120\""), std::string::npos) << stored;
    // The token from the old profile must not travel into the new text, where it would be
    // readable.
    EXPECT_EQ(stored.find("secret-token"), std::string::npos) << stored;
}

// "user_password" of an old profile, JSON or legacy, is in the credential
// store and gone from the map as soon as the manager exists.
TEST_F(SaveManagerTest, AnOldPasswordMovesToTheCredentialStoreBeforeAnythingCanSaveIt) {
    struct Case {
        std::string Text;
        std::string Password;
    } cases[] = {{StoredText({{"coin_count", "3"}, {"user_password", "pw-in-json"}}), "pw-in-json"},
                 {ReadFixture("profile_mixed_values.b64"), "hunter2"}};
    for (const auto& c : cases) {
        // The vault is shared by the rounds, so the entry is removed first: the password found
        // below must come from this round's profile.
        vault.Delete("Profile.dat/user_password");
        Seed({{"save_data", kDefaultCommon}, {"Profile", c.Text}});
        auto& manager = Restart();
        // Checked before any save: the entry is already out of the map, so no later write can pick
        // it up.
        EXPECT_FALSE(manager.GetActiveStorage()->Has("user_password")) << c.Password;
        EXPECT_EQ(vault.Get("Profile.dat/user_password").value_or(""), c.Password);
        // Callers notice nothing of the move: GetUserPassword still gives the password, although
        // the map no longer has it.
        EXPECT_EQ(manager.GetActiveStorage()->GetUserPassword().value_or(""), c.Password);
        manager.Save(true);
        // Two texts could carry the password outside: the stored profile and the one
        // ValidateSaveData returns. Neither may contain it.
        EXPECT_EQ(OnDisk("Profile").find(c.Password), std::string::npos);
        EXPECT_EQ(manager.ValidateSaveData(*manager.GetActiveStorage()).find(c.Password), std::string::npos);
    }
}

TEST_F(SaveManagerTest, ProfilesAreCreatedRemovedAndActivatedByFileName) {
    auto& manager = MakeManager();
    // `player` and `third` are references into the manager's list and are used after further
    // profiles have come and gone. The manager must therefore not move a listed reference when
    // another is added or removed.
    const auto& player = manager.CreateStorage("player");
    // Without a file name the manager makes one up in GUID form, lower case with hyphens.
    EXPECT_TRUE(std::regex_match(player.FileName,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << player.FileName;
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat") << "a new profile is not made active";
    EXPECT_FALSE(Prefs().Has("player")) << "nor written";
    const auto& third = manager.CreateStorage("third", "third.dat");

    // An unknown file name is ignored both when activating and when removing: the active profile
    // and the count of three stay.
    manager.SetActiveStorage("nobody.dat");
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat");
    manager.RemoveStorage("nobody.dat");
    EXPECT_EQ(manager.GetAvailableStorageReferences().size(), 3u);

    manager.SetActiveStorage("third.dat");
    EXPECT_EQ(manager.GetActiveStorageReference(), &third);
    // Removing the active profile hands the role to the first one left. Here "Profile.dat", then
    // "player", then nothing, when both getters return null.
    manager.RemoveStorage("third.dat");
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat") << "the first remaining one";
    manager.RemoveStorage("Profile.dat");
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, player.FileName);
    // A copy, because `player` refers into the very entry that is about to be removed.
    const std::string playerFile = player.FileName;
    manager.RemoveStorage(playerFile);
    EXPECT_EQ(manager.GetActiveStorage(), nullptr);
    EXPECT_EQ(manager.GetActiveStorageReference(), nullptr);

    // Freed places are taken again, the most recently freed first.
    manager.CreateStorage("a", "a.dat");
    manager.CreateStorage("b", "b.dat");
    manager.CreateStorage("c", "c.dat");
    manager.CreateStorage("d", "d.dat");
    std::vector<std::string> order;
    for (const auto& reference : manager.GetAvailableStorageReferences()) order.push_back(reference.FileName);
    // Freed in the order third (place 2), Profile (0), player (1).
    EXPECT_EQ(order, (std::vector<std::string>{"b.dat", "a.dat", "c.dat", "d.dat"}));
}

TEST_F(SaveManagerTest, ADeveloperMenuResetListsOnlyTheNewProfileAndKeepsTheOldText) {
    auto& manager = MakeManager();
    manager.GetActiveStorage()->SetCurrentLevel(30);
    manager.Save(true);
    const std::string oldProfile = OnDisk("Profile");

    // Removing takes the profile off the list and out of its active role, but does not delete its
    // stored text.
    manager.RemoveStorage(manager.GetActiveStorageReference()->FileName);
    EXPECT_EQ(manager.GetActiveStorage(), nullptr);
    const std::string fileName = manager.CreateStorage("player").FileName;
    // A created profile is not active by itself, and with the old one gone there is no active
    // profile to fall back on, so this call must come before the storage is used.
    manager.SetActiveStorage(fileName);
    manager.GetActiveStorage()->SetCurrentLevel(1);
    manager.Save(true);

    auto& restarted = Restart();
    const auto references = restarted.GetAvailableStorageReferences();
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].DisplayName, "player");
    EXPECT_EQ(restarted.GetActiveStorageReference()->FileName, fileName);
    EXPECT_EQ(restarted.GetActiveStorage()->GetCurrentLevel(), 1);
    // The new profile saves under its own name, "player", so the entry "Profile" still has the
    // text from before the reset.
    EXPECT_EQ(OnDisk("Profile"), oldProfile);
}

TEST_F(SaveManagerTest, ReloadDropsUnsavedChangesAndLeavesOldProfileObjectsReadable) {
    auto& manager = MakeManager();
    manager.GetActiveStorage()->SetCoinCount(10);
    manager.Save(true);
    // A raw pointer held across Reload on purpose, as other code may keep one.
    save::ISaveStorage* old = manager.GetActiveStorage();
    old->SetCoinCount(99);
    manager.Reload();
    EXPECT_NE(manager.GetActiveStorage(), old);
    EXPECT_EQ(manager.GetActiveStorage()->GetCoinCount(0), 10);
    // Reload builds new profile objects and must keep the replaced ones alive, with their unsaved
    // 99 coins. Freeing them would leave this pointer dangling.
    EXPECT_EQ(old->GetCoinCount(0), 99) << "a stale profile stays a valid object";
    std::size_t progressLines = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. The one match comes from the
    // first start.
    for (const auto& line : logs.Lines()) progressLines += line.Message.find("Save loaded with progress") != std::string::npos;
    EXPECT_EQ(progressLines, 1u) << "a reload logs no progress line";
}

TEST_F(SaveManagerTest, TheSaveChannelIsTheStoredTextLowerCased) {
    auto& manager = MakeManager();
    EXPECT_EQ(manager.GetSaveChannel(), "");
    // The channel is stored after the manager was built, and the next call must see it: the value
    // is not fixed at construction.
    Prefs().SetString("save_channel", "GooglePlay");
    EXPECT_EQ(manager.GetSaveChannel(), "googleplay");
}

TEST_F(SaveManagerTest, TextsReadAsJsonThenAsLegacyContainersElseAsEmptyWithAnError) {
    struct Case {
        std::string Text;
        // -1 is the fallback handed to GetCoinCount below, so it stands for "no coins in the
        // container".
        std::int32_t Coins;
        bool Error;
    } cases[] = {
        {"", -1, false},
        {R"({"coin_count":"7"})", 7, false},
        {ReadFixture("profile_coins_and_facebook.b64"), 120, false},
        {"neither JSON { nor Base64", -1, true},
        {ReadFixture("unknown_class.b64"), -1, true},
        // Every start reads the level: one that does not decode makes the text unreadable.
        {R"({"coin_count":"7","current_lvl":"seven"})", -1, true},
    };
    for (const auto& c : cases) {
        // The log goes on growing over the cases, so the count before the call is what ties an
        // error to this text.
        const std::size_t errors = ErrorCount();
        auto storage = PrefsSaveManager::LoadContainerFromString(c.Text);
        // Even an unreadable text gives an object, so callers get an empty container and not null.
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->GetCoinCount(-1), c.Coins) << c.Text;
        EXPECT_EQ(ErrorCount() > errors, c.Error) << c.Text;
        if (c.Error) {
            EXPECT_TRUE(Logged("Exception occured while decoding data!", LogType::Error));
        }
    }
}

// A damaged profile starts empty, as before, but its text is kept aside and
// the fresh profile is marked so that it cannot replace the cloud save.
TEST_F(SaveManagerTest, ADamagedProfileIsKeptAsideLoggedAndMarkedRecoveredAcrossRestarts) {
    // Opens like a JSON object and breaks off, which is why it must be reported as damaged JSON
    // and not as failed Base64.
    const std::string damaged = "{\"coin_count\":\"5\", trunc";
    Seed({{"save_data", kDefaultCommon}, {"Profile", damaged}});
    auto& manager = MakeManager();
    // One plain line: the text was never meant as Base64.
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(Logged("[SAVE] The container \"Profile\" cannot be read", LogType::Error));
    EXPECT_FALSE(Logged("Base64"));
    EXPECT_TRUE(manager.GetActiveStorage()->Data.Storage.empty());
    // The copy is named after the stored entry with a running number, and must equal the damaged
    // text byte for byte.
    const auto kept = dataPath() / "damaged_saves" / "Profile.1.txt";
    EXPECT_EQ(ReadFile(kept), damaged);
    EXPECT_TRUE(manager.IsActiveStorageRecovered());

    // This save puts a well-formed text in place of the damaged one, so the next start finds
    // nothing wrong in it. The mark must therefore be stored too and not be worked out again from
    // the text.
    manager.Save(true);
    EXPECT_TRUE(Restart().IsActiveStorageRecovered()) << "the mark outlives the fresh profile's first save";

    // Clearing is followed by a save before the restart, so that the store, too, says the profile
    // is no longer a recovered one.
    Manager().ClearActiveStorageRecovered();
    Manager().Save(true);
    EXPECT_FALSE(Restart().IsActiveStorageRecovered());

    // A second damage never overwrites the first copy.
    Seed({{"Profile", "still not JSON"}});
    // Only "Profile" is seeded again, so the list still leads to it. The first copy has number 1,
    // so this text goes to number 2.
    Restart();
    EXPECT_EQ(ReadFile(kept), damaged);
    EXPECT_EQ(ReadFile(dataPath() / "damaged_saves" / "Profile.2.txt"), "still not JSON");
}

TEST_F(SaveManagerTest, ADamagedCommonContainerFallsBackToTheDefaultProfileReadFromItsOwnText) {
    // Here the list is damaged and the profile is not. With no list to go by, the manager falls
    // back to the default one, whose single entry happens to name the stored "Profile".
    Seed({{"save_data", "garbage ]["}, {"Profile", StoredText({{"coin_count", "7"}})}});
    auto& manager = MakeManager();
    EXPECT_TRUE(Logged("[SAVE] The container \"save_data\" cannot be read", LogType::Error));
    EXPECT_EQ(ReadFile(dataPath() / "damaged_saves" / "save_data.1.txt"), "garbage ][");
    EXPECT_EQ(manager.GetActiveStorageReference()->FileName, "Profile.dat");
    EXPECT_EQ(manager.GetActiveStorage()->GetCoinCount(0), 7) << "the intact profile is not replaced by an empty one";
    // The mark is about the profile's own text, which was read without trouble, so a damaged list
    // does not set it.
    EXPECT_FALSE(manager.IsActiveStorageRecovered());
    manager.Save(true);
    // The next save replaces the damaged list with a sound one; the old text is already kept aside
    // at this point.
    EXPECT_EQ(OnDisk("save_data"), kDefaultCommon);
}

TEST_F(SaveManagerTest, TheExportHoldsTheLastSavedProfileTextsAndReadsBack) {
    auto& manager = MakeManager();
    manager.GetActiveStorage()->SetCoinCount(4);
    manager.Save(true);
    const std::string saved = OnDisk("Profile");
    // Changed after the save and not written: the export must show 4 coins, as it takes the stored
    // texts and not the live profile.
    manager.GetActiveStorage()->SetCoinCount(5);

    const auto bytes = manager.GetSerializablePrefsAsBytes();
    const std::string text(bytes.begin(), bytes.end());
    // Keys and values are parallel lists: the entry's name and its text share an index. The common
    // container is not part of it. ordered_json keeps "Keys" before "Values", which the comparison
    // of whole texts depends on.
    nlohmann::ordered_json expected = {{"Keys", {"Profile"}}, {"Values", {saved}}};
    EXPECT_EQ(text, expected.dump());

    auto back = save::SerializablePrefs::FromBytes(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Keys, (std::vector<std::string>{"Profile"}));
    EXPECT_EQ(back->Values, (std::vector<std::string>{saved}));
}

// FromBytes has three outcomes: a filled record, an empty record for bytes it can make nothing of,
// and no record at all for a binary object of another class. Callers must tell the last two apart.
TEST_F(SaveManagerTest, AnExportReadsFromFieldJsonOrTheBinaryFormElseGivesAnEmptyRecord) {
    const auto binary = save::Base64Decode(ReadFixture("serializable_prefs.b64"));
    auto fromBinary = save::SerializablePrefs::FromBytes(binary);
    ASSERT_TRUE(fromBinary.has_value());
    EXPECT_EQ(fromBinary->Keys, (std::vector<std::string>{"Profile", "player"}));
    // An entry may have an empty text. It has to keep its place, or the later values would slip to
    // the wrong keys.
    EXPECT_EQ(fromBinary->Values, (std::vector<std::string>{"{}", ""}));

    const std::string garbage = "\x01\x02 not an export";
    auto fromGarbage = save::SerializablePrefs::FromBytes(std::vector<std::uint8_t>(garbage.begin(), garbage.end()));
    ASSERT_TRUE(fromGarbage.has_value());
    EXPECT_TRUE(fromGarbage->Keys.empty());

    const auto profile = save::Base64Decode(ReadFixture("profile_empty_table.b64"));
    EXPECT_FALSE(save::SerializablePrefs::FromBytes(profile).has_value()) << "a binary object of another class";
}

TEST_F(SaveManagerTest, BackedUpEntriesAreLoggedOneByOne) {
    // "backup_prefs" lists the names of other entries, separated by semicolons; each name is
    // looked up in the store and logged with its text.
    Seed({{"backup_prefs", "a;b"}, {"a", "one"}, {"b", "two"}});
    MakeManager().LogBackupPrefs();
    EXPECT_TRUE(Logged("[BACKUP] a = one"));
    EXPECT_TRUE(Logged("[BACKUP] b = two"));
}

// A development run starts from the development save file (its lives and
// all), with the device's backend profile id and no team.
TEST_F(SaveManagerTest, ADevelopmentRunStartsFromTheDevelopmentSaveFile) {
    const auto file = AppDataPath() / PrefsSaveManager::kDevelopmentSaveFile;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a manager reads it.
    std::ofstream(file) << R"({"current_lvl":"44","my_team_id":"team","my_team_role":"2","energy":"{\"CurrentCount\":1}"})";
    Seed({{"save_data", kDefaultCommon}, {"Profile", StoredText({{"current_lvl", "3"}})}});

    // The file counts only if the manager is made with the development flag and the host is an
    // editor. The first manager has just the flag, the second just the editor, and both load level
    // 3 from the store; the third has both and loads 44 from the file.
    MakeManager(true);
    EXPECT_EQ(Manager().GetActiveStorage()->GetCurrentLevel(), 3) << "not the editor: the store as usual";
    EXPECT_FALSE(Logged("Editor mode!"));

    host().Application().isEditor = true;
    auto& manager = Restart();  // the world's flag is off
    EXPECT_EQ(manager.GetActiveStorage()->GetCurrentLevel(), 3);
    MakeManager(true);
    EXPECT_TRUE(Logged("[SAVE] Editor mode! Config found on path: " + file.string()));
    EXPECT_TRUE(Logged("[SAVE] Editor mode! Save loaded with progress: 44"));
    auto* profile = Manager().GetActiveStorage();
    EXPECT_EQ(profile->GetCurrentLevel(), 44);
    // The file has no profile id of its own; this one is the device's.
    EXPECT_EQ(profile->GetMyServerId(), "profile-42");
    // The file names a team, "team", which must be cleared and not taken over.
    EXPECT_EQ(profile->GetMyTeamServerId(), "");
    // Other entries come through as they are: the energy is still the JSON text from the file.
    EXPECT_EQ(profile->Get<std::string>("energy", ""), R"({"CurrentCount":1})");
    EXPECT_EQ(profile->GetLatestRewardVersion(), "1.2.3.4");
}

TEST_F(SaveManagerTest, ADevelopmentRunWithoutTheFileLoadsTheStore) {
    host().Application().isEditor = true;
    // Flag and editor are both given, so just the missing file decides: the path is logged, and
    // the stored profile with level 3 is loaded instead of an empty one.
    Seed({{"save_data", kDefaultCommon}, {"Profile", StoredText({{"current_lvl", "3"}})}});
    auto& manager = MakeManager(true);
    EXPECT_TRUE(Logged("[SAVE] Editor mode! Config not found on path: "));
    EXPECT_EQ(manager.GetActiveStorage()->GetCurrentLevel(), 3);
}

}  // namespace
}  // namespace save_test
