#include "platform/os/DeviceIdentifier.h"
#include "platform/os/Guid.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::os::AppSpecificIdentifier;
using platform::os::DeviceUniqueIdentifier;
using platform::os::ReadMachineId;

constexpr const char* kMachineId = "0123456789ABCDEF0123456789abcdef";

fs::path WriteFile(const test_support::TempDir& dir, const std::string& name, const std::string& text) {
    const fs::path file = dir.path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST(DeviceIdentifierTest, TheFirstWellFormedMachineIdIsRead) {
    test_support::TempDir dir;
    struct Case {
        std::string text;
        bool wellFormed;
    };
    const std::vector<Case> cases = {
        {std::string(kMachineId) + "\n", true},
        {kMachineId, true},
        {"", false},
        {"0123456789abcdef0123456789abcde\n", false},     // 31 digits
        {"0123456789abcdef0123456789abcdef0\n", false},   // 33 digits
        {"0123456789abcdef0123456789abcdeg\n", false},    // not hexadecimal
        {"0123456789abcdef 123456789abcdef\n", false},
    };
    const fs::path fallback = WriteFile(dir, "fallback", "ffffffffffffffffffffffffffffffff\n");
    for (const auto& c : cases) {
        const fs::path first = WriteFile(dir, "first", c.text);
        const std::vector<fs::path> files{dir.path() / "missing", first, fallback};
        EXPECT_EQ(ReadMachineId(files),
                  c.wellFormed ? "0123456789abcdef0123456789abcdef" : "ffffffffffffffffffffffffffffffff")
            << c.text;
    }
    const std::vector<fs::path> none{dir.path() / "missing"};
    EXPECT_EQ(ReadMachineId(none), "");
    EXPECT_EQ(DeviceUniqueIdentifier("org.example.game", none), "") << "no machine id, no identifier";
}

TEST(DeviceIdentifierTest, TheIdentifierIsAStableDigestThatHidesTheMachineId) {
    test_support::TempDir dir;
    const std::vector<fs::path> files{WriteFile(dir, "machine-id", std::string(kMachineId) + "\n")};
    const std::string id = DeviceUniqueIdentifier("org.example.game", files);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(id, DeviceUniqueIdentifier("org.example.game", files)) << "the same every run";
    EXPECT_EQ(id, AppSpecificIdentifier("0123456789abcdef0123456789abcdef", "org.example.game"))
        << "letter case of the machine id does not matter";
    EXPECT_NE(id, "0123456789abcdef0123456789abcdef");
    EXPECT_NE(id, DeviceUniqueIdentifier("org.example.other", files)) << "another application sees another id";
    EXPECT_NE(id, AppSpecificIdentifier("1123456789abcdef0123456789abcdef", "org.example.game"));
    EXPECT_EQ(AppSpecificIdentifier("not a machine id", "org.example.game"), "");
}

TEST(GuidTest, GuidsAreVersionFourTextsThatDoNotRepeat) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string guid = platform::os::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        EXPECT_TRUE(seen.insert(guid).second) << guid;
    }
}

}  // namespace
