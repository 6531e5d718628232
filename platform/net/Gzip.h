#pragma once
// gzip decompression for callers that hold a raw gzip body (the HTTP client
// already decodes bodies sent with a content encoding).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::net {

class GzipError : public std::runtime_error {
public:
    explicit GzipError(const std::string& message) : std::runtime_error(message) {}
};

// The unpacked bytes of a gzip stream (several members are joined). Data that
// is not gzip, is corrupt or ends early throws GzipError.
std::string Gunzip(std::string_view bytes);
// The same, but unpacking more than `maxBytes` stops with GzipError (a small
// body can unpack to gigabytes).
std::string Gunzip(std::string_view bytes, std::size_t maxBytes);

// True when the bytes start like a gzip stream (1F 8B).
bool LooksGzipped(std::string_view bytes);

}  // namespace platform::net
