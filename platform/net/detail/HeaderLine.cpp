/*
 * Sorts each line by how it starts, in a fixed order: status line, continuation, then name and
 * value. The caller owns the list and the status line and passes the same ones on each call, since
 * nothing is kept here.
 */
#include "platform/net/detail/HeaderLine.h"

namespace platform::net::detail {

namespace {

std::string Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void ReadHeaderLine(std::string_view line, std::vector<HttpHeaders::Entry>& headers, std::string& statusLine) {
    if (line.substr(0, 5) == "HTTP/") {
        headers.clear();
        statusLine = Trim(line);
    } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
        // A blank continuation adds nothing, so a value never gains blanks at its ends.
        const std::string more = Trim(line);
        if (headers.empty() || more.empty()) return;
        std::string& value = headers.back().second;
        value += value.empty() ? more : " " + more;
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits, so "Host: a:80" gives "Host" and "a:80"; a repeated name
        // gets an entry of its own.
        headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

}  // namespace platform::net::detail
