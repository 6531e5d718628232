#include "platform/net/Md5.h"
#include "tests/support/Paths.h"

#include <fstream>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::net::Md5;

TEST(Md5Test, GivesTheReferenceDigestsInUpperCase) {
    // The test suite of RFC 1321, appendix A.5.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(Md5::HexDigest(input), digest) << input;
}

TEST(Md5Test, DigestsEveryByteIncludingNul) {
    const std::string withNul("a\0b", 3);
    EXPECT_NE(Md5::HexDigest(withNul), Md5::HexDigest("a"));
    EXPECT_EQ(Md5::HexDigest(withNul), "70350F6027BCE3713F6B76473084309B");
}

}  // namespace

namespace {

TEST(Md5Test, AFileDigestsAsItsBytesAcrossPieces) {
    test_support::TempDir folder;
    const auto file = folder.path() / "pack";
    std::string bytes(3 * (1 << 20) + 17, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(Md5::HexDigestOfFile(file), Md5::HexDigest(bytes));
    EXPECT_THROW(Md5::HexDigestOfFile(folder.path() / "missing"), std::runtime_error);
}

}  // namespace
