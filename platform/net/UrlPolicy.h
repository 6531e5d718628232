#pragma once
// Which service addresses the game may talk to: secure ones (https, wss), or
// plain ones (http, ws) only to this machine (127.0.0.0/8, "localhost",
// [::1]), where nothing on the way can read or change the traffic.
// ParseUrl splits an address of those four schemes; anything else (a user
// part, a bad port, another scheme) gives nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

struct ParsedUrl {
    std::string scheme;  // lower case
    std::string host;    // without the brackets of an IPv6 address
    std::uint16_t port = 0;
    std::string target;  // path and query, at least "/"
    bool secure = false;
};

std::optional<ParsedUrl> ParseUrl(std::string_view url);
bool IsLoopbackHost(std::string_view host);
// True for https and wss, and for http and ws to a loopback host.
bool IsSecureOrLoopback(std::string_view url);

}  // namespace platform::net
