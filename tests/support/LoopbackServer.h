#pragma once
// An HTTP (or HTTPS) server on 127.0.0.1 and a free port, for tests that
// talk to a content server. It serves a fixture folder and a few scripted
// routes, records every request it sees, and reaches no other address.
//
// Fixture files: GET or HEAD "/<path below the folder>" gives the file with
// an ETag (ETagOf its content); a request whose If-None-Match names that tag
// gets 304 and no body. Built-in routes:
//   /status/<code>    that status, body "status <code>"
//   /delay/<ms>       200 "delayed" after <ms> (cut short when the server stops)
//   /gzip             GzipText() sent gzip-encoded (Content-Encoding: gzip)
//   /gzip/broken      Content-Encoding: gzip over bytes that are not gzip
//   /gzip/raw         the gzip bytes of GzipText() with no content encoding
//   /headers          the request's headers, one "name: value" line each
//   /echo             any method: the request body back, with its Content-Type
//                     and the method in "X-Echo-Method"
//   /redirect/<n>     302 to /redirect/<n-1>; /redirect/0 answers "redirected"
//   /multi            headers "X-Multi: one", "X-Multi: two", "ETag: "multi""
// Route() adds or replaces an exact path, for any method, ahead of these.

#include "tests/support/Paths.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

class LoopbackServer {
public:
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string Method;
        std::string Path;
        std::string Body;
        HeaderList Headers;
        // First value of a header, names matched regardless of case.
        std::optional<std::string> Header(std::string_view name) const;
    };

    struct Reply {
        int Status = 200;
        std::string Body;
        std::string ContentType = "text/plain";
        HeaderList Headers;
        std::chrono::milliseconds Delay{0};
    };

    using Handler = std::function<Reply(const Request&)>;

    // HTTPS with this certificate chain and key (PEM files).
    struct Tls {
        std::filesystem::path CertificateFile;
        std::filesystem::path KeyFile;
    };

    explicit LoopbackServer(std::filesystem::path fixtureFolder = FixtureDir("http"));
    LoopbackServer(std::filesystem::path fixtureFolder, Tls tls);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" (or https) followed by `path`.
    std::string Url(std::string_view path = "/") const;

    void Route(std::string path, Handler handler);
    std::vector<Request> Requests() const;
    void ClearRequests();

    static std::string ETagOf(std::string_view content);
    static std::string GzipText();

    struct State;

private:
    std::shared_ptr<State> _state;
};

// A loopback port that nothing listens on (bound once, then released).
int ClosedPort();

}  // namespace test_support
