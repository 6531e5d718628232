/*
 * Drives an online and an offline level-pack loader frame by frame and checks the order of their
 * signals, the pack states and the files left on the device. Tests prepare downloads with Serve
 * and device files with PutOnDevice, queue packs with Load, then run frames until a condition
 * holds. The offline loader passes a pack it cannot find to the online one, so both report into
 * the same signals list. The network flag holds downloads back while a test changes the queue.
 */
#include "core/enums/GameLevelGroup.h"
#include "online/packs/legacy/PackLoaderOfflineService.h"
#include "tests/online/packs/legacy/LegacyPacksWorld.h"

namespace legacy_test {
namespace {

using State = online::LevelPack::EState;
using PackLoaders = LegacyPacksWorld;

TEST_F(PackLoaders, TheOnlineLoaderDownloadsQueuedPacksOneAfterAnother) {
    Serve(2);
    Serve(3);
    auto second = MakePack(2);
    auto third = MakePack(3);
    onlineLoader->Load(*second);
    onlineLoader->Load(*third);
    EXPECT_TRUE(onlineLoader->IsLoading());
    EXPECT_EQ(signals, std::vector<std::string>{"started 2"}) << "the second pack only waits in the queue";
    ASSERT_TRUE(FramesUntil([&] { return !onlineLoader->IsLoading(); }));
    EXPECT_EQ(signals, (std::vector<std::string>{"started 2", "loaded 2 Network", "started 3", "loaded 3 Network"}));
    EXPECT_TRUE(second->IsLoad() && third->IsLoad());
    EXPECT_TRUE(third->ContainsScene(60));
    EXPECT_TRUE(fs::exists(DeviceFolder() / "levelpack3_settings"));
    EXPECT_FALSE(fs::exists(DeviceFolder() / "levelpack3_settings.download"));
    // The settings file is fetched after the pack file, so its address is the one left at the end.
    EXPECT_EQ(onlineLoader->GetLastLoadURL(), urls.UrlGcdnPackServer + "1.0/windows/levelpack3_settings");
    EXPECT_EQ(onlineLoader->GetDownloadProgress(), 1.0f);
    EXPECT_GT(onlineLoader->GetDownloadTotalInMegabytes(), 0.0f);

    // A report of 500000 out of 1000000 gives a progress of 0.5 and, at 1000000 to the megabyte,
    // 0.5 of 1.0.
    onlineLoader->OnProgress({50, 500000, 1000000});
    EXPECT_FLOAT_EQ(onlineLoader->GetDownloadProgress(), 0.5f);
    EXPECT_FLOAT_EQ(onlineLoader->GetDownloadProgressInMegabytes(), 0.5f);
    EXPECT_FLOAT_EQ(onlineLoader->GetDownloadTotalInMegabytes(), 1.0f);
}

TEST_F(PackLoaders, RemoveAtTheHeadStartsTheNextAtOnceAndInTheMiddleKeepsTheOrder) {
    Serve(2);
    Serve(3);
    Serve(4);
    network.up = false;  // nothing finishes while the queue is changed
    auto second = MakePack(2);
    auto third = MakePack(3);
    auto fourth = MakePack(4);
    for (auto* pack : {second.get(), third.get(), fourth.get()}) onlineLoader->Load(*pack);
    // Pack 3 waits between 2 and 4, so taking it out must leave 4 as the successor of 2.
    onlineLoader->Remove(*third);
    EXPECT_FALSE(onlineLoader->IsQueued(*third));
    // Pack 2 is the head and already reported as started; removing it starts pack 4 although the
    // network is still down.
    onlineLoader->Remove(*second);
    harness->Step(2);
    EXPECT_EQ(signals, (std::vector<std::string>{"started 2", "started 4"}));
    // Queued again, pack 3 joins at the end and runs after pack 4.
    onlineLoader->Load(*third);
    network.up = true;
    ASSERT_TRUE(FramesUntil([&] { return !onlineLoader->IsLoading(); }));
    EXPECT_EQ(signals, (std::vector<std::string>{"started 2", "started 4", "loaded 4 Network", "started 3", "loaded 3 Network"}));
    EXPECT_EQ(second->GetState(), State::Created);
    onlineLoader->Remove(*second);  // not queued: nothing
}

TEST_F(PackLoaders, AFailedSettingsDownloadIsRetriedAloneAfterAGrowingWait) {
    // With only the pack file served, the first half of the load succeeds and the second fails.
    Serve(2, /*withSettings=*/false);
    auto pack = MakePack(2);
    onlineLoader->Load(*pack);
    ASSERT_TRUE(FramesUntil([&] { return Logged("Error downloading settings data: "); }));
    EXPECT_EQ(pack->GetState(), State::LoadedBundle) << "the pack bundle stays handed over";
    EXPECT_FALSE(onlineLoader->GetLastLoadError().empty());
    EXPECT_FALSE(fs::exists(DeviceFolder() / "levelpack2_settings")) << "a failed download leaves no file";
    // The write time is the witness for the retry: a second fetch of the pack file would change
    // it.
    const auto bundleWritten = fs::last_write_time(DeviceFolder() / "levelpack2");

    Serve(2);
    ASSERT_TRUE(FramesUntil([&] { return pack->IsLoad(); }, 0.1f));
    // The failure adds one network signal, and the retry does not report the pack as started
    // again.
    EXPECT_EQ(signals, (std::vector<std::string>{"started 2", "network", "loaded 2 Network"}));
    EXPECT_FALSE(Logged("Error downloading bundle data: "));
    EXPECT_EQ(fs::last_write_time(DeviceFolder() / "levelpack2"), bundleWritten) << "the pack file was not fetched again";

    // The wait doubles from 1 second and stops at 60: six failures give 2^5 = 32, seven would give
    // 64 and are held to 60.
    struct Case {
        int failures;
        float seconds;
    } waits[] = {{1, 1}, {2, 2}, {3, 4}, {6, 32}, {7, 60}, {50, 60}};
    for (const auto& c : waits) EXPECT_EQ(online::PackLoaderOnlineService::RetrySeconds(c.failures), c.seconds) << c.failures;
}

TEST_F(PackLoaders, TheOnlineLoaderWaitsForTheNetworkBeforeEachDownload) {
    Serve(2);
    network.up = false;
    auto pack = MakePack(2);
    onlineLoader->Load(*pack);
    harness->Step(120);
    EXPECT_EQ(pack->GetState(), State::Created);
    EXPECT_TRUE(onlineLoader->GetLastLoadURL().empty());
    network.up = true;
    ASSERT_TRUE(FramesUntil([&] { return pack->IsLoad(); }));
}

TEST_F(PackLoaders, TheOfflineLoaderReadsTheDeviceAndRedirectsWhatItCannotLoadOnline) {
    // Each pack takes another route: 1 lies in the read-only folder, 3 in the device folder, and 2
    // exists only on the server.
    PutOnDevice(1, readOnly.path() / "windows");
    PutOnDevice(3, DeviceFolder());
    Serve(2);
    auto& offline = Offline();
    EXPECT_EQ(offline.GetDownloadProgress(), 0.0f);
    auto first = MakePack(1);
    auto second = MakePack(2);
    auto third = MakePack(3, "0.9");
    for (auto* pack : {first.get(), second.get(), third.get()}) offline.Load(*pack);
    ASSERT_TRUE(FramesUntil([&] { return !offline.IsLoading() && !onlineLoader->IsLoading(); }));
    // Pack 2 is handed over at its turn, and the offline queue goes on to pack 3 without waiting
    // for that download.
    EXPECT_EQ(signals, (std::vector<std::string>{"loaded 1 Local", "started 2", "loaded 3 Local", "loaded 2 Network"}));
    EXPECT_TRUE(first->IsLoad());
    EXPECT_TRUE(second->IsLoad());
    EXPECT_TRUE(third->IsRevalidated()) << "made for another version";
    EXPECT_EQ(offline.GetDownloadProgress(), 1.0f);
}

TEST_F(PackLoaders, SourcesOfTheOfflineLoaderByPlatform) {
    const std::string data = harness->dataPath().string();
    const std::string app = readOnly.path().string();
    // With allPacks false, pack 1 comes from the application and packs 2 and 3 from the data
    // folder; with allPacks true, pack 3 comes from the package too.
    struct Case {
        const char* platform;
        bool allPacks;
        int number;
        std::string packFile;
        online::PackLoaderOfflineService::LoadMethod method;
    } cases[] = {
        {"LinuxPlayer", false, 1, app + "/windows/levelpack1", online::PackLoaderOfflineService::LoadMethod::File},
        {"LinuxPlayer", false, 2, data + "/windows/levelpack2", online::PackLoaderOfflineService::LoadMethod::File},
        {"Android", true, 3, "jar:file://" + app + "!/assets/android_levelpack3", online::PackLoaderOfflineService::LoadMethod::File},
        {"Android", false, 3, data + "/android/levelpack3", online::PackLoaderOfflineService::LoadMethod::File},
        {"IPhonePlayer", false, 1, "/ios_levelpack1", online::PackLoaderOfflineService::LoadMethod::AppPackage},
    };
    for (const auto& c : cases) {
        // The platform is set before the source is asked for, because the expected path and method
        // depend on it.
        harness->host().Application().platform = c.platform;
        const auto source = Offline(c.allPacks).SourceOf(c.number);
        EXPECT_EQ(source.PackFile, c.packFile) << c.platform << " " << c.number;
        EXPECT_EQ(source.SettingsFile, c.packFile + "_settings");
        EXPECT_EQ(source.Method, c.method);
    }
    // An Android device with every pack in the package reads the jar form.
    harness->host().Application().platform = "Android";
    // PutOnDevice writes plain levelpack3 names into a folder, while the package wants the flat
    // android_levelpack3, hence the temporary folder and the two renames.
    PutOnDevice(3, readOnly.path() / "assets" / "android_tmp");
    fs::rename(readOnly.path() / "assets" / "android_tmp" / "levelpack3", readOnly.path() / "assets" / "android_levelpack3");
    fs::rename(readOnly.path() / "assets" / "android_tmp" / "levelpack3_settings",
               readOnly.path() / "assets" / "android_levelpack3_settings");
    auto& offline = Offline(true);
    auto pack = MakePack(3);
    offline.Load(*pack);
    ASSERT_TRUE(FramesUntil([&] { return !offline.IsLoading(); }));
    EXPECT_TRUE(pack->IsLoad());
    EXPECT_EQ(signals, std::vector<std::string>{"loaded 3 Local"});
}

}  // namespace
}  // namespace legacy_test
