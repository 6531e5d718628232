/*
 * Inflates gzip data through a fixed buffer, appending each piece to the output until the last
 * member has ended. Every failure surfaces as a GzipError, and the zlib state is released before
 * the function returns or throws.
 */
#include "platform/net/Gzip.h"

#include <zlib.h>

namespace platform::net {

bool LooksGzipped(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

std::string Gunzip(std::string_view bytes) { return Gunzip(bytes, 0); }

std::string Gunzip(std::string_view bytes, std::size_t maxBytes) {
    if (!LooksGzipped(bytes)) throw GzipError("Not gzip data");
    z_stream stream{};
    // 15 is the largest window; the added 16 makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) throw GzipError("Cannot start gzip decompression");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string output;
    char buffer[16384];
    int result = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // Checked before appending, so output never exceeds maxBytes and the subtraction cannot
        // wrap. With a limit of 20000, the first 16384 bytes fit and the next round may add 3616.
        // Zero means no limit.
        if (maxBytes != 0 && produced > maxBytes - output.size()) {
            inflateEnd(&stream);
            throw GzipError("gzip data unpacks to more than " + std::to_string(maxBytes) + " bytes");
        }
        output.append(buffer, produced);
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0) break;
            // Another member follows.
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        if (result != Z_OK) break;
        if (stream.avail_in == 0 && stream.avail_out != 0) {
            result = Z_BUF_ERROR;  // input used up before the stream ended
            break;
        }
    }
    std::string message = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    if (result == Z_STREAM_END) return output;
    if (result == Z_BUF_ERROR) throw GzipError("gzip data ends early");
    throw GzipError("Corrupt gzip data" + (message.empty() ? std::string() : ": " + message));
}

}  // namespace platform::net
