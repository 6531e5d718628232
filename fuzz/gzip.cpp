// gzip: bytes unpack or are refused with GzipError. The input packed as gzip
// unpacks to itself, and what unpacks, packed again, unpacks the same.

#include "FuzzSupport.h"

#include "platform/net/Gzip.h"

#include <zlib.h>

#include <string>

namespace {

std::string Pack(std::string_view bytes) {
    z_stream stream{};
    // Window bits 15 plus 16 make zlib write a gzip header and trailer instead of its own wrapper.
    FUZZ_CHECK(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK);
    // The bound is asked for after deflateInit2, so it counts the gzip wrapper, and one Z_FINISH
    // call can then reach Z_STREAM_END.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    FUZZ_CHECK(deflate(&stream, Z_FINISH) == Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view bytes = fuzz::Text(data, size);
    // Outside the try on purpose: a GzipError for bytes packed here escapes and ends the run as a
    // failure.
    FUZZ_CHECK(platform::net::Gunzip(Pack(bytes)) == bytes);
    try {
        const std::string unpacked = platform::net::Gunzip(bytes);
        FUZZ_CHECK(platform::net::LooksGzipped(bytes));
        // A small input can unpack to a huge one, so only results up to 1 MiB are packed again.
        if (unpacked.size() <= (1u << 20)) FUZZ_CHECK(platform::net::Gunzip(Pack(unpacked)) == unpacked);
    } catch (const platform::net::GzipError&) {
    }
    return 0;
}
