#pragma once
// The response header lines libcurl hands over, one per call, each with its
// line end. A status line ("HTTP/...") starts a new response (after a
// redirect or an interim 1xx), so only the last response's headers stay; a
// line that starts with a blank or tab continues the previous header; "name:
// value" adds a header, both trimmed; any other line is ignored.

#include "platform/net/HttpHeaders.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::net::detail {

void ReadHeaderLine(std::string_view line, std::vector<HttpHeaders::Entry>& headers, std::string& statusLine);

}  // namespace platform::net::detail
