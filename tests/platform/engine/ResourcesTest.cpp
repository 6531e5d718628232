// Built-in resources: sprites by path, answered in the next frame, and paths
// that would leave the resources folder.

#include "platform/engine/render/Resources.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::engine::Resources;
using platform::engine::Sprite;

// A path is refused when a whole segment is "..", wherever it stands; "..b" is an ordinary name
// and passes. Empty paths, a leading slash and backslashes are refused too.
TEST(ResourcesTest, SafePaths) {
    struct Case {
        const char* path;
        bool safe;
    };
    for (const Case& c : {Case{"Icons/Resources/Wood", true}, Case{"Wood", true}, Case{"a/..b/c", true},
                          Case{"", false}, Case{"..", false}, Case{"../x", false}, Case{"a/../b", false},
                          Case{"a/..", false}, Case{"/abs", false}, Case{"a\\b", false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe);
    }
}

TEST(ResourcesTest, AnswersInTheNextFrameInRequestOrder) {
    test_support::TempDir content;
    std::filesystem::create_directories(content.path() / "resources" / "Icons");
    // The content is just the text "png", so the answer expected below does not depend on a
    // readable image.
    std::ofstream(content.path() / "resources" / "Icons" / "Wood.png") << "png";
    // This file does exist one level above the resources folder, so the empty answer for
    // "../outside" comes from the path and not from a missing file.
    std::ofstream(content.path() / "outside.png") << "png";
    test_support::HostHarness harness(content.path());
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);

    std::vector<std::pair<std::string, std::optional<Sprite>>> answers;
    for (const char* path : {"Icons/Wood", "Icons/Stone", "../outside"}) {
        // The callback holds answers by reference, so it has to run while that vector is alive;
        // the Step below sees to that.
        Resources::LoadSpriteAsync(path, [&answers, path](const std::optional<Sprite>& sprite) {
            answers.emplace_back(path, sprite);
        });
    }
    // Nothing may be answered inside the request itself, not even a refused path.
    EXPECT_TRUE(answers.empty());
    harness.Step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].first, "Icons/Wood");
    ASSERT_TRUE(answers[0].second.has_value());
    EXPECT_EQ(answers[0].second->name, "Icons/Wood");
    EXPECT_FALSE(answers[1].second.has_value());
    EXPECT_FALSE(answers[2].second.has_value());
    // The missing "Icons/Stone" is answered empty without a log entry; the single error belongs to
    // the refused path.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].type, platform::log::LogType::Error);
    EXPECT_NE(log->entries[0].message.find("../outside"), std::string::npos);
}

}  // namespace
