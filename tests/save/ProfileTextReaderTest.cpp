// The profile reader walks a text in blocks of bytes: an escape, a UTF-8
// sequence or a flaw must read the same wherever it falls against a block's
// edge.

#include "save/TextKeyValueStorage.h"
#include "save/codecs/CodecExceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace save {
namespace {

// The flaw table below uses the same struct but leaves `read` empty, as a refused text has no
// value to compare.
struct Special {
    const char* name;
    std::string stored;  // as it stands inside the quoted value
    std::string read;
};

// Wraps the value in the writer's layout. The part before it is 17 bytes long, so with 0 to 40
// filler bytes a special sequence starts at offsets 17 to 57: 41 starts in a row, which meet every
// position within a block of 16 or 32 bytes.
std::string Member(const std::string& stored) { return "{\n        \"k\" : \"" + stored + "\"\n    }"; }

TEST(ProfileTextReaderTest, SpecialBytesReadTheSameAtEveryOffset) {
    // In "backslash then quote" the reader sees an escaped backslash followed by an escaped quote.
    // A scan that looks just one byte back, or loses count of the backslashes at a block's edge,
    // would end the string in the wrong place.
    const Special specials[] = {
        {"escaped quote", "\\\"", "\""},
        {"two escaped quotes", "\\\"\\\"", "\"\""},
        {"escaped backslash", "\\\\", "\\"},
        {"backslash then quote", "\\\\\\\"", "\\\""},
        {"line feed", "\\n", "\n"},
        {"unicode escape", "\\u00e9", "\xC3\xA9"},
        {"surrogate pair", "\\ud83d\\ude00", "\xF0\x9F\x98\x80"},
        {"two-byte letter", "\xC3\xA9", "\xC3\xA9"},
        {"three-byte letter", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"four-byte letter", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& special : specials) {
        for (std::size_t before = 0; before <= 40; ++before) {
            // With 0 the closing quote follows the sequence at once; with 1 and 17 plain bytes
            // follow, so that the reader must also resume ordinary copying at the right byte.
            for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{17}}) {
                const std::string head(before, 'x');
                const std::string tail(after, 'y');
                TextKeyValueStorage storage(NumberCulture::Invariant());
                ASSERT_NO_THROW(storage.LoadJSON(Member(head + special.stored + tail)))
                    << special.name << " after " << before;
                EXPECT_EQ(storage.Storage, (TextKeyValueStorage::Map{{"k", head + special.read + tail}}))
                    << special.name << " after " << before << ", " << after << " more";
            }
        }
    }
}

TEST(ProfileTextReaderTest, FlawsAreFoundAtEveryOffset) {
    const Special flaws[] = {
        {"control byte", "\x01", ""},
        {"byte that is no UTF-8", "\xFF", ""},
        {"cut UTF-8 sequence", "\xE2\x82", ""},
        {"unknown escape", "\\x", ""},
        {"lone surrogate", "\\ud83d", ""},
    };
    for (const auto& flaw : flaws) {
        for (std::size_t before = 0; before <= 40; ++before) {
            TextKeyValueStorage storage(NumberCulture::Invariant());
            storage.SetText("kept", "7");
            EXPECT_THROW(storage.LoadJSON(Member(std::string(before, 'x') + flaw.stored + "y")), DecodeException)
                << flaw.name << " after " << before;
            EXPECT_EQ(storage.Storage, (TextKeyValueStorage::Map{{"kept", "7"}})) << flaw.name;
        }
    }
}

TEST(ProfileTextReaderTest, AStringCutAtTheEndOfTheTextIsRefused) {
    for (std::size_t before = 0; before <= 40; ++before) {
        // The text stops inside the string in four states: between characters, after a bare
        // backslash, with two of the four hex digits, and after the lead byte of a two-byte
        // letter. The reader must notice the end of the text in each instead of reading on. The
        // opening here is 6 bytes long, so the cuts follow 6 to 46 bytes of text.
        for (const std::string end : {"", "\\", "\\u00", "\xC3"}) {
            TextKeyValueStorage storage(NumberCulture::Invariant());
            EXPECT_THROW(storage.LoadJSON("{\"k\":\"" + std::string(before, 'x') + end), DecodeException)
                << before << " bytes, then " << end.size();
        }
    }
}

}  // namespace
}  // namespace save
