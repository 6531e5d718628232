// The system's cpp-httplib library is built with these options; its header
// must see the same ones so both agree on the layout of its types.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace test_support {

namespace {

// gzip of "hello from a gzip body\n" four times.
const unsigned char GzipBytes[] = {
    0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFF, 0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x57,
    0x48, 0x2B, 0xCA, 0xCF, 0x55, 0x48, 0x54, 0x48, 0xAF, 0xCA, 0x2C, 0x50, 0x48, 0xCA, 0x4F, 0xA9,
    0xE4, 0xCA, 0xA0, 0x86, 0x30, 0x00, 0x55, 0x70, 0x46, 0x4B, 0x5C, 0x00, 0x00, 0x00};

// The size comes from the array, because the data contains zero bytes and would be cut short if
// read as a C string.
std::string GzipBody() { return std::string(reinterpret_cast<const char*>(GzipBytes), sizeof GzipBytes); }

// HTTP header names ignore case, so "etag" matches "ETag". The casts are needed because tolower is
// undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string ContentTypeOf(const std::filesystem::path& file) {
    auto extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".txt") return "text/plain";
    return "application/octet-stream";
}

// Compares whole path components with "..", so "a/../b" is refused while "a..b" is accepted. An
// empty path, which is what a request for "/" becomes, is refused as well.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

LoopbackServer::Reply Make(int status, std::string body, std::string type = "text/plain",
                           LoopbackServer::HeaderList headers = {}) {
    LoopbackServer::Reply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    reply.ContentType = std::move(type);
    reply.Headers = std::move(headers);
    return reply;
}

// The number must fill the rest of the path: "/status/404" gives 404, but for "/status/404/x" stoi
// uses 3 of 5 characters and the result is none. Missing digits and values too large for int make
// stoi throw, which also ends as none, so the request falls through to the next rule.
std::optional<int> NumberAfter(const std::string& path, std::string_view prefix) {
    if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    try {
        std::size_t used = 0;
        int value = std::stoi(path.substr(prefix.size()), &used);
        if (used != path.size() - prefix.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The mutex guards `stopping`, `routes` and `seen`, which the test's thread and the server's
// threads share. The other members are set up before requests are served.
struct LoopbackServer::State {
    std::filesystem::path fixtures;
    bool tls = false;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Handler> routes;
    std::vector<Request> seen;

    // Waits `delay` unless the server stops first.
    void Wait(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex);
        // The lock is released during the wait, so other requests go on. The predicate covers
        // spurious wake-ups and a stop that came before the wait began.
        stopped.wait_for(lock, delay, [&] { return stopping; });
    }

    // None means that no built-in path matched, and Serve then looks for a fixture file.
    std::optional<Reply> BuiltIn(const Request& request) {
        const std::string& path = request.Path;
        if (auto code = NumberAfter(path, "/status/")) return Make(*code, "status " + std::to_string(*code));
        if (auto ms = NumberAfter(path, "/delay/")) {
            Wait(std::chrono::milliseconds(*ms));
            return Make(200, "delayed");
        }
        if (path == "/gzip") return Make(200, GzipBody(), "application/octet-stream", {{"Content-Encoding", "gzip"}});
        // Claims gzip over a plain text body, to make a client's decoder fail.
        if (path == "/gzip/broken") {
            return Make(200, "this is not a gzip stream at all", "application/octet-stream",
                        {{"Content-Encoding", "gzip"}});
        }
        // The same bytes as "/gzip" but without Content-Encoding, so a client should deliver them
        // still compressed.
        if (path == "/gzip/raw") return Make(200, GzipBody(), "application/octet-stream");
        if (path == "/headers") {
            std::string lines;
            for (const auto& [name, value] : request.Headers) lines += name + ": " + value + "\n";
            return Make(200, lines);
        }
        if (path == "/echo") {
            Reply reply = Make(200, request.Body, request.Header("Content-Type").value_or("application/octet-stream"));
            reply.Headers.emplace_back("X-Echo-Method", request.Method);
            return reply;
        }
        // Counts down to 0: "/redirect/2" leads to "/redirect/1", then "/redirect/0", which
        // answers 200. That makes two redirects and three recorded requests.
        if (auto hops = NumberAfter(path, "/redirect/")) {
            if (*hops <= 0) return Make(200, "redirected");
            return Make(302, "", "text/plain", {{"Location", "/redirect/" + std::to_string(*hops - 1)}});
        }
        if (path == "/multi") {
            return Make(200, "multi", "text/plain", {{"X-Multi", "one"}, {"X-Multi", "two"}, {"ETag", "\"multi\""}});
        }
        return std::nullopt;
    }

    Reply File(const Request& request) {
        std::string relative = request.Path.substr(1);
        auto file = fixtures / relative;
        if (!IsSafeRelative(relative) || !std::filesystem::is_regular_file(file)) return Make(404, "not found");
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // The tag depends on the content alone, so an edited fixture gets a new tag on the next
        // request and an untouched one keeps its own.
        std::string tag = ETagOf(content.str());
        // Matches only a header equal to the tag, quotes included. A missing header never equals
        // it, so a first request gets the full body.
        if (request.Header("If-None-Match") == tag) return Make(304, "", "", {{"ETag", tag}});
        return Make(200, content.str(), ContentTypeOf(file), {{"ETag", tag}});
    }

    // Picks the reply in a fixed order: a registered route, then a built-in path, then a fixture
    // file. A route can therefore replace either of the others.
    void Serve(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.body, {}};
        for (const auto& [name, value] : in.headers) request.Headers.emplace_back(name, value);
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before the reply is made, so a request still being delayed already shows in
            // Requests().
            seen.push_back(request);
            auto it = routes.find(in.path);
            // Copies the handler so that it runs after the lock is released. Run under the lock, a
            // handler calling Route or Requests would block on the mutex its own thread holds, and
            // a slow one would hold up other requests.
            if (it != routes.end()) handler = it->second;
        }
        Reply reply;
        if (handler) {
            reply = handler(request);
        } else if (auto builtIn = BuiltIn(request)) {
            reply = *builtIn;
        } else {
            reply = File(request);
        }
        if (reply.Delay.count() > 0) Wait(reply.Delay);
        out.status = reply.Status;
        // The header container allows repeated names, so both X-Multi values of "/multi" are sent.
        for (const auto& [name, value] : reply.Headers) out.headers.emplace(name, value);
        // Responses with status 304 or 204 carry no body by definition.
        if (reply.Status != 304 && reply.Status != 204) out.set_content(reply.Body, reply.ContentType.c_str());
    }
};

