/*
 * Runs the bundle uploader and its store client against a local server and checks what can be
 * fetched afterwards. Uploads go to the server's objects route and are read back through its
 * content route, so a passing test covers signing, storing and serving together. Waits between
 * attempts are recorded and not slept through, and log output is captured both to count attempts
 * and to look for keys in it. The server is shared by the whole suite, so every test empties the
 * content folder and uses a bucket and keys of its own.
 */
#include "devtools/pipeline/BundleS3Uploader.h"
#include "platform/log/Debug.h"
#include "platform/net/ObjectStoreClient.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using devtools::BundleS3Uploader;

// Replaces an existing file and closes it before returning, so the uploader or server sees the
// full content.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The local server with its content folder; each test registers its own keys.
class BundleUpload : public ::testing::Test {
protected:
    // Starting the server once keeps the tests quick; it needs the content folder to exist
    // already, which static initialisation has seen to.
    static void SetUpTestSuite() {
        server::BackendServerOptions options;
        options.contentDir = contentDir->path();
        // The limits are set far above what the tests send. A throttled request would otherwise
        // count as a failed attempt and upset the expected numbers of retries and waits.
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        server = new test_support::BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // The serial number makes bucket and keys new for each test. Keys registered by an earlier
    // test are thus unknown here, which the retry test relies on when it starts without
    // registering any.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(contentDir->path())) fs::remove_all(entry.path());
        bucket = "bundles-" + std::to_string(++serial);
        access = "AKTEST" + std::to_string(serial) + "ABCDEFGHIJKLMN";
        secret = "secret-" + std::to_string(serial) + "-0123456789abcdefghijklmnopqrstuv";
    }
    // Not part of SetUp, because one test must begin with unknown keys. The registration ties the
    // key pair to a single bucket, and requests for another bucket are refused.
    void RegisterKeys() {
        test_support::BackendHttpClient http(server->Port());
        auto reply = http.Send("POST", "/test/objects/keys",
                               nlohmann::json{{"accessKey", access}, {"secretKey", secret}, {"bucket", bucket}}.dump());
        ASSERT_EQ(reply.status, 200) << reply.body;
    }
    // An uploader for this test's keys, with the fixture's secret unless another is given. The
    // sleep hook captures the fixture and not the uploader, so it stays valid when the uploader is
    // returned, but the uploader must not outlive the test.
    BundleS3Uploader Uploader(std::string withSecret = {}) {
        BundleS3Uploader uploader(access, withSecret.empty() ? secret : withSecret, bucket);
        uploader.DefaultServiceUrl = ObjectsUrl();
        uploader.SleepFor = [this](std::chrono::milliseconds span) {
            waits.push_back(span);
            // Called after the wait has been recorded, so the hook sees the current wait already
            // counted in waits.
            if (onSleep) onSleep();
        };
        return uploader;
    }
    static std::string ObjectsUrl() { return server->BaseUrl() + "/objects"; }
    // The object as the content server serves it, or the status.
    static std::string Served(const std::string& key) {
        // A refusal is turned into text such as "status 404", so one comparison covers both the
        // body and the absence of an object.
        test_support::BackendHttpClient http(server->Port());
        auto reply = http.Send("GET", "/cdn/" + key);
        return reply.status == 200 ? reply.body : "status " + std::to_string(reply.status);
    }
    // Picks the messages of one type and keeps the order in which they were logged, so the last
    // element is the latest attempt.
    std::vector<std::string> Lines(platform::log::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& entry : log->entries)
            if (entry.type == type) lines.push_back(entry.message);
        return lines;
    }
    // Called at the end of tests that log, failures included, as error messages are where request
    // details would most easily slip in. The signature is searched for by its header field, since
    // its value differs for every request.
    void ExpectNoSecretsLogged() const {
        for (const auto& entry : log->entries) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find(access), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find("Signature="), std::string::npos) << entry.message;
        }
    }

    static inline test_support::TempDir* contentDir = new test_support::TempDir();
    static inline test_support::BackendServerFixture* server = nullptr;
    static inline int serial = 0;
    std::string bucket, access, secret;
    std::vector<std::chrono::milliseconds> waits;
    std::function<void()> onSleep;
    test_support::TempDir build;
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    // Must be declared after the recorder: members are built in order, and this one installs the
    // recorder as log handler. Being destroyed first, it ends the capture while the recorder still
    // exists.
    platform::log::ScopedLogHandler logScope{log};
};

