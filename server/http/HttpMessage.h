#pragma once
// The transport's plain request and reply, handed between the HTTP server
// and the services: nothing of Beast or Asio leaks past the transport.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct HttpRequest {
    std::string method;          // "GET", "HEAD", "POST", ...
    std::string path;            // percent-decoded path, without the query
    std::map<std::string, std::string> query;  // decoded query parameters
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string remote;          // the peer's address

    std::optional<std::string> Header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        if (it == headers.end()) return std::nullopt;
        return it->second;
    }
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // HEAD: the headers of the GET, Content-Length included, and no body.
    bool headOnly = false;
    // The connection is closed without any reply (a test-only fault).
    bool dropConnection = false;

    static HttpResponse Json(int status, std::string body) {
        HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
    static HttpResponse Text(int status, std::string body) {
        HttpResponse response;
        response.status = status;
        response.contentType = "text/plain; charset=utf-8";
        response.body = std::move(body);
        return response;
    }
};

}  // namespace server
