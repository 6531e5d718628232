/*
 * Downloads from a local server into a temporary directory and checks what is left on disk.
 * DownloadFileAsync starts the transfer, and draining the dispatcher while polling progress brings
 * the callbacks to the test. The payload is 5000 bytes, so a limit of 10000 lets it through and
 * 4000 stops it.
 */
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/net/FileDownloadClient.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace {

using platform::net::FileDownloadClient;

TEST(FileDownloadClient, AFileTakesItsNameOnlyWhenWholeAndWithinTheLimit) {
    test_support::TempDir served;
    test_support::TempDir device;
    // The unnamed stream closes at the end of the statement, so all 5000 bytes are on disk before
    // the server is asked for them.
    std::ofstream(served.path() / "levelpack2", std::ios::binary) << std::string(5000, 'x');
    test_support::LoopbackServer server(served.path());
    platform::dispatch::MainThreadDispatcher dispatcher;
    struct Case {
        const char* what;
        std::string path;
        std::int64_t limit;
        bool success;
        FileDownloadClient::ErrorKind kind;
    } cases[] = {
        {"whole", "/levelpack2", 10000, true, FileDownloadClient::ErrorKind::None},
        {"too large", "/levelpack2", 4000, false, FileDownloadClient::ErrorKind::Other},
        {"missing on the server", "/levelpack9", 10000, false, FileDownloadClient::ErrorKind::Network},
    };
    for (const auto& c : cases) {
        const auto file = device.path() / "got";
        // The cases share one target name, and the file left by the successful case would make the
        // existence check of the next one fail.
        std::filesystem::remove(file);
        FileDownloadClient client(dispatcher, c.limit);
        std::optional<FileDownloadClient::Completed> completed;
        std::vector<int> percentages;
        client.DownloadProgressChanged = [&](const auto& progress) { percentages.push_back(progress.ProgressPercentage); };
        client.DownloadFileCompleted = [&](const auto& done) { completed = done; };
        client.DownloadFileAsync(server.Url(c.path), file);
        // Nothing has been drained yet, so the client counts as busy and a second start must
        // throw.
        EXPECT_TRUE(client.IsBusy());
        EXPECT_THROW(client.DownloadFileAsync(server.Url(c.path), file), std::logic_error) << "one at a time";
        ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] {
            client.PollProgress();
            return completed.has_value();
        })) << c.what;
        EXPECT_FALSE(client.IsBusy());
        EXPECT_EQ(completed->Success, c.success) << c.what;
        EXPECT_EQ(completed->Kind, c.kind) << c.what;
        EXPECT_EQ(std::filesystem::exists(file), c.success) << c.what;
        // The partial file beside the target must be gone in every outcome, whether the download
        // succeeded or failed.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".download")) << c.what;
        if (c.success) {
            EXPECT_EQ(std::filesystem::file_size(file), 5000u);
            ASSERT_FALSE(percentages.empty());
            EXPECT_EQ(percentages.back(), 100);
        }
    }
}

}  // namespace
