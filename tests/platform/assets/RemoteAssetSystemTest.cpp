// The remote asset system against the local server: the catalog's checks, a
// label's bundles downloaded with byte progress into the cache and read from
// it (also offline, from the kept catalog), the failures by kind with
// nothing wrong ever cached, and removals that stay inside the cache.
#include "platform/assets/AssetErrors.h"
#include "platform/assets/BundleArchive.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/Sha256.h"
#include "tests/platform/assets/AssetsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace assets_test;
using platform::assets::AsyncOperationStatus;
using platform::assets::GroupSource;

// 64 hex digits, the length of a SHA-256 value, so it passes as a well-formed hash without
// belonging to any content.
const std::string kHash(64, 'a');

// Both arguments are pasted in as raw JSON, so a case can carry malformed fields, and an empty
// string leaves the array empty.
std::string CatalogWith(const std::string& bundle, const std::string& asset) {
    return R"({"bundles": [)" + bundle + R"(], "assets": [)" + asset + "]}";
}

TEST(CatalogTest, AFieldThatCouldReachOutsideOrLieIsRefusedNamingItsSource) {
    const std::string good = R"({"name": "pack", "file": "pack.bundle", "size": 3, "hash": ")" + kHash + R"(", "group": "g", "labels": ["l"]})";
    const std::string asset = R"({"address": "a", "bundle": "pack", "path": "a.json", "type": "text"})";
    // The good catalog has to parse first; otherwise the refusals below could come from a flaw
    // that all the cases share.
    EXPECT_NO_THROW(platform::assets::Catalog::Parse(CatalogWith(good, asset), "catalog.json"));
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"a name with a folder", CatalogWith(R"({"name": "../pack", "file": "p", "size": 3, "hash": ")" + kHash + R"("})", "")},
        {"a file outside", CatalogWith(R"({"name": "pack", "file": "../p", "size": 3, "hash": ")" + kHash + R"("})", "")},
        {"a short hash", CatalogWith(R"({"name": "pack", "file": "p", "size": 3, "hash": "abc"})", "")},
        {"a negative size", CatalogWith(R"({"name": "pack", "file": "p", "size": -1, "hash": ")" + kHash + R"("})", "")},
        {"a bundle twice", CatalogWith(good + "," + good, "")},
        {"an asset of no bundle", CatalogWith(good, R"({"address": "a", "bundle": "other", "path": "a", "type": "text"})")},
        {"an asset path outside", CatalogWith(good, R"({"address": "a", "bundle": "pack", "path": "/etc/x", "type": "text"})")},
        {"no object", "[]"},
    };
    // Only std::invalid_argument counts as a refusal, and its message must contain the source name
    // passed to Parse. An exception of another type leaves the loop and fails the test.
    for (const Case& c : cases) {
        try {
            platform::assets::Catalog::Parse(c.text, "catalog.json");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("catalog.json"), std::string::npos) << c.what;
        }
    }
}

TEST(BundleArchiveTest, ADamagedOrHostileArchiveThrowsInsteadOfNamingAPathOutside) {
    const std::string bytes = platform::assets::WriteBundleArchive({{"a/b.json", "{}"}, {"c.txt", "xyz"}});
    const auto files = platform::assets::ReadBundleArchive(bytes);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].Path, "c.txt");
    EXPECT_EQ(files[1].Bytes, "xyz");
    // With its last byte cut off, the archive no longer holds all of its final file, and that must
    // throw, not yield a shorter one.
    EXPECT_THROW(platform::assets::ReadBundleArchive(bytes.substr(0, bytes.size() - 1)), platform::assets::IntegrityException);
    // A path that climbs out of the folder, and below it the same path given twice, must be
    // refused although no bytes are missing.
    EXPECT_THROW(platform::assets::ReadBundleArchive(platform::assets::WriteBundleArchive({{"../x", "1"}})),
                 platform::assets::IntegrityException);
    EXPECT_THROW(platform::assets::ReadBundleArchive(platform::assets::WriteBundleArchive({{"x", "1"}, {"x", "2"}})),
                 platform::assets::IntegrityException);
}

