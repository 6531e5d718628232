// Level packs and their collector through frames of the headless host
// against the local server: a pack's states and signals by case, the retry
// on the network's return, levels to packs, the pack list across restarts
// with bad numbers dropped, the tester's reset of the main-line packs, and
// the cleaning of outdated cached versions.
#include "platform/assets/BundleArchive.h"
#include "platform/assets/Sha256.h"
#include "online/packs/PackManager.h"
#include "save/ISaveStorage.h"
#include "tests/online/packs/PacksWorld.h"

#include <gmock/gmock.h>

namespace {

using namespace packs_test;
using online::ECheckingPackState;
using online::EPackSource;
using online::EPackState;
using online::EPackType;
using ::testing::ElementsAre;

class LevelPackTest : public PacksWorld {};

TEST_F(LevelPackTest, StatesAndSignalsByCase) {
    // before runs ahead of Start, except in the rejected case, and during runs right after Load;
    // an empty function is skipped. signals is the whole expected sequence, so an extra signal
    // fails a case just as a missing one does.
    struct Case {
        const char* name;
        std::function<void(LevelPackTest&)> before;
        std::function<void(LevelPackTest&, online::AddressablesLevelPack&)> during;
        EPackState state;
        std::vector<std::string> signals;
    };
    const std::vector<Case> cases{
        {"success", {}, {}, EPackState::Load, {"started 2", "loaded 2 + Network"}},
        {"network error", [](LevelPackTest& t) { fs::remove(t.BundleFile("levelpack2_assets_all")); }, {},
         EPackState::NeedReloading, {"started 2", "network", "loaded 2 0 Network"}},
        {"space error",
         [](LevelPackTest& t) {
             // A regular file stands where the cache folder is expected, so nothing can be stored
             // below it and the download ends with the space signal.
             t.cacheFolder = t.harness->dataPath() / "full";
             WriteFile(t.cacheFolder, "a file where the cache folder should be");
         },
         {}, EPackState::NeedReloading, {"started 2", "space", "loaded 2 0 Network"}},
        // The success after a pause stays silent for that download only.
        {"pause", {}, [](LevelPackTest& t, online::AddressablesLevelPack&) { t.Fire(core::ApplicationPauseSignal{true}); },
         EPackState::Load, {"started 2", "quit"}},
        // A rejected ready promise ends the download as failed (no catalog_gcdn.json to reload).
        {"rejected ready", [](LevelPackTest& t) { t.Addressables().ChangeS3Server(); }, {}, EPackState::NeedReloading,
         {"loaded 2 0 Network"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // This case acts on Addressables(), which needs a started world, so its step runs after
        // Start and then waits until the ready promise has settled.
        const bool rejected = std::string(c.name) == "rejected ready";
        if (c.before && !rejected) c.before(*this);
        Start(false);
        ASSERT_TRUE(Ready());
        if (rejected) {
            c.before(*this);
            ASSERT_TRUE(FramesUntil([&] { return !Addressables().GetAddressables().IsPending(); }));
        }
        auto pack = MakePack(2);
        pack->Load(EPackSource::Network);
        // With the ready promise rejected, the failure may already be through when Load returns,
        // so Loading is not expected there.
        if (!rejected) EXPECT_EQ(pack->GetState(), EPackState::Loading);
        if (c.during) c.during(*this, *pack);
        ASSERT_TRUE(FramesUntil([&] { return pack->GetState() != EPackState::Loading; }));
        // The extra frames give a late or repeated signal the chance to show up before the lists
        // are compared.
        for (int frame = 0; frame < 5; ++frame) harness->Step();
        EXPECT_EQ(pack->GetState(), c.state);
        EXPECT_EQ(signals, c.signals);
        if (c.state == EPackState::NeedReloading) EXPECT_FALSE(pack->GetLastLoadError().empty());
        if (std::string(c.name) == "pause") {
            // The next download reports its end again.
            signals.clear();
            pack->Load(EPackSource::Network);
            ASSERT_TRUE(FramesUntil([&] { return pack->IsLoad(); }));
            // Its bundles are cached: it ends within the frame (a time of 0 on the test's clock).
            EXPECT_THAT(signals, ElementsAre("started 2", ::testing::StartsWith("loaded 2 ")));
        }
        // The pack uses the world that TearDown takes apart, so it goes first. cacheFolder is
        // cleared afterwards because the space case changes it and the next case runs on the same
        // fixture object.
        pack.reset();
        TearDown();
        cacheFolder.clear();
    }
}

TEST_F(LevelPackTest, ProgressIsZeroUntilTheSizeIsKnownAndOneOnceDone) {
    Start(false);
    ASSERT_TRUE(Ready());
    auto pack = MakePack(3);
    EXPECT_FLOAT_EQ(pack->GetDownloadProgress(), 1.0f) << "no download: nothing to wait for";
    pack->Load(EPackSource::Network);
    ASSERT_TRUE(pack->IsLoading());
    const float size = pack->GetDownloadSize();
    const float progress = pack->GetDownloadProgress();
    // The size may still be 0 right after Load, and then the progress must be 0 too. Once the size
    // is known, the progress is a share between 0 and 1.
    EXPECT_TRUE(size > 0.0f || progress == 0.0f) << "no division by an unknown size";
    EXPECT_GE(progress, 0.0f);
    EXPECT_LE(progress, 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return pack->IsLoad(); }));
    EXPECT_FLOAT_EQ(pack->GetDownloadProgress(), 1.0f);
    // Bytes to megabytes, so the tolerance of 1e-6 is one byte.
    EXPECT_NEAR(pack->GetDownloadSize(), catalog.FindBundle("levelpack3_assets_all")->Size * 1e-6f, 1e-6f);
}

TEST_F(LevelPackTest, AFailedPackRetriesOnTheNetworksReturnWithADoublingWait) {
    Start(false);
    ASSERT_TRUE(Ready());
    const fs::path file = BundleFile("levelpack2_assets_all");
    const fs::path aside = file.string() + ".aside";
    // Moved aside rather than deleted, so the server misses the bundle now and can have it back at
    // the end of the test.
    fs::rename(file, aside);
    auto pack = MakePack(2);
    pack->Load(EPackSource::Network);
    ASSERT_TRUE(FramesUntil([&] { return pack->GetState() == EPackState::NeedReloading; }));

    network.up = false;
    Fire(online::NetworkStatusChangedSignal{});
    EXPECT_FLOAT_EQ(pack->RetryDelay(), 1.0f) << "no network: no retry planned";
    network.up = true;
    Fire(online::NetworkStatusChangedSignal{});
    // RetryDelay is the wait for the retry after the planned one: planning doubles it at once from
    // 1 to 2, while the planned retry itself still waits 1 s.
    EXPECT_FLOAT_EQ(pack->RetryDelay(), 2.0f);
    Fire(online::NetworkStatusChangedSignal{});
    EXPECT_FLOAT_EQ(pack->RetryDelay(), 2.0f) << "one retry waits at a time";
    harness->Step(30, 0.025f);  // 0.75 s
    EXPECT_EQ(pack->GetState(), EPackState::NeedReloading) << "the first retry waits 1 s";
    // Two waits, because a failed retry ends in NeedReloading again: the first sees the retry
    // begin, the second sees it end.
    ASSERT_TRUE(FramesUntil([&] { return pack->GetState() != EPackState::NeedReloading; }, 0.025f));
    ASSERT_TRUE(FramesUntil([&] { return pack->GetState() != EPackState::Loading; }, 0.025f));
    EXPECT_EQ(pack->GetState(), EPackState::NeedReloading) << "still missing on the server";

    // Each return waits twice as long, up to 60 s.
    for (float expected : {4.0f, 8.0f, 16.0f, 32.0f, 60.0f, 60.0f}) {
        Fire(online::NetworkStatusChangedSignal{});
        EXPECT_FLOAT_EQ(pack->RetryDelay(), expected);
        ASSERT_TRUE(FramesUntil([&] { return pack->GetState() != EPackState::NeedReloading; }, 1.0f));
        ASSERT_TRUE(FramesUntil([&] { return pack->GetState() != EPackState::Loading; }, 1.0f));
    }
    fs::rename(aside, file);
    Fire(online::NetworkStatusChangedSignal{});
    ASSERT_TRUE(FramesUntil([&] { return pack->IsLoad(); }, 1.0f));
    EXPECT_FLOAT_EQ(pack->RetryDelay(), 1.0f) << "a success starts the waits again";
    EXPECT_EQ(signals.back(), "loaded 2 + Network");
}

class CollectorTest : public PacksWorld {
protected:
    // Reads the profile and not the collector, so it shows what a restart would find. A missing
    // record gives an empty list.
    std::vector<int> Saved() {
        std::vector<int> numbers;
        auto record = saves.profile.GetPackAddressablesCollectorSettings<online::LevelPacksAddressablesCollector::Settings>();
        if (record) {
            for (const auto& pack : record->PackSettings) numbers.push_back(pack.Number);
        }
        return numbers;
    }
    // Also false for a pack the collector does not hold. The collector is fetched on each call, so
    // the helper can be used again after a new Start.
    bool Loaded(int number) {
        auto* pack = Collector().FindPack(EPackType::Simple, number);
        return pack != nullptr && pack->IsLoad();
    }
};

TEST_F(CollectorTest, LevelsMapToPacksByTheKindsLengthAndCount) {
    Start(true);
    auto& collector = Collector();
    // There are four packs of 30 levels, and the pack is level / 30 + 1: 29 gives 1, 30 gives 2
    // and 119 gives 4. Level 120 would need a pack 5 and, like a negative level, has none.
    struct Case {
        int level;
        int pack;
    } cases[] = {{0, 1}, {29, 1}, {30, 2}, {119, 4}, {120, -1}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(collector.PackNumberOf(c.level, EPackType::Simple), c.pack) << c.level;
    EXPECT_EQ(collector.PackNumberOf(0, EPackType::Strike5), -1) << "no streak packs";
    EXPECT_EQ(collector.TryLoadLevelPack(120, EPackType::Simple), ECheckingPackState::Complete) << "no pack needed";

    Start(true, 0);
    EXPECT_EQ(Collector().PackNumberOf(0, EPackType::Simple), -1) << "count 0: no level has a pack";
    EXPECT_EQ(Collector().TryLoadLevelPack(0, EPackType::Simple), ECheckingPackState::Complete);
}

TEST_F(CollectorTest, ThePackListSurvivesARestartAndBadSavedNumbersAreDropped) {
    Start(true);
    auto& collector = Collector();
    ASSERT_TRUE(FramesUntil([&] { return Loaded(1); })) << "pack 1 is always held";
    EXPECT_FLOAT_EQ(collector.GetDownloadProgress(), 0.0f) << "nothing loading";
    // Level 45 belongs to pack 2 (45 / 30 + 1). Load tells the caller that the pack is still on
    // its way; the same call gives Complete once it is there.
    EXPECT_EQ(collector.TryLoadLevelPack(45, EPackType::Simple), ECheckingPackState::Load);
    EXPECT_TRUE(collector.IsLoadingCurrentLevelPack(45));
    ASSERT_TRUE(FramesUntil([&] { return Loaded(2); }));
    EXPECT_EQ(Collector().TryLoadLevelPack(45, EPackType::Simple), ECheckingPackState::Complete);
    EXPECT_THAT(Saved(), ElementsAre(1, 2));

    // A restart takes the list up again from the cache; numbers outside 1..4
    // or listed twice name no pack and are dropped.
    auto record = *saves.profile.GetPackAddressablesCollectorSettings<online::LevelPacksAddressablesCollector::Settings>();
    record.PackSettings.push_back({0, "0", 0});
    record.PackSettings.push_back({9, "0", 0});
    record.PackSettings.push_back({2, "0", 0});
    // The record above is a copy, so the added numbers take effect only when it is written back,
    // before the Start that reads it.
    saves.profile.SetPackAddressablesCollectorSettings(record);
    Start(true);
    ASSERT_TRUE(FramesUntil([&] { return Loaded(1) && Loaded(2); }));
    EXPECT_EQ(Collector().FindPack(EPackType::Simple, 9), nullptr);
    EXPECT_EQ(Collector().FindPack(EPackType::Simple, 0), nullptr);
    EXPECT_TRUE(Collector().IsLoadedLevelPackForLevel(59, EPackType::Simple));
    EXPECT_FALSE(Collector().IsLoadedLevelPackForLevel(60, EPackType::Simple));
    // The cleaned list has been written back as well, so the dropped numbers are gone from the
    // profile too.
    EXPECT_THAT(Saved(), ElementsAre(1, 2));
    EXPECT_THAT(signals, ::testing::Contains("loaded 2 + Local"));
    bool dropped = false;
    for (const auto& entry : log->entries) dropped = dropped || entry.message.find("Dropped saved Simple pack 9") != std::string::npos;
    EXPECT_TRUE(dropped);

    // A level's record comes from its downloaded pack, not from one missing.
    std::optional<int> level;
    // An empty optional means that the callback has not run, and -1 that it ran without a record.
    // The reset before the second request matters, as the old value would end that wait at once.
    Collector().GetLevelSettings(30, core::GameLevelGroup::B, [&](const level::LevelSettings* found) {
        level = found != nullptr ? found->Level : -1;
    });
    ASSERT_TRUE(FramesUntil([&] { return level.has_value(); }));
    EXPECT_EQ(*level, 30) << "the group's record falls back to A's";
    level.reset();
    // Level 60 is in pack 3, which is not downloaded: the callback still comes, with null.
    Collector().GetLevelSettings(60, core::GameLevelGroup::A, [&](const level::LevelSettings* found) {
        level = found != nullptr ? found->Level : -1;
    });
    ASSERT_TRUE(FramesUntil([&] { return level.has_value(); }));
    EXPECT_EQ(*level, -1);
}

TEST_F(CollectorTest, TheMainLineResetDropsTheDownloadedPacksButTheFirstThroughThePackManager) {
    // Bound as its installer binds it: the container hands it the bus it hears.
    bindMore = [](platform::di::DiContainer& c) { c.BindInterfacesAndSelfTo<online::PackManager>().AsSingle().NonLazy(); };
    Start(true);
    ASSERT_EQ(Collector().TryLoadLevelPack(45, EPackType::Simple), ECheckingPackState::Load);
    ASSERT_TRUE(FramesUntil([&] { return Loaded(1) && Loaded(2); }));
    ASSERT_THAT(Saved(), ElementsAre(1, 2));

    for (ui::LevelPackType other : {ui::LevelPackType::EventsLevels, ui::LevelPackType::ChallengeLevels}) {
        Fire(online::ClearAllPacksSignal{other});
        EXPECT_TRUE(Loaded(2)) << "another kind leaves the main line alone";
    }
    Fire(online::ClearAllPacksSignal{ui::LevelPackType::LineLevels});
    EXPECT_TRUE(Loaded(1)) << "the first pack stays";
    EXPECT_EQ(Collector().FindPack(EPackType::Simple, 2), nullptr);
    // The pack leaves the saved list too, so a restart would not take it up again from there.
    EXPECT_THAT(Saved(), ElementsAre(1));
    EXPECT_FALSE(Collector().IsLoadedLevelPackForLevel(45, EPackType::Simple));
    EXPECT_EQ(Collector().TryLoadLevelPack(45, EPackType::Simple), ECheckingPackState::Load) << "asked again, it loads again";
    ASSERT_TRUE(FramesUntil([&] { return Loaded(2); }));
}

TEST_F(CollectorTest, CleaningRemovesOnlyVersionsTheBuildNoLongerShipsInsideTheCache) {
    // Two archives with different content for one bundle name, so the cache holds two versions
    // that are told apart by their hashes.
    const std::string oldBytes = platform::assets::WriteBundleArchive({{"old.json", "{}"}});
    const std::string oldHash = platform::assets::Sha256Hex(oldBytes);
    const std::string keptBytes = platform::assets::WriteBundleArchive({{"kept.json", "{}"}});
    const std::string keptHash = platform::assets::Sha256Hex(keptBytes);
    const platform::assets::BundleCache cache(Cache());
    cache.Store("levelpack3_assets_all", oldHash, static_cast<std::int64_t>(oldBytes.size()), oldBytes);
    cache.Store("levelpack3_assets_all", keptHash, static_cast<std::int64_t>(keptBytes.size()), keptBytes);
    const fs::path outside = harness->dataPath() / "outside";
    WriteFile(outside / "keep.txt", "keep");
    // A link inside the cache whose target lies outside it: both the link and the target's content
    // must outlive the cleaning.
    fs::create_directory_symlink(outside, Cache() / "linked");
    // Names keptHash as the shipped version, which leaves oldHash outdated. It has to be in place
    // before Start.
    WriteFile(readOnly.path() / "bundle_hashes.json", R"({"levelpack3_assets_all": ")" + keptHash + R"("})");

    Start(true);
    ASSERT_TRUE(FramesUntil([&] { return Loaded(1); }));
    // Level 61 is in pack 3 (61 / 30 + 1), the bundle with the two stored versions. They are
    // listed right after this call, with no frame in between, and the outdated one must already be
    // gone.
    EXPECT_EQ(Collector().TryLoadLevelPack(61, EPackType::Simple), ECheckingPackState::Load);
    auto versions = cache.CachedVersions("levelpack3_assets_all");
    EXPECT_EQ(versions, std::vector<std::string>{keptHash});
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::is_symlink(Cache() / "linked"));
    ASSERT_TRUE(FramesUntil([&] { return Loaded(3); }));
    EXPECT_THAT(Saved(), ElementsAre(1, 3));
}

}  // namespace