// Returns the first match when a name is repeated.
std::optional<std::string> LoopbackServer::Request::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

namespace {

// Binds first, so the port is known before the thread exists, then waits until the server runs. A
// constructor that returns thus leaves a server ready for requests. The raw pointer stays valid
// because the destructor joins the thread before the state is released.
void Start(LoopbackServer::State& state) {
    auto* self = &state;
    auto serve = [self](const httplib::Request& in, httplib::Response& out) { self->Serve(in, out); };
    auto& server = *state.server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve).Patch(".*", serve);
    // One second, so an idle kept-alive connection does not hold a server thread for long at
    // shutdown.
    server.set_keep_alive_timeout(1);
    state.port = server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    state.thread = std::thread([self] { self->server->listen_after_bind(); });
    for (int waited = 0; !server.is_running(); ++waited) {
        if (waited > 5000) throw std::runtime_error("LoopbackServer: the server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::filesystem::path fixtureFolder) : _state(std::make_shared<State>()) {
    _state->fixtures = std::move(fixtureFolder);
    _state->server = std::make_unique<httplib::Server>();
    Start(*_state);
}

LoopbackServer::LoopbackServer(std::filesystem::path fixtureFolder, Tls tls) : _state(std::make_shared<State>()) {
    _state->fixtures = std::move(fixtureFolder);
    _state->tls = true;
    auto server = std::make_unique<httplib::SSLServer>(tls.CertificateFile.c_str(), tls.KeyFile.c_str());
    // A key or certificate that cannot be loaded shows only here; the SSLServer constructor itself
    // does not report it.
    if (!server->is_valid()) throw std::runtime_error("LoopbackServer: the certificate or key cannot be used");
    _state->server = std::move(server);
    Start(*_state);
}

// The order matters: delayed replies are woken first, then the server is stopped and the thread
// joined. Without the wake-up, the join could last as long as the longest pending delay.
LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_state->mutex);
        // Set under the mutex, so a waiting thread cannot check the flag and then miss the
        // notification.
        _state->stopping = true;
    }
    _state->stopped.notify_all();
    _state->server->stop();
    if (_state->thread.joinable()) _state->thread.join();
}

int LoopbackServer::Port() const { return _state->port; }

// Adds no slash, so `path` has to begin with one.
std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(_state->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_state->port) +
           std::string(path);
}

// Matches the exact path and replaces an earlier handler for it. Requests already being answered
// keep the copy they took.
void LoopbackServer::Route(std::string path, Handler handler) {
    std::lock_guard lock(_state->mutex);
    _state->routes[std::move(path)] = std::move(handler);
}

// Returns a copy, because server threads may append to the list at any moment.
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->seen;
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(_state->mutex);
    _state->seen.clear();
}

std::string LoopbackServer::ETagOf(std::string_view content) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a, 64 bits
    for (char c : content) {
        // Through unsigned char, bytes above 0x7F are not sign-extended, so the tag does not
        // depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Room for 16 hex digits and the terminator; zero padding keeps the length fixed, and with the
    // quotes a tag has 18 characters.
    char text[19];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return "\"" + std::string(text) + "\"";
}

// The decoded form of GzipBytes; the two have to change together.
std::string LoopbackServer::GzipText() {
    std::string text;
    for (int i = 0; i < 4; ++i) text += "hello from a gzip body\n";
    return text;
}

// Port 0 in the zeroed address lets the system choose a free port. The socket never listens and is
// closed before returning, so connecting is refused as long as nothing else takes the number.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace test_support
