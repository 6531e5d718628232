/*
 * Checks that the Base64 reader turns accepted text into exact bytes and refuses malformed text
 * with a LegacySaveException naming the position.
 */
#include "save/LegacySaveException.h"
#include "save/legacy/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace save {
namespace {

std::string Decoded(std::string_view text) {
    auto bytes = Base64Decode(text);
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64DecodeTest, DecodesPaddedAndUnpaddedGroupsAndSkipsLineBreaks) {
    EXPECT_EQ(Decoded("QUJD"), "ABC");
    EXPECT_EQ(Decoded("QQ=="), "A");
    EXPECT_EQ(Decoded("QUI="), "AB");
    EXPECT_EQ(Decoded("QUJD\r\nREVG"), "ABCDEF");
    EXPECT_EQ(Decoded(""), "");
    // '+' is 62, '/' is 63 and '8' is 60, so the bits 111110 111111 1111(00) make FB FF.
    EXPECT_EQ(Decoded("+/8="), std::string("\xFB\xFF", 2));
}

TEST(Base64DecodeTest, RejectsMalformedTextWithItsPosition) {
    for (std::string_view bad : {"QU=D", "Q===", "QUJ", "QU%D", "QQ==QUJD", "==", "QQ==="}) {
        EXPECT_THROW(Base64Decode(bad), LegacySaveException) << bad;
    }
    try {
        Base64Decode("QU%D");
        FAIL();
    } catch (const LegacySaveException& error) {
        // Positions count from zero: '%' is the third character.
        EXPECT_NE(std::string(error.what()).find("at 2"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace save
