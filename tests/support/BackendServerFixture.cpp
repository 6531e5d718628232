/*
 * Runs a backend server for tests and talks to it over real HTTP and WebSocket connections on
 * loopback. The fixture owns the server and its database folder, while a BackendPlayer keeps one
 * HTTP client on the fixture's port. Signing in fills the player's session token, which Raw sends
 * with each operation, so sign-in comes before the other calls. Call, Script and the failure-code
 * methods are built on Raw and differ in what they expect of the reply. ConnectRtt hands the same
 * token to an RttClient, which delivers events one by one.
 */
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <cctype>
#include <stdexcept>

namespace test_support {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Percent-encodes byte by byte: '/' is 0x2F, so its halves 2 and 15 pick "2" and "F" and give
// "%2F". A space becomes "%20", not "+". Bytes are read as unsigned so that c >> 4 stays within 0
// to 15.
std::string FormEncode(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

}  // namespace

// A body that is not JSON is recorded as a test failure and comes back as a discarded value, not
// as an exception.
nlohmann::json BackendReply::Json() const {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) ADD_FAILURE() << "reply is not JSON: " << body;
    return json;
}

// Send stores header names in lower case, so a lookup for "Content-Type" finds nothing while
// "content-type" does.
std::optional<std::string> BackendReply::Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

struct BackendHttpClient::Impl {
    std::uint16_t port;
    net::io_context io;
    // Empty means there is no connection; Send then opens one before writing.
    std::optional<beast::tcp_stream> stream;
    beast::flat_buffer buffer;

    void Open() {
        stream.emplace(io);
        stream->connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
        stream->socket().set_option(tcp::no_delay(true));
        // Bytes left from an earlier connection would be parsed as the start of the next reply.
        buffer.clear();
    }
};

BackendHttpClient::BackendHttpClient(std::uint16_t port) : _impl(std::make_unique<Impl>()) { _impl->port = port; }
// Defined here because unique_ptr needs the complete Impl to delete it.
BackendHttpClient::~BackendHttpClient() = default;
BackendHttpClient::BackendHttpClient(BackendHttpClient&&) noexcept = default;

BackendReply BackendHttpClient::Send(const std::string& method, const std::string& target, const std::string& body,
                                     const Headers& headers, const std::string& contentType) {
    http::request<http::string_body> request{http::string_to_verb(method), target, 11};
    request.set(http::field::host, "127.0.0.1");
    if (!body.empty() || method == "POST") {
        request.set(http::field::content_type, contentType);
        request.body() = body;
    }
    // These come after the defaults, and set replaces a field of the same name, so a caller can
    // override Host or Content-Type.
    for (const auto& [name, value] : headers) request.set(name, value);
    request.keep_alive(true);
    // Derives Content-Length from the body, so it must come after the body is set.
    request.prepare_payload();
    // An exception anywhere from connecting to reading drops the stream, and the second pass sends
    // the whole request again. A second failure reaches the caller.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!_impl->stream) _impl->Open();
            http::write(*_impl->stream, request);
            http::response_parser<http::string_body> parser;
            parser.body_limit(64 * 1024 * 1024);
            // A HEAD reply may announce a Content-Length but carries no body; without skip the
            // read would wait for bytes that never come.
            if (method == "HEAD") parser.skip(true);
            http::read(*_impl->stream, _impl->buffer, parser);
            auto response = parser.release();
            BackendReply reply;
            reply.status = static_cast<int>(response.result_int());
            reply.body = response.body();
            for (const auto& field : response) {
                // When a header is repeated, the last value wins.
                reply.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
            }
            // The server has announced that it will close, so the next Send has to connect anew.
            if (!response.keep_alive()) _impl->stream.reset();
            return reply;
        } catch (const std::exception&) {
            // A connection the server closed between requests: once more on a new one.
            _impl->stream.reset();
            if (attempt == 1) throw;
        }
    }
    return {};
}

// Fields go out in the map's key order: a = "1 2" and b = "x" give "a=1%202&b=x".
BackendReply BackendHttpClient::PostForm(const std::string& target, const std::map<std::string, std::string>& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += FormEncode(key) + "=" + FormEncode(value);
    }
    return Send("POST", target, body, {}, "application/x-www-form-urlencoded");
}

