#pragma once
// The result of AsyncWebRequest::DownloadWithFullResponse: the body text and
// the "etag" response header (no value when the response had none). Built
// once, never changed.

#include <optional>
#include <string>
#include <utility>

namespace core {

class WebResponse {
public:
    WebResponse(std::string data, std::optional<std::string> etag) : _data(std::move(data)), _etag(std::move(etag)) {}

    const std::string& Data() const { return _data; }
    const std::optional<std::string>& ETag() const { return _etag; }

private:
    std::string _data;
    std::optional<std::string> _etag;
};

}  // namespace core
