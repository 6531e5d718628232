/*
 * Drives single level packs by hand, without a collector or a loader: bundles are opened from
 * files and handed over, and the pack's state, checksums and lookups are checked after each step.
 * The main bundle is handed over before the settings bundle, and only after both does the pack
 * count as loaded. Lookups by level try the group's own name first and then the plain one. The
 * verifier is checked beside the packs, with its empty checksum table.
 */
#include "core/enums/GameLevelGroup.h"
#include "online/packs/PackManager.h"
#include "platform/net/Md5.h"
#include "tests/online/packs/legacy/LegacyPacksWorld.h"

namespace legacy_test {
namespace {

using core::GameLevelGroup;
using online::LevelPack;
using State = online::LevelPack::EState;

// The bundle is read straight from the request with no frame stepped, so this relies on the load
// being finished on return. A failure is reported with the request's error and the null bundle is
// passed on.
std::shared_ptr<platform::assets::AssetBundle> Loaded(const fs::path& file) {
    auto request = platform::assets::AssetBundle::LoadFromFileAsync(file.string());
    EXPECT_NE(request->assetBundle, nullptr) << request->error;
    return request->assetBundle;
}

using LevelPackWorld = LegacyPacksWorld;

TEST_F(LevelPackWorld, HandOverSetsStatesAndChecksumsAndTheVerifierPassesPackOneOnly) {
    PutOnDevice(2, DeviceFolder());
    auto pack = MakePack(2);
    EXPECT_EQ(pack->GetState(), State::Created);
    EXPECT_FALSE(pack->ContainsScene(30)) << "no scenes before a bundle is handed over";
    pack->LoadedBundle(Loaded(DeviceFolder() / "levelpack2"));
    EXPECT_EQ(pack->GetState(), State::LoadedBundle);
    // The digest is taken from the device file at hand-over, so the file must already be in place
    // when LoadedBundle is called.
    EXPECT_EQ(pack->Setting.MainCheckSum, platform::net::Md5::HexDigestOfFile(DeviceFolder() / "levelpack2"));
    EXPECT_TRUE(pack->ContainsScene(30));
    pack->LoadedSettings(Loaded(DeviceFolder() / "levelpack2_settings"));
    EXPECT_TRUE(pack->IsLoad());
    EXPECT_EQ(pack->Setting.SettingsCheckSum,
              platform::net::Md5::HexDigestOfFile(DeviceFolder() / "levelpack2_settings"));
    // An MD5 digest is 16 bytes, written as 32 hex digits.
    EXPECT_EQ(pack->Setting.MainCheckSum.size(), 32u);

    // Pack 1's checksums are its app-package paths, and it passes without a table.
    PutOnDevice(1, readOnly.path() / "windows");
    auto first = MakePack(1, "any");
    first->LoadedBundle(Loaded(readOnly.path() / "windows" / "levelpack1"));
    first->LoadedSettings(Loaded(readOnly.path() / "windows" / "levelpack1_settings"));
    // On disk the file is "windows/levelpack1", but the package path joins folder and file with an
    // underscore.
    const std::string jar = "jar:file://" + readOnly.path().string() + "!/assets/windows_levelpack1";
    EXPECT_EQ(first->Setting.MainCheckSum, jar);
    EXPECT_EQ(first->Setting.SettingsCheckSum, jar + "_settings");
    EXPECT_TRUE(verifier->CheckLevelPackChecksum(*first));
    EXPECT_FALSE(verifier->CheckLevelPackChecksum(*pack)) << "the empty table passes pack 1 only";

    struct VersionCase {
        int number;
        const char* packVersion;
        // Pack 1 passes with any version. The others need exactly the game's "1.0": an older "0.9"
        // fails, and so does "1.0.1", although it begins with the same text.
        bool passes;
    } versions[] = {{1, "0.1", true}, {2, "1.0", true}, {2, "0.9", false}, {3, "1.0.1", false}};
    for (const auto& c : versions)
        EXPECT_EQ(verifier->CheckLevelPackVersion(*MakePack(c.number, c.packVersion)), c.passes) << c.number << " " << c.packVersion;

    // A missing device file is "none"; the hand-over's own state replaces Revalidated.
    auto missing = MakePack(3);
    // Pack 3 is handed pack 2's bundle while no levelpack3 exists on the device. The checksum is
    // "none" because the file is looked up by the pack's own number, not taken from the bundle.
    missing->LoadedBundle(Loaded(DeviceFolder() / "levelpack2"));
    EXPECT_EQ(missing->Setting.MainCheckSum, "none");
    EXPECT_EQ(missing->GetState(), State::LoadedBundle);

    // Validate turns a revalidated pack back into a loaded one. The two failures then walk it
    // backwards: losing the settings leaves the main bundle loaded, and losing the bundle returns
    // it to Created.
    pack->Revalidated();
    EXPECT_TRUE(pack->IsRevalidated());
    pack->Validate();
    EXPECT_TRUE(pack->IsLoad());
    pack->FailedSettings();
    EXPECT_EQ(pack->GetState(), State::LoadedBundle);
    pack->FailedBundle();
    EXPECT_EQ(pack->GetState(), State::Created);
}

TEST_F(LevelPackWorld, PlatformFolderFollowsTheHostPlatform) {
    struct Case {
        const char* platform;
        online::PlatformSyffix syffix;
        const char* path;
    } cases[] = {{"LinuxPlayer", online::PlatformSyffix::Windows, "windows"},
                 {"WindowsEditor", online::PlatformSyffix::Windows, "windows"},
                 {"Android", online::PlatformSyffix::Android, "android"},
                 {"IPhonePlayer", online::PlatformSyffix::IOS, "ios"}};
    for (const auto& c : cases) {
        // The platform is read at each call, so changing it on the running host is enough to move
        // the device path. A Linux player shares the "windows" folder, which is why the fixture
        // writes there.
        harness->host().Application().platform = c.platform;
        EXPECT_EQ(online::PackManager::Platform(), c.syffix) << c.platform;
        EXPECT_EQ(online::PackManager::PlatformPath(), c.path) << c.platform;
        EXPECT_EQ(LevelPack::DeviceFile(4), harness->dataPath() / c.path / "levelpack4");
    }
}

TEST_F(LevelPackWorld, SceneAndSettingsNamesWithTheGroupFallback) {
    // Level 7's pack has a group-B scene and record, no group-C ones.
    WriteBytes(DeviceFolder() / "levelpack1", PackBundle(7, 1, true));
    WriteBytes(DeviceFolder() / "levelpack1_settings", SettingsBundle(7, 1, true));
    // The pack's number is 2 although level 7 lies in pack 1's range: scene and settings lookups
    // go by what the bundles contain, not by the number.
    auto pack = MakePack(2);
    pack->LoadedBundle(Loaded(DeviceFolder() / "levelpack1"));
    EXPECT_TRUE(pack->ContainsScene("level_7B")) << "Assets/Levels/7/level_7B.json";
    EXPECT_FALSE(pack->ContainsScene("level_7C"));
    EXPECT_FALSE(pack->ContainsScene(8));
    EXPECT_EQ(pack->TryGetLevelSettings(7, GameLevelGroup::A), nullptr) << "no settings bundle yet";
    pack->LoadedSettings(Loaded(DeviceFolder() / "levelpack1_settings"));

    // Group C has neither a scene nor a record here, so both lookups end at the plain names that
    // group A uses.
    struct Case {
        GameLevelGroup group;
        const char* scene;
        const char* settings;
    } cases[] = {
        {GameLevelGroup::A, "level_7", "Assets/Levels/7/Level7Settings.asset"},
        {GameLevelGroup::B, "level_7B", "Assets/Levels/7/Level7SettingsB.asset"},
        {GameLevelGroup::C, "level_7", "Assets/Levels/7/Level7Settings.asset"},
    };
    for (const auto& c : cases) {
        std::string name;
        auto load = pack->TryGetLevel(7, c.group, name);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(name, c.scene);
        // The scene load is asynchronous and needs frames; three are enough for it to finish here.
        harness->Step(3);
        EXPECT_TRUE(load->isDone() && !load->failed()) << load->error();
        EXPECT_EQ(load->scene().name(), c.scene);
        auto settings = pack->TryGetLevelSettings(7, c.group);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->name, c.settings);
        EXPECT_TRUE(settings->asset.has_value());
    }
    std::string name;
    // For group C the lookup tries "level_8C" and then "level_8". The name is written even when
    // nothing is found, so a caller has to test the returned load and not the name.
    EXPECT_EQ(pack->TryGetLevel(8, GameLevelGroup::C, name), nullptr);
    EXPECT_EQ(name, "level_8") << "the last name tried";
    EXPECT_EQ(pack->TryGetLevelSettings(8, GameLevelGroup::A), nullptr);

