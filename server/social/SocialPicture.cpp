/*
 * Builds a one-colour PNG in memory. The user id is hashed to a colour, rows of that colour are
 * compressed with zlib, and PutChunk frames header, pixels and end mark behind the signature.
 */
#include "server/social/SocialPicture.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace server::social {

namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, but the CRC covers type and data, so the two are joined first.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    PutBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string PictureOf(std::string_view userId, int side) {
    side = std::clamp(side, 1, 512);
    std::uint32_t hash = 2166136261u;
    // FNV-1a, wrapping at 32 bits; the cast stops bytes above 127 from being sign-extended. An
    // empty id leaves 0x811C9DC5, so the colour is (197, 157, 28).
    for (char c : userId) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const unsigned char rgb[3] = {static_cast<unsigned char>(hash), static_cast<unsigned char>(hash >> 8),
                                  static_cast<unsigned char>(hash >> 16)};

    std::vector<unsigned char> raw;
    // A filter byte precedes each row: side 2 takes 2 * (2 * 3 + 1) = 14 bytes.
    raw.reserve(static_cast<std::size_t>(side) * (side * 3 + 1));
    for (int y = 0; y < side; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < side; ++x) raw.insert(raw.end(), rgb, rgb + 3);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        throw std::runtime_error("picture compression failed");
    }
    // compress has set packedSize to the real size; the spare zeros must not enter IDAT.
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(side));
    PutBigEndian(header, static_cast<std::uint32_t>(side));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace server::social
