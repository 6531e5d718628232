// HTTP response header lines, fed one line at a time as libcurl does: every
// header read is trimmed, and a header the request side would write
// ("name: value") reads back as the same name and value.

#include "FuzzSupport.h"

#include "platform/net/HttpRequest.h"
#include "platform/net/detail/HeaderLine.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    std::vector<platform::net::HttpHeaders::Entry> headers;
    std::string status;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        platform::net::detail::ReadHeaderLine(text.substr(start, next - start), headers, status);
        start = next;
    }
    auto trimmed = [](const std::string& s) {
        return s.empty() || (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t');
    };
    for (const auto& [name, value] : headers) {
        FUZZ_CHECK(trimmed(name) && trimmed(value));
        platform::net::HttpRequest request = platform::net::HttpRequest::Get("http://localhost/");
        try {
            request.SetHeader(name, value);
        } catch (const platform::net::HttpRequestError&) {
            continue;  // not a header the client would send
        }
        std::vector<platform::net::HttpHeaders::Entry> again;
        std::string againStatus;
        platform::net::detail::ReadHeaderLine(name + ": " + value + "\r\n", again, againStatus);
        FUZZ_CHECK(again.size() == 1 && again[0].first == name && again[0].second == value);
    }
    return 0;
}
