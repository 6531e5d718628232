/*
 * Packs text with zlib and checks that Gunzip restores it, obeys a size limit and throws GzipError
 * on bad input. Compress makes one gzip member per call, so joining two results gives a stream
 * with several members.
 */
#include "platform/net/Gzip.h"

#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace {

std::string Compress(const std::string& text) {
    z_stream stream{};
    // Adding 16 to the 15 window bits makes zlib write a gzip wrapper instead of a zlib one.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // The buffer was sized from deflateBound, so one call with Z_FINISH can complete the stream;
    // total_out then gives the real length.
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(Gunzip, UnpacksStreamsAndJoinsMembers) {
    std::string big(200000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(platform::net::Gunzip(Compress(big)), big);
    EXPECT_EQ(platform::net::Gunzip(Compress("")), "");
    EXPECT_EQ(platform::net::Gunzip(Compress("one ") + Compress("two")), "one two");
}

TEST(Gunzip, ALimitStopsUnpackingPastItsSize) {
    const std::string bomb(4 * 1024 * 1024, '\0');
    const std::string packed = Compress(bomb);
    EXPECT_LT(packed.size(), 8u * 1024);
    EXPECT_THROW(platform::net::Gunzip(packed, 1024 * 1024), platform::net::GzipError);
    EXPECT_EQ(platform::net::Gunzip(packed, bomb.size()), bomb);
    // The limit is inclusive and covers all members together: "one two" is 7 bytes, so 7 passes
    // and 6 throws.
    EXPECT_EQ(platform::net::Gunzip(Compress("one ") + Compress("two"), 7), "one two");
    EXPECT_THROW(platform::net::Gunzip(Compress("one ") + Compress("two"), 6), platform::net::GzipError);
}

TEST(Gunzip, RefusesWhatIsNotACompleteGzipStream) {
    std::string whole = Compress(test_support::LoopbackServer::GzipText());
    std::string corrupt = whole;
    // Index 12 lies past the ten-byte gzip header, so the damage hits the compressed data. Cutting
    // off just the last byte, as below, shortens the trailer instead.
    corrupt[12] ^= 0x55;
    const std::vector<std::string> bad = {"", "plain text", "\x1F", whole.substr(0, whole.size() / 2),
                                          whole.substr(0, whole.size() - 1), corrupt, whole + "trailing junk"};
    for (const auto& bytes : bad) EXPECT_THROW(platform::net::Gunzip(bytes), platform::net::GzipError) << bytes.size();
    EXPECT_FALSE(platform::net::LooksGzipped("H4sI"));
    EXPECT_TRUE(platform::net::LooksGzipped(whole));
}

}  // namespace