TEST(BundleUploadPrefixes, DirectoryAndFilePrefixes) {
    struct Case {
        std::string first, platform, directory, file;
    } cases[] = {
        {"1.2.3", "Android_GP", "1.2.3/Android_GP/", "1.2.3/Android_GP/"},
        {"1.2.3", "", "1.2.3/", "1.2.3/"},
        {"", "", "/", ""},
        {"", "IOS", "/IOS/", "/IOS/"},
    };
    // The two prefixes differ only when both parts are empty: the directory form is then "/" and
    // the file form is empty, so a file's key gets no leading slash.
    for (const auto& c : cases) {
        EXPECT_EQ(BundleS3Uploader::DirectoryPrefix(c.first, c.platform), c.directory) << c.first << "|" << c.platform;
        EXPECT_EQ(BundleS3Uploader::FilePrefix(c.first, c.platform), c.file) << c.first << "|" << c.platform;
    }
    // The delay doubles from one second and stops at sixty. Attempt 4 gives 2 * 2 * 2 = 8, attempt
    // 7 would give 64 and is cut to 60. Attempt 30 checks that the limit still holds where plain
    // doubling would be enormous.
    EXPECT_EQ(BundleS3Uploader::RetryDelay(1), std::chrono::seconds(1));
    EXPECT_EQ(BundleS3Uploader::RetryDelay(4), std::chrono::seconds(8));
    EXPECT_EQ(BundleS3Uploader::RetryDelay(7), std::chrono::seconds(60));
    EXPECT_EQ(BundleS3Uploader::RetryDelay(30), std::chrono::seconds(60));
}

TEST_F(BundleUpload, UploadsEveryBundleOfTheTreeUnderItsPrefixForTheContentServer) {
    RegisterKeys();
    Write(build.path() / "levelpack1.bundle", "pack one");
    Write(build.path() / "common" / "ui.bundle", "shared ui");
    Write(build.path() / "catalog.json", "{}");
    // Each file has its own length, from 3000 to 3011 bytes, so a body stored under the wrong key
    // would show.
    for (int i = 0; i < 12; ++i) Write(build.path() / "many" / ("b" + std::to_string(i) + ".bundle"), std::string(3000 + i, 'x'));
    // An older object already lies under one of the keys and has to be replaced.
    Write(contentDir->path() / "1.2.3" / "Android_GP" / "levelpack1.bundle", "stale");

    Uploader().UploadDirectory(build.path(), "1.2.3", "Android_GP", ObjectsUrl());

    EXPECT_EQ(Served("1.2.3/Android_GP/levelpack1.bundle"), "pack one");
    EXPECT_EQ(Served("1.2.3/Android_GP/common/ui.bundle"), "shared ui");
    EXPECT_EQ(Served("1.2.3/Android_GP/many/b11.bundle"), std::string(3011, 'x'));
    EXPECT_EQ(Served("1.2.3/Android_GP/catalog.json"), "status 404") << "only bundles go up";
    // No waits and a single log line with #1 mean that the first attempt carried the whole tree.
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(Lines(platform::log::LogType::Log),
              std::vector<std::string>{"Upload " + build.path().string() + " into 1.2.3/Android_GP/ using local-1 #1"});
    ExpectNoSecretsLogged();
}

