// The cached download through frames of the headless host against the
// local content server: the full download, the 304 and 200 answers, a copy
// lost behind the handler's back, the version change, hostile tags and a
// link inside "cfg".

#include "app/async/AsyncManager.h"
#include "app/version/UpdateManager.h"
#include "online/network/CacheJson.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/network/DownloadFailedException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

namespace {

using online::Cache;
using online::CacheableDownloadHandler;
namespace fs = std::filesystem;

// The temporary stream closes at the end of its statement, so the file is complete on disk on
// return. An existing file is truncated, which lets a test replace a served file or alter a kept
// copy.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The error-code form turns a missing folder into an empty list instead of an exception. An empty
// result therefore doesn't prove that the folder exists, and the version test checks that
// separately. The walk is one level deep and lists subfolders and links as entries.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) files.push_back(entry.path());
    return files;
}

class CacheableDownloadTest : public ::testing::Test, public test_support::HostHarness {
protected:
    // The folder comes first because its path goes into the server's options, and it is deleted
    // last. One server and one folder serve the whole suite, so a file served by one test is still
    // there in the next.
    static void SetUpTestSuite() {
        content = new test_support::TempDir();
        server::BackendServerOptions options;
        options.contentDir = content->path();
        server = new test_support::BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        delete server;
        delete content;
    }
    void SetUp() override {
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        handler = std::make_unique<CacheableDownloadHandler>(saves, *async, nullptr, bus);
    }
    // The handler works with the AsyncManager component, which lives in a scene, so it is disposed
    // and freed before the scenes are destroyed.
    void TearDown() override {
        handler->Dispose();
        handler.reset();
        DestroyScenes();
    }
    // A file of the content server (a name of this test's own) and its address.
    std::string Serve(const std::string& name, const std::string& text) {
        WriteFile(content->path() / name, text);
        return server->BaseUrl() + "/cdn/" + name;
    }
    // Waits for the promise and for the handler's file work, so a check of the folder afterwards
    // sees finished writes. dt is game time per frame and may be large to pass retry waits
    // quickly, while the sleep gives the network real time to answer. After 10 real seconds it
    // gives up; the result tells whether the promise settled, not whether the file work did.
    bool Settle(const platform::promise::Promise<std::string>& promise, float dt = kDefaultDt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((promise.IsPending() || handler->PendingFileWork() > 0) && std::chrono::steady_clock::now() < deadline) {
            Step(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return !promise.IsPending();
    }
    // Folds the three outcomes into one string that a test can compare directly. The marker
    // "<rejected>" is 10 characters long, hence the substr(0, 10) in the callers.
    std::string Get(const std::string& url) {
        auto text = handler->GetData(url);
        if (!Settle(text)) return "<pending>";
        if (text.IsResolved()) return text.Value();
        try {
            std::rethrow_exception(text.Error());
        } catch (const std::exception& error) {
            return std::string("<rejected> ") + error.what();
        }
    }
    // For work that has no promise to wait on, such as SetData, ClearCache or the version signal.
    // The limit of 500 frames keeps unfinished work from hanging a test.
    void Drain() {
        for (int frame = 0; frame < 500 && handler->PendingFileWork() > 0; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    save::List<Cache> List() { return saves.profile.GetETags<Cache>(); }
    fs::path Folder() const { return dataPath() / "cfg"; }

    static inline test_support::TempDir* content = nullptr;
    static inline test_support::BackendServerFixture* server = nullptr;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<CacheableDownloadHandler> handler;
};

TEST_F(CacheableDownloadTest, TheFirstDownloadIsKeptAndA304ReadsTheCopy) {
    const std::string url = Serve("first.json", "{\"v\":1}");
    EXPECT_EQ(Get(url), "{\"v\":1}");
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0].Url, url);
    EXPECT_EQ(List()[0].ETag.size(), 32u) << "kept without its quotes";
    EXPECT_EQ(List()[0].ETag.find('"'), std::string::npos);
    const fs::path copy = handler->CopyPath(url, List()[0].ETag);
    EXPECT_EQ(FilesIn(Folder()), std::vector<fs::path>{copy});
    EXPECT_EQ(ReadFile(copy), "{\"v\":1}");

    // Unchanged on the server: the answer is the copy on the device.
    WriteFile(copy, "from the device");
    EXPECT_EQ(Get(url), "from the device");
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(CacheableDownloadTest, AChangedFileIsDownloadedAgainAndItsEntryReplaced) {
    const std::string url = Serve("changing.json", "old");
    ASSERT_EQ(Get(url), "old");
    const std::string oldTag = List()[0].ETag;
    // The same name keeps the address, so the next request carries the old tag. The new content
    // has a new tag and with it a new copy path, which is why two files remain.
    Serve("changing.json", "new");
    EXPECT_EQ(Get(url), "new");
    ASSERT_EQ(List().size(), 1u) << "replaced, never duplicated";
    EXPECT_NE(List()[0].ETag, oldTag);
    EXPECT_EQ(ReadFile(handler->CopyPath(url, List()[0].ETag)), "new");
    EXPECT_EQ(FilesIn(Folder()).size(), 2u) << "the old copy stays until the next clear";
    EXPECT_TRUE(fs::exists(handler->CopyPath(url, oldTag)));
}

TEST_F(CacheableDownloadTest, ALostCopyClearsTheCacheAndTheNextRequestDownloadsInFull) {
    const std::string url = Serve("lost.json", "kept");
    ASSERT_EQ(Get(url), "kept");
    // The list still names the tag, so the next request is conditional and its 304 brings no body
    // to fall back on. That request is rejected and the list emptied; the one after it has no tag
    // to send and gets the whole file.
    fs::remove_all(Folder());
    EXPECT_EQ(Get(url).substr(0, 10), "<rejected>");
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(Get(url), "kept");
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(CacheableDownloadTest, AReplyWithoutATagIsDeliveredButNotKept) {
    test_support::LoopbackServer untagged;
    // The reply sets a body and no tag. Without a tag there is nothing to send in a later
    // conditional request, so neither the list nor the folder gets an entry.
    untagged.Route("/untagged.json", [](const test_support::LoopbackServer::Request&) {
        test_support::LoopbackServer::Reply reply;
        reply.Body = "no tag";
        return reply;
    });
    EXPECT_EQ(Get(untagged.Url("/untagged.json")), "no tag");
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(FilesIn(Folder()).empty());
}

TEST_F(CacheableDownloadTest, AVersionChangeEmptiesTheListAndTheFolder) {
    ASSERT_EQ(Get(Serve("v1.json", "a")), "a");
    ASSERT_EQ(Get(Serve("v2.json", "b")), "b");
    // Put there behind the handler's back, one level down: clearing has to go by what is in the
    // folder, subfolders included, and not by the list of kept copies.
    WriteFile(Folder() / "sub" / "inner.dat", "x");
    ASSERT_EQ(List().size(), 2u);
    bus.Fire(app::GameVersionChangedSignal{});
    Drain();
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(fs::is_directory(Folder())) << "the folder itself stays";
    EXPECT_TRUE(FilesIn(Folder()).empty());
}

TEST_F(CacheableDownloadTest, TagsAreStoredWithoutQuotesAndNeverNameAFile) {
    struct Case {
        std::string tag, stored, io;
    };
    // The columns are the tag as received, as stored, and in its GetIOETag form. Storing strips
    // quotes at the ends alone: W/"abc" becomes W/"abc with the inner quote kept, and its last
    // form has W+ for W/. The explicit length 5 keeps the zero byte, at which a plain literal
    // would end.
    const std::vector<Case> cases = {
        {"\"abc\"", "abc", "abc"},
        {"W/\"abc\"", "W/\"abc", "W+\"abc"},
        {"\"../../../escape\"", "../../../escape", "../../../escape"},
        {"/etc/passwd", "/etc/passwd", "/etc/passwd"},
        {std::string("a\0b\x01\n", 5), std::string("a\0b\x01\n", 5), std::string("a\0b\x01\n", 5)},
        {"..", "..", ".."},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        handler->SetData("https://cdn.example/" + std::to_string(i), cases[i].tag, "text " + std::to_string(i));
    }
    // The same stored tag as case 0 under another address, so a copy path made from the tag alone
    // would collide.
    handler->SetData("https://cdn.example/other", "\"abc\"", "same tag, other address");
    Drain();
    const auto list = List();
    ASSERT_EQ(list.size(), cases.size() + 1);
    std::set<fs::path> copies;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].ETag, cases[i].stored);
        EXPECT_EQ(list[i].GetIOETag(), cases[i].io);
        const fs::path copy = handler->CopyPath(list[i].Url, list[i].ETag);
        EXPECT_EQ(copy.parent_path(), Folder());
        EXPECT_EQ(ReadFile(copy), "text " + std::to_string(i));
        copies.insert(copy);
    }
    copies.insert(handler->CopyPath("https://cdn.example/other", "abc"));
    // The set drops equal paths, so the 6 cases and the extra address give 7 only if no two of
    // them share a copy.
    EXPECT_EQ(copies.size(), cases.size() + 1) << "two addresses with one tag keep two copies";
    EXPECT_EQ(FilesIn(Folder()).size(), cases.size() + 1);
    EXPECT_EQ(FilesIn(dataPath()), std::vector<fs::path>{Folder()}) << "nothing was written outside cfg";
    EXPECT_EQ(Cache::GetIOETag("W/\"a W/b\""), "W+\"a W+b\"");
    EXPECT_EQ(Cache::GetIOETag("\"W/a\""), "\"W/a\"") << "only a weak tag changes";
}

TEST_F(CacheableDownloadTest, ClearingNeverFollowsALinkOutOfTheFolder) {
    test_support::TempDir outside;
    WriteFile(outside.path() / "keep.txt", "keep");
    fs::create_directories(Folder());
    fs::create_directory_symlink(outside.path(), Folder() / "link");
    WriteFile(Folder() / "copy.dat", "x");
    fs::create_directories(Folder() / "nested");
    // A second link, to a file and one level down, so that the recursive part of the clearing
    // meets a link as well.
    fs::create_symlink(outside.path() / "keep.txt", Folder() / "nested" / "file-link");
    handler->ClearCache();
    Drain();
    EXPECT_TRUE(FilesIn(Folder()).empty());
    EXPECT_EQ(ReadFile(outside.path() / "keep.txt"), "keep");

    // A link in the folder's own place is removed, not emptied.
    fs::remove(Folder());
    fs::create_directory_symlink(outside.path(), Folder());
    handler->ClearCache();
    Drain();
    // symlink_status looks at the link itself, so even a dangling link would count as present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder())));
    EXPECT_EQ(ReadFile(outside.path() / "keep.txt"), "keep");
}

TEST_F(CacheableDownloadTest, OfflineTheCopyIsNotUsedAndTheFullDownloadGivesUpAfterItsRetries) {
    const std::string closed = "http://127.0.0.1:1/cdn/offline.json";
    handler->SetData(closed, "\"t\"", "kept copy");
    Drain();
    const std::string conditional = Get(closed);
    EXPECT_EQ(conditional.substr(0, 10), "<rejected>") << conditional;
    EXPECT_EQ(List().size(), 1u) << "a failed conditional request keeps the cache";

    auto full = handler->GetData("http://127.0.0.1:1/cdn/never.json");
    const int retries = CacheableDownloadHandler::kMaxDownloadRetries;
    // Stops half a retry interval before the last retry is due: for N retries, N - 0.5 intervals
    // have passed and the promise must still be open.
    StepSeconds(CacheableDownloadHandler::kRetrySeconds * (retries - 0.5f), 0.25f);
    EXPECT_TRUE(full.IsPending()) << "still retrying";
    ASSERT_TRUE(Settle(full, 0.25f));
    EXPECT_TRUE(full.IsRejected());
    auto missing = handler->GetData(server->BaseUrl() + "/cdn/no-such-file.json");
    ASSERT_TRUE(Settle(missing));
    EXPECT_TRUE(missing.IsRejected()) << "an HTTP error is not retried";
}

TEST_F(CacheableDownloadTest, AFailureCarriesTheAnsweredStatusSoOnlyAMissingFileReadsAsNotFound) {
    // Reduces a failure to one number: -1 when the request resolved or didn't settle in time, -2
    // for another exception type, -404 when IsNotFound holds, and otherwise the status itself. The
    // minus sign keeps a bare status of 404 apart from one that IsNotFound recognises.
    auto status = [&](const std::string& url, float dt = kDefaultDt) -> long {
        auto text = handler->GetData(url);
        if (!Settle(text, dt) || !text.IsRejected()) return -1;
        try {
            std::rethrow_exception(text.Error());
        } catch (const online::DownloadFailedException& error) {
            return error.IsNotFound() ? -404 : error.StatusCode();
        } catch (...) {
            return -2;
        }
    };
    EXPECT_EQ(status(server->BaseUrl() + "/cdn/never-there.json"), -404) << "a full download of a missing file";
    const std::string url = Serve("removed-later.json", "x");
    ASSERT_EQ(Get(url), "x");
    // Removed from the server while the list keeps its tag, so the 404 now answers a conditional
    // request instead of a full one.
    fs::remove(content->path() / "removed-later.json");
    EXPECT_EQ(status(url), -404) << "the conditional request of a file gone";
    test_support::LoopbackServer scripted;
    EXPECT_EQ(status(scripted.Url("/status/500")), 500);
    EXPECT_EQ(status(scripted.Url("/status/403")), 403);
    handler->SetData(scripted.Url("/status/503"), "\"t\"", "cached");
    Drain();
    EXPECT_EQ(status(scripted.Url("/status/503")), 503) << "the conditional request of a failing server";
    // Status 0 stands for no HTTP answer at all. The step of 0.5 s lets the retry waits pass in
    // few frames.
    EXPECT_EQ(status("http://127.0.0.1:" + std::to_string(test_support::ClosedPort()) + "/cdn/x.json", 0.5f), 0)
        << "no answer after the retries";
}

}  // namespace
