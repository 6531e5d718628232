// The local bundle provider: assets of its folder by relative path; a path
// that is missing or would leave the folder gets nothing.

#include "online/packs/IBundleProvider.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Turns the callback into a return value. The lambda writes to locals by reference, so the
// callback has to come before GetAssetFromBundleAsync returns. `got` starts as "unset", so an ask
// left unanswered cannot pass for nullopt.
std::optional<std::string> Ask(online::IBundleProvider& provider, const std::string& path) {
    int calls = 0;
    std::optional<std::string> got = "unset";
    provider.GetAssetFromBundleAsync(path, [&](std::optional<std::string> bytes) {
        ++calls;
        got = std::move(bytes);
    });
    EXPECT_EQ(calls, 1) << path;
    return got;
}

TEST(LocalBundleProviderTest, ServesItsFolderOnlyAndAnswersEveryAsk) {
    test_support::TempDir root;
    std::filesystem::create_directories(root.path() / "bundles" / "Assets" / "Audio");
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "RI".
    std::ofstream(root.path() / "bundles" / "Assets" / "Audio" / "Click.wav", std::ios::binary) << std::string("RI\0FF", 5);
    std::ofstream(root.path() / "secret.txt") << "outside";
    online::LocalBundleProvider provider(root.path() / "bundles");

    EXPECT_EQ(Ask(provider, "Assets/Audio/Click.wav"), std::string("RI\0FF", 5));
    // secret.txt exists, so the last three paths fail for leaving the folder, not for a missing
    // file. "Assets/Audio" is there too, but as a folder.
    for (const std::string& path : std::vector<std::string>{"Assets/Audio/Missing.wav", "", "Assets/Audio", "../secret.txt",
                                   "Assets/../../secret.txt", (root.path() / "secret.txt").string()}) {
        EXPECT_EQ(Ask(provider, path), std::nullopt) << path;
    }
    // Without a folder the provider is still ready and still calls back.
    online::LocalBundleProvider none;
    EXPECT_TRUE(none.IsReady());
    EXPECT_EQ(Ask(none, "Assets/Audio/Click.wav"), std::nullopt);
}

}  // namespace