// Reads run as one asynchronous read on the client's own io_context, run for
// the time a caller waits: a read still pending when the wait ends stays
// pending for the next call, so no event is lost and the socket stays usable.
struct RttClient::Impl {
    net::io_context io;
    std::optional<websocket::stream<tcp::socket>> ws;
    beast::flat_buffer buffer;
    bool open = false;
    // Set from the start of an async_read until Next has seen it complete. The stream allows one
    // read at a time, so Next starts no other while this is true.
    bool reading = false;
    bool done = false;
    beast::error_code error;
};

// Connection and handshake errors do not throw; they leave IsOpen() false for the caller to check.
RttClient::RttClient(std::uint16_t port, const std::string& sessionToken) : _impl(std::make_unique<Impl>()) {
    _impl->ws.emplace(_impl->io);
    beast::error_code error;
    _impl->ws->next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port), error);
    if (error) return;
    // The decorator edits the upgrade request, so it must be set before the handshake sends it.
    _impl->ws->set_option(websocket::stream_base::decorator([token = sessionToken](websocket::request_type& request) {
        request.set(http::field::authorization, "Bearer " + token);
    }));
    _impl->ws->handshake("127.0.0.1", "/rtt", error);
    if (error) return;
    _impl->open = true;
    // The server's greeting says the connection is registered.
    auto greeting = Next(std::chrono::milliseconds(5000));
    _impl->open = greeting && (*greeting)["operation"] == "CONNECT";
}

RttClient::~RttClient() {
    if (!_impl->ws) return;
    beast::error_code ignored;
    _impl->ws->next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    _impl->ws->next_layer().close(ignored);
    // Closing the socket makes a pending read finish with an error. Its handler writes through a
    // raw Impl pointer, so it is run here while Impl still exists.
    _impl->io.restart();
    _impl->io.poll();
}

bool RttClient::IsOpen() const { return _impl->open; }

// Gives nullopt both on time-out and on error. After a time-out a later call can still get the
// event; after an error every later call returns at once.
std::optional<nlohmann::json> RttClient::Next(std::chrono::milliseconds timeout) {
    if (!_impl->ws || _impl->error) return std::nullopt;
    if (!_impl->reading) {
        _impl->reading = true;
        _impl->done = false;
        _impl->buffer.clear();
        _impl->ws->async_read(_impl->buffer, [impl = _impl.get()](beast::error_code error, std::size_t) {
            impl->error = error;
            impl->done = true;
        });
    }
    // An io_context that ran out of work stays stopped, and run_for would return immediately
    // without this restart.
    _impl->io.restart();
    _impl->io.run_for(timeout);
    if (!_impl->done) return std::nullopt;
    _impl->reading = false;
    if (_impl->error) return std::nullopt;
    // A message that is not JSON is returned as a discarded value, so it is not mistaken for a
    // time-out.
    return nlohmann::json::parse(beast::buffers_to_string(_impl->buffer.data()), nullptr, false);
}

// Events that do not match are consumed and lost to later calls. The time-out covers the whole
// search: with 1000 ms, a mismatch after 300 ms leaves about 700 ms.
std::optional<nlohmann::json> RttClient::NextWhere(const std::function<bool(const nlohmann::json&)>& match,
                                                   std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // Less than a millisecond left truncates to 0, so the wait is raised to 1 ms.
        auto event = Next(std::max(left, std::chrono::milliseconds(1)));
        if (!event) return std::nullopt;
        if (match(*event)) return event;
    }
    return std::nullopt;
}

// Database path, test mode and quiet are set here whatever the caller passed; the other options
// are kept.
BackendServerFixture::BackendServerFixture(server::BackendServerOptions options) : _options(std::move(options)) {
    _options.database = _folder.path() / "backend.sqlite";
    _options.testMode = true;
    _options.quiet = true;
    _server = std::make_unique<server::BackendServer>(_options);
    _server->Start();
}

BackendServerFixture::~BackendServerFixture() = default;