class RemoteAssetSystemTest : public AssetsWorld {
protected:
    // "levelpack1" in two bundles (a scene and a record), "Common" in one.
    platform::assets::Catalog BuildPacks(std::size_t recordBytes = 2000) {
        // The bundles of one label are split in two, so a download by label has to gather both.
        // The record is padded with leading spaces, 2002 bytes by default, which keeps it valid
        // JSON and gives the transfer some size.
        GroupSource pack{"levelpack1", {"levelpack1"}, {}};
        pack.Bundles.push_back({"levelpack1_scenes_all", {{"level_0", Source("level_0.json", R"({"objects": []})"), "packs/level_0.json", "scene"}}});
        pack.Bundles.push_back({"levelpack1_assets_all",
                                {{"Level0Settings", Source("Level0Settings.json", std::string(recordBytes, ' ') + "{}"),
                                  "packs/Level0Settings.json", "text"}}});
        GroupSource common{"Common", {"Common"}, {}};
        common.Bundles.push_back({"common_assets_all", {{"hello", Source("hello.txt", "hello"), "hello.txt", "text"}}});
        return Build({pack, common});
    }
    // Goes the two steps a caller takes, from key to locations and from the first location to its
    // text. The two markers tell in a failed comparison whether the lookup or the load went wrong.
    std::string Text(platform::assets::IRemoteAssetSystem& assets, const std::string& key) {
        auto where = assets.LoadResourceLocationsAsync(key);
        if (!Settle(where) || where.Status() != AsyncOperationStatus::Succeeded || where.Result().empty()) return "<none>";
        auto text = assets.LoadAssetTextAsync(where.Result().front());
        if (!Settle(text) || text.Status() != AsyncOperationStatus::Succeeded) return "<failed>";
        return text.Result();
    }
};

TEST_F(RemoteAssetSystemTest, ALabelsMissingBundlesDownloadWithByteProgressAndThenServeOffline) {
    const auto catalog = BuildPacks();
    // The sizes in the catalog are the expected total for both the size query and the progress;
    // the "Common" bundle is left out because its label is not requested.
    std::int64_t packBytes = 0;
    for (const auto& bundle : catalog.Bundles()) {
        if (bundle.Group == "levelpack1") packBytes += bundle.Size;
    }
    auto assets = MakeSystem(RemotePath());
    auto start = assets->InitializeAsync();
    ASSERT_TRUE(Settle(start));
    ASSERT_EQ(start.Status(), AsyncOperationStatus::Succeeded);

    auto size = assets->GetDownloadSizeAsync({"levelpack1"});
    ASSERT_TRUE(Settle(size));
    EXPECT_EQ(size.Result(), packBytes);

    auto download = assets->DownloadDependenciesAsync(std::vector<std::string>{"levelpack1"});
    // Counted until the answers ran on the main thread, which no frame has drained yet.
    EXPECT_GT(assets->OperationsInFlight(), 0u);
    std::int64_t seen = -1;
    bool monotonic = true;
    // The predicate doubles as a probe: before each frame it checks that the byte count has not
    // fallen and does not exceed the total. Starting from -1 lets a first count of 0 pass, and the
    // extra call at the end is harmless because an equal count passes too.
    ASSERT_TRUE(FramesUntil([&] {
        const auto status = download.GetDownloadStatus();
        monotonic = monotonic && status.DownloadedBytes >= seen && status.DownloadedBytes <= status.TotalBytes;
        seen = status.DownloadedBytes;
        return download.IsDone();
    }));
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(assets->OperationsInFlight(), 0u) << "the transfers and the cache writes have all answered";
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(download.GetDownloadStatus().TotalBytes, packBytes);
    EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, packBytes);
    EXPECT_FLOAT_EQ(download.PercentComplete(), 1.0f);

    auto after = assets->GetDownloadSizeAsync({"levelpack1"});
    // The result is read without stepping a frame, so this query has to be complete when the call
    // returns.
    EXPECT_EQ(after.Result(), 0) << "nothing left to fetch";
    EXPECT_EQ(Text(*assets, "Level0Settings"), std::string(2000, ' ') + "{}");
    EXPECT_EQ(assets->GetCachedVersions("common_assets_all"), std::vector<std::string>{})
        << "another label's bundle was not fetched";

    // The next start has no content server: the kept catalog and the cache serve.
    assets.reset();
    // The empty remote path leaves no server to ask, while the default cache folder is the one the
    // first system filled.
    auto offline = MakeSystem("");
    auto again = offline->InitializeAsync();
    ASSERT_TRUE(Settle(again));
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Text(*offline, "Level0Settings"), std::string(2000, ' ') + "{}");
    // "Common" was never downloaded, so offline the cache cannot serve it and the request must
    // fail as a network error.
    auto missing = offline->DownloadDependenciesAsync(std::vector<std::string>{"Common"});
    ASSERT_TRUE(Settle(missing));
    ASSERT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_THROW(std::rethrow_exception(missing.OperationException()), platform::assets::NetworkException);
}