TEST_F(BundleUpload, ThreeFailedAttemptsWaitLongerEachTimeAndTheFourthSucceeds) {
    Write(build.path() / "a.bundle", "A");
    // The keys become known only while the third wait passes.
    onSleep = [this] {
        // The first two waits change nothing, so attempts 1 to 3 fail. The keys are registered
        // during the third wait, and attempt 4 is the first that can succeed.
        if (waits.size() == 3) RegisterKeys();
    };
    // Without a service address the uploader falls back on DefaultServiceUrl, which the helper has
    // pointed at the local server. An empty platform leaves the prefix at "2.0/".
    Uploader().UploadDirectory(build.path(), "2.0", "", std::nullopt);
    EXPECT_EQ(Served("2.0/a.bundle"), "A");
    const auto failures = Lines(platform::log::LogType::Error);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_TRUE(failures[0].starts_with("Try 1 failed with error: ")) << failures[0];
    EXPECT_NE(failures[2].find("unknown access key"), std::string::npos) << failures[2];
    // These are RetryDelay(1) to RetryDelay(3); the seconds convert to milliseconds without loss.
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(1), std::chrono::seconds(2),
                                                             std::chrono::seconds(4)}));
    EXPECT_EQ(Lines(platform::log::LogType::Log).back(), "Upload " + build.path().string() + " into 2.0/ using local-1 #4");
    ExpectNoSecretsLogged();
}

TEST_F(BundleUpload, AWrongSecretIsRefusedFiveTimesThenTheUploadThrows) {
    RegisterKeys();
    Write(build.path() / "a.bundle", "A");
    // The wrong secret contains the right one, so the log check at the end would notice either of
    // them.
    auto uploader = Uploader("not-the-secret-" + secret);
    try {
        uploader.UploadDirectory(build.path(), "3.0", "", ObjectsUrl());
        FAIL() << "uploaded with a wrong key";
    } catch (const std::runtime_error& error) {
        // After the last attempt the caller gets one general error; the cause of each failure is
        // found in the log alone.
        EXPECT_STREQ(error.what(), "Can't upload bundles.");
    }
    EXPECT_EQ(Lines(platform::log::LogType::Error).size(), 5u);
    // Five attempts have four gaps between them, so the uploader gives up without a pause at the
    // end.
    EXPECT_EQ(waits.size(), 4u) << "no wait after the last attempt";
    EXPECT_EQ(Served("3.0/a.bundle"), "status 404");
    ExpectNoSecretsLogged();
}