void BackendServerFixture::Restart() {
    // The port is read before the server is destroyed and then requested again, so existing
    // players still reach it. The old server goes first to release the port and the database file,
    // which the new one reopens.
    const std::uint16_t port = _server->Port();
    _server.reset();
    _options.port = port;
    _server = std::make_unique<server::BackendServer>(_options);
    _server->Start();
}

BackendReply BackendServerFixture::TestCall(const std::string& path, const nlohmann::json& body) {
    BackendHttpClient client(Port());
    return client.Send("POST", path, body.dump());
}

void BackendServerFixture::RegisterIdentity(const std::string& authType, const std::string& externalId,
                                            const std::string& token) {
    auto reply = TestCall("/test/identity_provider", {{"authType", authType}, {"externalId", externalId}, {"token", token}});
    // Throws instead of recording a failure, so a test does not go on without the identity it
    // relies on.
    if (reply.status != 200) throw std::runtime_error("identity provider refused: " + reply.body);
}

void BackendServerFixture::SetClock(std::int64_t ms) { TestCall("/test/clock", {{"nowMs", ms}}); }
void BackendServerFixture::AdvanceClock(std::int64_t ms) { TestCall("/test/clock", {{"advanceMs", ms}}); }

BackendPlayer::BackendPlayer(BackendServerFixture& server) : _server(server), _http(server.Port()) {}

BackendPlayer& BackendPlayer::Adopt(const BackendReply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    const auto data = reply.Json()["data"];
    profileId = data.value("profileId", "");
    sessionToken = data.value("sessionId", "");
    reconnectToken = data.value("reconnectToken", "");
    // A reply without an anonymousId leaves the earlier one in place, while the other three fields
    // are overwritten, with "" when missing.
    if (data.contains("anonymousId")) anonymousId = data["anonymousId"];
    return *this;
}

BackendPlayer& BackendPlayer::SignInAnonymous(const nlohmann::json& device) {
    return Adopt(_http.Send("POST", "/api/authentication/anonymous", device.dump()));
}

BackendReply BackendPlayer::Raw(const std::string& operation, const nlohmann::json& body) {
    return _http.Send("POST", "/api/" + operation, body.dump(), {{"Authorization", "Bearer " + sessionToken}});
}

nlohmann::json BackendPlayer::Call(const std::string& operation, const nlohmann::json& body) {
    auto reply = Raw(operation, body);
    EXPECT_EQ(reply.status, 200) << operation << ": " << reply.body;
    return reply.Json()["data"];
}

BackendReply BackendPlayer::RawScript(const std::string& name, const nlohmann::json& data) {
    return Raw("script/run", {{"scriptName", name}, {"scriptData", data}});
}

// Checks both the HTTP status and the script's own success flag, then unwraps the result: {"data":
// {"success": true, "response": 5}} returns 5.
nlohmann::json BackendPlayer::Script(const std::string& name, const nlohmann::json& data) {
    auto reply = RawScript(name, data);
    EXPECT_EQ(reply.status, 200) << name << ": " << reply.body;
    auto json = reply.Json();
    EXPECT_EQ(json["data"]["success"], true) << name << ": " << reply.body;
    return json["data"]["response"];
}

// Returns 0 when the reply has no reason_code, so 0 is not a code from the server.
int BackendPlayer::FailureCode(const std::string& operation, const nlohmann::json& body) {
    auto reply = Raw(operation, body);
    EXPECT_NE(reply.status, 200) << operation << " was expected to fail: " << reply.body;
    return reply.Json().value("reason_code", 0);
}

// Failure here means a status other than 200; a 200 reply whose success is false fails the
// expectation.
int BackendPlayer::ScriptFailureCode(const std::string& name, const nlohmann::json& data) {
    auto reply = RawScript(name, data);
    EXPECT_NE(reply.status, 200) << name << " was expected to fail: " << reply.body;
    return reply.Json().value("reason_code", 0);
}

// The client copies the current token, so a later sign-in does not affect a connection already
// made.
std::unique_ptr<RttClient> BackendPlayer::ConnectRtt() { return std::make_unique<RttClient>(_server.Port(), sessionToken); }

}  // namespace test_support
