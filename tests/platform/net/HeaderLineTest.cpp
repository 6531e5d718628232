// Response header lines as libcurl hands them over, one per call.

#include "platform/net/detail/HeaderLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::net::HttpHeaders;

std::vector<HttpHeaders::Entry> Read(const std::vector<std::string>& lines, std::string* status = nullptr) {
    std::vector<HttpHeaders::Entry> headers;
    std::string statusLine;
    for (const auto& line : lines) platform::net::detail::ReadHeaderLine(line, headers, statusLine);
    if (status != nullptr) *status = statusLine;
    return headers;
}

TEST(HeaderLineTest, KeepsTheLastResponsesTrimmedHeadersAndJoinsFoldedLines) {
    std::string status;
    const auto headers = Read({"HTTP/1.1 301 Moved\r\n", "Location: /b\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                               "ETag:  \"x\" \r\n", "X-Long: a\r\n", "\t b \r\n", "no colon\r\n", "\r\n"},
                              &status);
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
    EXPECT_EQ(headers, (std::vector<HttpHeaders::Entry>{{"ETag", "\"x\""}, {"X-Long", "a b"}}));
}

TEST(HeaderLineTest, ABlankContinuationAddsNothing) {
    // Written again as "name: value", a value with blanks at its ends would read back different.
    EXPECT_EQ(Read({"X-A: a\r\n", " \r\n", "X-B:\r\n", "\tb\r\n"}),
              (std::vector<HttpHeaders::Entry>{{"X-A", "a"}, {"X-B", "b"}}));
}

}  // namespace
