#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>

#include <charconv>

namespace platform::net {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}
}  // namespace

std::optional<ParsedUrl> ParseUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    ParsedUrl parsed;
    parsed.scheme = Lower(url.substr(0, schemeEnd));
    std::uint16_t defaultPort = 0;
    if (parsed.scheme == "http" || parsed.scheme == "ws") {
        defaultPort = 80;
    } else if (parsed.scheme == "https" || parsed.scheme == "wss") {
        defaultPort = 443;
        parsed.secure = true;
    } else {
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    const auto pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view target = pathStart == std::string_view::npos ? std::string_view("/") : rest.substr(pathStart);
    if (const auto fragment = target.find('#'); fragment != std::string_view::npos) target = target.substr(0, fragment);
    parsed.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view portText;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parsed.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        parsed.host = Lower(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (parsed.host.empty()) return std::nullopt;
    parsed.port = defaultPort;
    if (!portText.empty()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        if (error != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535) {
            return std::nullopt;
        }
        parsed.port = static_cast<std::uint16_t>(value);
    }
    return parsed;
}

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, lower.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool IsSecureOrLoopback(std::string_view url) {
    const auto parsed = ParseUrl(url);
    if (!parsed) return false;
    return parsed->secure || IsLoopbackHost(parsed->host);
}

}  // namespace platform::net
