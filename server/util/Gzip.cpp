/*
 * Compresses a whole text into gzip bytes with one zlib call and throws std::runtime_error when
 * zlib cannot start or finish.
 */
#include "server/util/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace server {

std::string GzipCompress(std::string_view text) {
    z_stream stream{};
    // 15 is the largest window; the added 16 makes zlib write a gzip header and trailer instead of
    // its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: cannot start");
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: cannot compress");
    out.resize(stream.total_out);
    return out;
}

}  // namespace server
