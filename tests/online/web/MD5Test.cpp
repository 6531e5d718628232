#include "online/web/MD5.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(MD5Test, ASCIIIsDigestedAsItStandsAndEveryOtherUnitAsAQuestionMark) {
    // (text, the ASCII text whose digest it has)
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"level_completed", "level_completed"},
        {"Gr\xC3\xBC\xC3\x9F" "e", "Gr??e"},        // two letters of two bytes
        {"a\xE2\x82\xAC" "b", "a?b"},               // one of three bytes
        {"a\xF0\x9F\x98\x80" "b", "a??b"},          // beyond the basic plane: two units
        {"level_\xD1\x81ompleted", "level_?ompleted"},  // the Cyrillic letter in a shipped key
        {"a\xFF" "b", "a?b"},                       // a byte that starts nothing
        {"a\xE2\x82", "a??"},                       // a cut sequence: each byte on its own
        {"\xED\xA0\x80", "???"},                    // an encoded surrogate is no letter
    };
    for (const auto& [text, ascii] : cases) {
        EXPECT_EQ(online::MD5::ComputeMD5(text), online::MD5::ComputeMD5(ascii)) << ascii;
    }
    EXPECT_EQ(online::MD5::ComputeMD5("Gr\xC3\xBC\xC3\x9F" "e"), "5FBCF22217C05FCC6A2D04B1C71F5A3D");
    EXPECT_EQ(online::MD5::ComputeMD5("a\xF0\x9F\x98\x80" "b"), "5C04ABB6B0CAB26B9DF5BAA55E1A21D7");
    EXPECT_EQ(online::MD5::ComputeMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