TEST_F(BundleUpload, TheStoreRefusesUnsignedTamperedAndOutOfBucketRequests) {
    RegisterKeys();
    platform::net::ObjectStoreClient::Options options;
    options.ServiceUrl = ObjectsUrl();
    platform::net::ObjectStoreClient good({access, secret}, options);
    // Differs from the other client in the secret alone, so a refusal can only come from the
    // signature.
    platform::net::ObjectStoreClient wrong({access, secret + "x"}, options);
    good.PutObject(bucket, "k/one.bundle", "1", "public-read");
    EXPECT_EQ(Served("k/one.bundle"), "1");

    // Turns the outcome into a number: the status carried by the store's exception, or 200 if the
    // call returns. Other exceptions pass through and fail the test.
    auto status = [](const std::function<void()>& call) -> long {
        try {
            call();
        } catch (const platform::net::ObjectStoreError& error) {
            return error.Status();
        }
        return 200;
    };
    EXPECT_EQ(status([&] { wrong.PutObject(bucket, "k/two.bundle", "2"); }), 403);
    EXPECT_EQ(status([&] { wrong.DeleteObject(bucket, "k/one.bundle"); }), 403);
    // The signature is valid here, but the key pair was registered for another bucket, so the
    // answer is 403. A file name starting with a dot is a malformed key and gives 400.
    EXPECT_EQ(status([&] { good.PutObject("another-bucket", "k/two.bundle", "2"); }), 403);
    EXPECT_EQ(status([&] { good.PutObject(bucket, "k/.hidden", "2"); }), 400);
    // The object is still served, so the refused delete above had no effect.
    EXPECT_EQ(Served("k/one.bundle"), "1");

    // A body changed on the way no longer matches its signed digest.
    const std::string date = "20261231T000000Z";
    const std::string path = "/objects/" + bucket + "/k/three.bundle";
    // The request is put together by hand because the client would always compute the digest from
    // the body it sends. Here the digest and signature belong to "original", and the body can be
    // varied apart from them.
    const std::string digest = platform::net::Sha256Hex("original");
    const std::string signature = platform::net::ObjectStoreSignature(secret, "PUT", path, date, digest);
    test_support::BackendHttpClient http(server->Port());
    const test_support::BackendHttpClient::Headers headers = {
        {"X-Store-Date", date}, {"X-Content-Sha256", digest},
        {"Authorization", "STORE-HMAC-SHA256 Credential=" + access + ", Signature=" + signature}};
    // The signature covers the declared digest and so passes; the body then fails to match that
    // digest, giving 400 and not 403. The same headers with the original body succeed, and without
    // headers the request counts as unsigned.
    EXPECT_EQ(http.Send("PUT", path, "tampered", headers, "application/octet-stream").status, 400);
    EXPECT_EQ(http.Send("PUT", path, "original", headers, "application/octet-stream").status, 200);
    EXPECT_EQ(http.Send("PUT", path, "original", {}, "application/octet-stream").status, 403);

    // A signed key that climbs out of the store's folder is refused before anything is written.
    const std::string escape = "/objects/" + bucket + "/k/../../escape.bundle";
    const test_support::BackendHttpClient::Headers escapeHeaders = {
        {"X-Store-Date", date}, {"X-Content-Sha256", digest},
        {"Authorization", "STORE-HMAC-SHA256 Credential=" + access + ", Signature=" +
                              platform::net::ObjectStoreSignature(secret, "PUT", escape, date, digest)}};
    // The signature is made over this very path and the digest fits the body, so the 400 is due to
    // the path alone.
    EXPECT_EQ(http.Send("PUT", escape, "original", escapeHeaders, "application/octet-stream").status, 400);
    // Objects are stored by key under the content folder, so "k/../../escape.bundle" would resolve
    // to a file beside that folder, and this is where it is looked for.
    EXPECT_FALSE(fs::exists(contentDir->path().parent_path() / "escape.bundle"));

    // Deleting twice must not throw: removing an object that is already gone counts as success.
    good.DeleteObject(bucket, "k/one.bundle");
    good.DeleteObject(bucket, "k/one.bundle");
    EXPECT_EQ(Served("k/one.bundle"), "status 404");
}

TEST_F(BundleUpload, OneFileGoesUpOnceAndAFailedDeleteIsOnlyLogged) {
    RegisterKeys();
    Write(build.path() / "settings.bundle", "S");
    // The key is the file prefix followed by the name, here "packs/IOS/" and "settings.bundle";
    // the folder on disk does not enter into it.
    Uploader().UploadFile("settings.bundle", build.path().string(), "packs", "IOS", ObjectsUrl());
    EXPECT_EQ(Served("packs/IOS/settings.bundle"), "S");
    EXPECT_EQ(Lines(platform::log::LogType::Log).back(),
              "Upload settings.bundle from " + build.path().string() + " into packs/IOS/ using local-1 with key packs/IOS/settings.bundle");

    auto wrong = Uploader("wrong");
    // The store's own exception reaches the caller directly, unlike the directory upload, which
    // retries and then throws a general error.
    EXPECT_THROW(wrong.UploadFile("settings.bundle", build.path().string(), "packs", "", ObjectsUrl()),
                 platform::net::ObjectStoreError);
    EXPECT_TRUE(waits.empty()) << "a single file has one attempt";
    // Takes the full key, prefix included. The failure is logged and swallowed, so a caller cannot
    // learn from the call itself whether the object is gone.
    wrong.DeleteObject("packs/IOS/settings.bundle");
    const auto errors = Lines(platform::log::LogType::Error);
    // One error in total: the delete logged it, while the upload that threw before left its report
    // to the exception.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Fail delete object packs/IOS/settings.bundle on S3 with error: \"")) << errors[0];
    EXPECT_EQ(Served("packs/IOS/settings.bundle"), "S");
    ExpectNoSecretsLogged();
}

}  // namespace
