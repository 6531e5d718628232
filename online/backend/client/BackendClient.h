#pragma once
// The client of the hosted backend (the "Wrapper" every backend call goes
// through): a component on the sign-in object, talking to the server's wire
// (server/README.md) over platform/net: HTTP for the operations, a WebSocket
// for the real-time events.
//
// Protocol: main thread only. Initialize gives the configuration; an address
// that is neither https nor http to this machine is refused (logged), and
// then, as without Initialize, every call fails. Each call answers exactly
// once, later, on the main thread (never inside the call): Success with the
// whole reply text, or Failure with (status, reason code, error text) of the
// server's failure reply. A request that got no answer fails with status
// kClientStatus and reason kNetworkError; an answer that is no failure reply
// with kUnreadableReply; a call still under way when Initialize is called
// again fails with kNetworkError. Answers of a destroyed client are dropped.
//
// Identity: a sign-in keeps the session (memory only) and the profile id;
// the profile id, the anonymous id (anonymous profiles) and the newest
// reconnect token are kept in the credential store of the data folder, so
// the next run signs in as the same player. A server that refuses the kept
// anonymous id makes the client forget it: the next anonymous sign-in makes
// a new profile. A reply of 40303 (session lapsed) ends the session. No
// token, id or body is ever logged.
//
// Real-time: EnableRTT opens the socket with the session and answers
// success once the server has registered it; any later loss of the
// connection answers the failure handler of that EnableRTT and disables the
// real-time service. Events go by "service" to the chat and messaging
// callbacks as their JSON text.

#include "online/backend/client/BackendClientSettings.h"
#include "platform/engine/objects/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {
class HttpClient;
class HttpResponse;
class WebSocketClient;
}  // namespace platform::net
namespace platform::storage {
class CredentialStore;
}

namespace online {

class BackendClient final : public platform::engine::Component {
public:
    using Success = std::function<void(const std::string& reply)>;
    using Failure = std::function<void(std::int32_t status, std::int32_t reasonCode, const std::string& error)>;
    using RttCallback = std::function<void(const std::string& eventJson)>;

    enum class RTTConnectionStatus : int { Disconnected = 0, Connecting = 1, Connected = 2 };

    static constexpr std::int32_t kClientStatus = 900;
    static constexpr std::int32_t kNetworkError = 90001;
    static constexpr std::int32_t kUnreadableReply = 90002;
    static constexpr std::int32_t kNotConfigured = 90003;
    static constexpr std::int32_t kNotSignedIn = 90004;
    static constexpr std::int32_t kSessionLapsed = 40303;
    static constexpr std::int32_t kCredentialsRefused = 40307;

    BackendClient();
    ~BackendClient() override;

    void Initialize(BackendClientSettings settings);
    bool IsConfigured() const;
    const std::string& ServerUrl() const { return _settings.ServerUrl; }

    // ---- authentication service ----
    void AuthenticateAnonymous(Success success, Failure failure);
    // kind: "Facebook", "Google", "Steam", "GameCenter" or "Apple".
    void AuthenticateExternal(const std::string& kind, const std::string& externalId, const std::string& token,
                              bool forceCreate, Success success, Failure failure);
    // A new session for the profile of the last sign-in. The session in use
    // stays until the answer: replaced on success, ended on a failure.
    void Reconnect(Success success, Failure failure);
    bool IsAuthenticated() const { return !_session.empty(); }
    // The session of the sign-in (empty without one), for services that
    // authorise a player by it (the support tickets). Never log it.
    const std::string& SessionId() const { return _session; }
    // Before signing in to another profile with an outside identity: the
    // kept anonymous id (and, when asked, the kept profile id) are dropped,
    // so that no later sign-in goes back to the profile used so far.
    void ForgetAnonymousIdentity(bool alsoProfileId);
    const std::string& GetProfileId() const { return _profileId; }

    // ---- any operation of a service: POST /api/<operation> with the session ----
    void Call(std::string_view operation, std::string bodyJson, Success success, Failure failure);

    // ---- real-time service ----
    void EnableRTT(std::function<void()> success, Failure failure);
    void DisableRTT();
    bool IsRTTEnabled() const { return _rttEnabled; }
    RTTConnectionStatus GetRTTConnectionStatus() const { return _rttStatus; }
    void RegisterRTTChatCallback(RttCallback callback) { _chatCallback = std::move(callback); }
    void RegisterRTTMessagingCallback(RttCallback callback) { _messagingCallback = std::move(callback); }
    void DeregisterAllRTTCallbacks();

protected:
    void OnDestroy() override;

private:
    void Send(std::string_view operation, std::string bodyJson, bool signIn, Success success, Failure failure);
    void Answer(const platform::net::HttpResponse& response, bool signIn, const Success& success,
                const Failure& failure);
    void Later(std::function<void()> action);
    bool AdoptSession(const std::string& reply);
    std::string DeviceFields() const;
    platform::storage::CredentialStore* Store();
    void Keep(std::string_view name, const std::string& value);
    std::string Kept(std::string_view name);
    void OnRttMessage(const std::string& message);
    void OnRttClosed(const std::string& reason);

    BackendClientSettings _settings;
    bool _configured = false;
    std::unique_ptr<platform::net::HttpClient> _http;
    std::unique_ptr<platform::net::WebSocketClient> _socket;
    std::unique_ptr<platform::storage::CredentialStore> _store;
    bool _storeTried = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    unsigned _setup = 0;  // counts Initialize calls
    std::string _session;
    std::string _profileId;
    bool _rttEnabled = false;
    RTTConnectionStatus _rttStatus = RTTConnectionStatus::Disconnected;
    std::function<void()> _rttSuccess;
    Failure _rttFailure;
    RttCallback _chatCallback;
    RttCallback _messagingCallback;
};

}  // namespace online