TEST_F(RemoteAssetSystemTest, FailuresComeByKindAndNothingThatDiffersFromTheCatalogIsCached) {
    const auto catalog = BuildPacks();
    const auto* record = catalog.FindBundle("levelpack1_assets_all");
    ASSERT_NE(record, nullptr);
    const fs::path file = Bundles() / record->File;

    auto assets = MakeSystem(RemotePath());
    auto start = assets->InitializeAsync();
    ASSERT_TRUE(Settle(start));
    std::vector<std::string> reported;
    assets->AddExceptionHandler([&](const std::string& operation, std::exception_ptr) { reported.push_back(operation); });

    // Returns the exception of a failed download, or null. Null also covers a download that never
    // settled, so the success check at the end of the test looks into the cache as well.
    auto failureOf = [&](platform::assets::IRemoteAssetSystem& system) -> std::exception_ptr {
        auto download = system.DownloadDependenciesAsync(std::vector<std::string>{"levelpack1"});
        if (!Settle(download) || download.Status() != AsyncOperationStatus::Failed) return nullptr;
        return download.OperationException();
    };

    // Same size, one byte changed: refused, not stored.
    std::string bytes = ReadFile(file);
    const std::string original = bytes;
    // Flipping one bit guarantees a different byte at the same length, so a size check cannot
    // notice it and the hash has to.
    bytes[bytes.size() / 2] ^= 0x20;
    WriteFile(file, bytes);
    auto tampered = failureOf(*assets);
    ASSERT_NE(tampered, nullptr);
    EXPECT_THROW(std::rethrow_exception(tampered), platform::assets::IntegrityException);
    EXPECT_TRUE(assets->GetCachedVersions(record->Name).empty());
    EXPECT_FALSE(reported.empty());

    // The catalog is already loaded and still lists the bundle, so the failure comes from the
    // transfer, not from the lookup.
    fs::remove(file);
    auto gone = failureOf(*assets);
    ASSERT_NE(gone, nullptr);
    EXPECT_THROW(std::rethrow_exception(gone), platform::assets::NetworkException);

    // A cache that cannot be written: the storage's fault.
    WriteFile(file, original);
    // A regular file stands at the cache's path, so no folder can be created beneath it. The
    // server's file is whole again by now, which leaves storing as the step that fails.
    WriteFile(dataPath() / "blocked", "a file where the cache folder should be");
    auto full = MakeSystem(RemotePath(), dataPath() / "blocked");
    auto fullStart = full->InitializeAsync();
    ASSERT_TRUE(Settle(fullStart));
    auto storage = failureOf(*full);
    ASSERT_NE(storage, nullptr);
    EXPECT_THROW(std::rethrow_exception(storage), platform::assets::StorageException);

    // A key that is no plain address is refused before any lookup.
    auto bad = assets->LoadResourceLocationsAsync("../catalog");
    // The status is read with no frame in between: the refusal must be there when the call
    // returns.
    EXPECT_EQ(bad.Status(), AsyncOperationStatus::Failed);

    // With the server's bytes whole again the download goes through.
    EXPECT_EQ(failureOf(*assets), nullptr);
    EXPECT_EQ(assets->GetCachedVersions(record->Name), std::vector<std::string>{record->Hash});
}

TEST_F(RemoteAssetSystemTest, ARemovalTouchesOnlyAVersionFolderInsideTheCacheAndFollowsNoLink) {
    // This works on the folder that MakeSystem uses by default, so what is stored here is visible
    // to the system made below.
    const platform::assets::BundleCache cache(Cache());
    const std::string bytes = platform::assets::WriteBundleArchive({{"a.json", "{}"}});
    const std::string hash = platform::assets::Sha256Hex(bytes);
    cache.Store("pack", hash, static_cast<std::int64_t>(bytes.size()), bytes);
    // The hash fits the bytes and only the stated size is one too large, so the size must be
    // checked on its own.
    EXPECT_THROW(cache.Store("pack", hash, static_cast<std::int64_t>(bytes.size()) + 1, bytes),
                 platform::assets::IntegrityException);

    const fs::path outside = dataPath() / "outside";
    WriteFile(outside / "keep.txt", "keep");
    fs::create_directories(Cache() / "linked");
    // One link stands in for a version folder and the next for a whole bundle folder, both leading
    // outside the cache. The version name is a well-formed hash, so its refusal has to rest on the
    // link and not on the name.
    fs::create_directory_symlink(outside, Cache() / "linked" / kHash);
    fs::create_directory_symlink(outside, Cache() / "linkedbundle");

    auto assets = MakeSystem("");
    EXPECT_FALSE(assets->ClearCachedVersion("linked", kHash));
    // Joined without a check, ".." and "outside" give bundles/../outside, which is the real folder
    // beside the cache. The next call gets there from one level deeper, with
    // bundles/pack/../../outside.
    EXPECT_FALSE(assets->ClearCachedVersion("..", "outside"));
    EXPECT_FALSE(assets->ClearCachedVersion("pack", "../../outside"));
    EXPECT_TRUE(assets->GetCachedVersions("linkedbundle").empty());
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    // The genuine version is still listed and can be removed, which shows that the refusals above
    // are not a blanket answer.
    EXPECT_EQ(assets->GetCachedVersions("pack"), std::vector<std::string>{hash});
    EXPECT_TRUE(assets->ClearCachedVersion("pack", hash));
    EXPECT_TRUE(assets->GetCachedVersions("pack").empty());
}

}  // namespace