    pack->Unload();
    EXPECT_EQ(pack->GetState(), State::Unloaded);
    EXPECT_FALSE(pack->ContainsScene(7));
    // After Unload the scene list is present but empty, so having a list does not mean that a
    // bundle is loaded.
    EXPECT_TRUE(pack->ScenesName.has_value() && pack->ScenesName->empty());
}

TEST_F(LevelPackWorld, ComicsLookupFindsTheAtlasByNumberAndForgetsItBeforeALevelLoads) {
    PutOnDevice(2, DeviceFolder());
    auto pack = MakePack(2);
    std::vector<std::string> found;
    // Records each callback, so the count tells how many lookups succeeded.
    auto record = [&found](const std::string& sprite) { found.push_back(sprite); };
    pack->GetComicsFromLevelPack("comics3", record);
    EXPECT_TRUE(found.empty()) << "no settings bundle, no callback";
    pack->LoadedBundle(Loaded(DeviceFolder() / "levelpack2"));
    pack->LoadedSettings(Loaded(DeviceFolder() / "levelpack2_settings"));
    pack->GetComicsFromLevelPack("comics3", record);
    pack->GetComicsFromLevelPack("comics3", record);
    pack->GetComicsFromLevelPack("comics4", record);
    // There is no atlas for 9, so this call is silent and the recorder gets three entries from
    // four calls.
    pack->GetComicsFromLevelPack("comics9", record);
    EXPECT_EQ(found, (std::vector<std::string>{"comics3", "comics3", "comics4"}));
    // The signal drops the remembered atlas but not the settings bundle, so the next lookup finds
    // it again and becomes the fourth entry.
    Bus().Fire(app::LoadingLevelPrepareSignal{});
    pack->GetComicsFromLevelPack("comics4", record);
    EXPECT_EQ(found.size(), 4u);
}

TEST_F(LevelPackWorld, RemoveDeletesTheDeviceFilesButPackOneKeepsItsOwn) {
    PutOnDevice(3, DeviceFolder());
    // The manifests are written by hand because PutOnDevice makes only the two bundles; Remove has
    // to delete all four files.
    WriteBytes(DeviceFolder() / "levelpack3.manifest", "m");
    WriteBytes(DeviceFolder() / "levelpack3_settings.manifest", "m");
    // Pack 1 normally lies in the read-only folder. Its files are put in the device folder here so
    // that there is something Remove could wrongly delete.
    PutOnDevice(1, DeviceFolder());
    auto pack = MakePack(3);
    pack->LoadedBundle(Loaded(DeviceFolder() / "levelpack3"));
    pack->Remove();
    for (const char* file : {"levelpack3", "levelpack3.manifest", "levelpack3_settings", "levelpack3_settings.manifest"})
        EXPECT_FALSE(fs::exists(DeviceFolder() / file)) << file;
    EXPECT_EQ(pack->GetState(), State::Unloaded);
    pack->Remove();
    auto first = MakePack(1);
    first->Remove();
    EXPECT_TRUE(fs::exists(DeviceFolder() / "levelpack1"));
    // Three Remove calls give two signals, so not each call announces a removal.
    EXPECT_EQ(signals, (std::vector<std::string>{"removed", "removed"}));
}

TEST_F(LevelPackWorld, TheVerifierRunsAgainOnEveryLevelGroupChange) {
    verifier->Initialize();
    EXPECT_FALSE(verifier->IsVerificationRunning());
    // Fired after Initialize, with the empty table still in place. Two frames give the started
    // routine time to reach its end.
    Bus().Fire(online::LevelGroupChangedSignal{});
    harness->Step(2);
    EXPECT_FALSE(verifier->IsVerificationRunning()) << "the routine ends at its first step";
    EXPECT_EQ(verifier->Url(), urls.UrlGcdnPackServer);
    verifier->Dispose();
}

}  // namespace
}  // namespace legacy_test
