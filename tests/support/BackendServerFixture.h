#pragma once
// The local backend server for tests: BackendServerFixture runs one on a free
// port of 127.0.0.1 with a temporary database and the test-only calls on;
// BackendHttpClient and RttClient talk to it over real HTTP and WebSocket
// connections; BackendPlayer is a signed-in player making backend calls.
// A suite usually makes one fixture in SetUpTestSuite and new players per test.

#include "server/BackendServer.h"
#include "tests/support/Paths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct BackendReply {
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    nlohmann::json Json() const;
    std::optional<std::string> Header(const std::string& lowerName) const;
};

// One keep-alive HTTP/1.1 connection (reopened when the server closed it).
class BackendHttpClient {
public:
    explicit BackendHttpClient(std::uint16_t port);
    ~BackendHttpClient();
    BackendHttpClient(const BackendHttpClient&) = delete;
    BackendHttpClient& operator=(const BackendHttpClient&) = delete;
    BackendHttpClient(BackendHttpClient&&) noexcept;

    using Headers = std::vector<std::pair<std::string, std::string>>;
    BackendReply Send(const std::string& method, const std::string& target, const std::string& body = {},
                      const Headers& headers = {}, const std::string& contentType = "application/json");
    BackendReply PostForm(const std::string& target, const std::map<std::string, std::string>& fields);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// A real-time connection to "/rtt" with a session token.
class RttClient {
public:
    // Opens the socket; IsOpen() tells whether the server accepted it.
    RttClient(std::uint16_t port, const std::string& sessionToken);
    ~RttClient();
    bool IsOpen() const;
    // The next event, waiting up to `timeout`.
    std::optional<nlohmann::json> Next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    // The next event for which `match` holds (others are dropped).
    std::optional<nlohmann::json> NextWhere(const std::function<bool(const nlohmann::json&)>& match,
                                            std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

class BackendServerFixture {
public:
    // `options` may set anything but the database, which is a fresh file in
    // Folder(); test mode and quiet are on.
    explicit BackendServerFixture(server::BackendServerOptions options = {});
    ~BackendServerFixture();

    std::uint16_t Port() const { return _server->Port(); }
    std::string BaseUrl() const { return _server->BaseUrl(); }
    const std::filesystem::path& Folder() const { return _folder.path(); }
    // Stops the server and starts a new one on the same database and port.
    void Restart();

    BackendReply TestCall(const std::string& path, const nlohmann::json& body);
    void RegisterIdentity(const std::string& authType, const std::string& externalId, const std::string& token);
    void SetClock(std::int64_t ms);
    void AdvanceClock(std::int64_t ms);

private:
    TempDir _folder;
    server::BackendServerOptions _options;
    std::unique_ptr<server::BackendServer> _server;
};

class BackendPlayer {
public:
    explicit BackendPlayer(BackendServerFixture& server);
    // Signs in as a new anonymous player (the device fields are sent along).
    BackendPlayer& SignInAnonymous(const nlohmann::json& device = nlohmann::json::object());
    // Signs in with the reply of a sign-in operation; fails the test otherwise.
    BackendPlayer& Adopt(const BackendReply& signInReply);

    // POST /api/<operation> with the session; the whole reply.
    BackendReply Raw(const std::string& operation, const nlohmann::json& body = nlohmann::json::object());
    // The "data" of a call that must succeed (a failure fails the test).
    nlohmann::json Call(const std::string& operation, const nlohmann::json& body = nlohmann::json::object());
    BackendReply RawScript(const std::string& name, const nlohmann::json& data = nlohmann::json::object());
    // The "response" of a script that must succeed with "success" true.
    nlohmann::json Script(const std::string& name, const nlohmann::json& data = nlohmann::json::object());
    // The reason code of a call that must fail.
    int FailureCode(const std::string& operation, const nlohmann::json& body = nlohmann::json::object());
    int ScriptFailureCode(const std::string& name, const nlohmann::json& data = nlohmann::json::object());

    std::unique_ptr<RttClient> ConnectRtt();
    BackendHttpClient& Http() { return _http; }

    std::string profileId;
    std::string sessionToken;
    std::string anonymousId;
    std::string reconnectToken;

private:
    BackendServerFixture& _server;
    BackendHttpClient _http;
};

}  // namespace test_support
