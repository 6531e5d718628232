#pragma once
// gzip (RFC 1952) of a text, for replies sent compressed on request.

#include <string>
#include <string_view>

namespace server {

std::string GzipCompress(std::string_view text);

}  // namespace server
