#include "online/backend/client/BackendClient.h"

#include "core/culture/CountryHelper.h"
#include "core/logging/LogSystem.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/net/WebSocketClient.h"
#include "platform/storage/CredentialStore.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <exception>

namespace online {

PLATFORM_JSON_RECORD_WITH_DEFAULT(BackendClientSettings, ServerUrl, RequestTimeoutSeconds)

BackendClientSettings LoadBackendClientSettings() {
    try {
        return platform::di::LoadSettingsAsset<BackendClientSettings>("BackendClientSettings");
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[BackendClient] The backend client has no address: ") + error.what());
        return {};
    }
}

namespace {

using PlainJson = nlohmann::json;
using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::HttpResponse;

constexpr std::string_view kProfileIdName = "backend_profile_id";
constexpr std::string_view kAnonymousIdName = "backend_anonymous_id";
constexpr std::string_view kReconnectTokenName = "backend_reconnect_token";

// Whole hours and their fraction of the device's present UTC offset.
double TimeZoneHours() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0.0;
    return static_cast<double>(local.tm_gmtoff) / 3600.0;
}

std::string StringMember(const PlainJson& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

}  // namespace

BackendClient::BackendClient() = default;

BackendClient::~BackendClient() { *_alive = false; }

void BackendClient::OnDestroy() {
    *_alive = false;
    _socket.reset();
    _http.reset();
}

void BackendClient::Initialize(BackendClientSettings settings) {
    _settings = std::move(settings);
    while (!_settings.ServerUrl.empty() && _settings.ServerUrl.back() == '/') _settings.ServerUrl.pop_back();
    _configured = false;
    _session.clear();
    // Calls still under way belong to the old set-up: they answer a failure.
    ++_setup;
    DisableRTT();
    if (_settings.ServerUrl.empty()) {
        core::LogSystem::Warning("[BackendClient] No backend address is set: backend calls fail");
        return;
    }
    const auto parsed = platform::net::ParseUrl(_settings.ServerUrl);
    if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
        core::LogSystem::Error("[BackendClient] The backend address is no http or https address: backend calls fail");
        return;
    }
    if (!platform::net::IsSecureOrLoopback(_settings.ServerUrl)) {
        core::LogSystem::Error(
            "[BackendClient] The backend address is refused: plain http is allowed only to this machine, use https");
        return;
    }
    auto& host = gameObject().host();
    // Kept across set-ups: replacing the transport would drop the answers of
    // the calls under way, and their promises would wait for ever.
    if (!_http) _http = std::make_unique<platform::net::HttpClient>(host.Dispatcher());
    if (!_socket) _socket = std::make_unique<platform::net::WebSocketClient>(host.Dispatcher());
    _configured = true;
    _profileId = Kept(kProfileIdName);
}

bool BackendClient::IsConfigured() const { return _configured; }

void BackendClient::Later(std::function<void()> action) {
    std::weak_ptr<bool> alive = _alive;
    gameObject().host().Dispatcher().Enqueue([alive, action = std::move(action)] {
        auto flag = alive.lock();
        if (flag && *flag) action();
    });
}

platform::storage::CredentialStore* BackendClient::Store() {
    if (_store || _storeTried) return _store.get();
    _storeTried = true;
    const auto& folder = gameObject().host().Application().persistentDataPath;
    if (folder.empty()) return nullptr;
    try {
        _store = platform::storage::CredentialStore::OpenOrStartFresh(
            folder / platform::storage::CredentialStore::DefaultFolderName);
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[BackendClient] The sign-in is kept for this run only: ") + error.what());
    }
    return _store.get();
}

void BackendClient::Keep(std::string_view name, const std::string& value) {
    auto* store = Store();
    if (store == nullptr) return;
    try {
        if (value.empty()) store->Delete(name);
        else store->Put(name, value);
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[BackendClient] A sign-in value could not be kept: ") + error.what());
    }
}

std::string BackendClient::Kept(std::string_view name) {
    auto* store = Store();
    if (store == nullptr) return {};
    try {
        return store->Get(name).value_or(std::string());
    } catch (const std::exception&) {
        return {};
    }
}

std::string BackendClient::DeviceFields() const {
    PlainJson fields = PlainJson::object();
    fields["countryCode"] = core::CountryHelper::GetCountryCode();
    fields["languageCode"] = core::CountryHelper::SystemLanguageToLocaleCode();
    fields["timeZoneOffset"] = TimeZoneHours();
    return fields.dump();
}

void BackendClient::ForgetAnonymousIdentity(bool alsoProfileId) {
    Keep(kAnonymousIdName, {});
    if (alsoProfileId) {
        Keep(kProfileIdName, {});
        _profileId.clear();
    }
}

void BackendClient::AuthenticateAnonymous(Success success, Failure failure) {
    PlainJson body = PlainJson::parse(DeviceFields());
    const std::string anonymousId = _configured ? Kept(kAnonymousIdName) : std::string();
    if (!anonymousId.empty()) body["anonymousId"] = anonymousId;
    const bool sentKeptId = !anonymousId.empty();
    Failure forget = [this, sentKeptId, failure = std::move(failure)](std::int32_t status, std::int32_t code,
                                                                      const std::string& error) {
        // The server no longer knows this device's profile: start afresh next time.
        if (sentKeptId && code == kCredentialsRefused) {
            Keep(kAnonymousIdName, {});
            Keep(kReconnectTokenName, {});
        }
        if (failure) failure(status, code, error);
    };
    Send("authentication/anonymous", body.dump(), true, std::move(success), std::move(forget));
}

void BackendClient::AuthenticateExternal(const std::string& kind, const std::string& externalId,
                                         const std::string& token, bool forceCreate, Success success,
                                         Failure failure) {
    PlainJson body = PlainJson::parse(DeviceFields());
    body["authType"] = kind;
    body["externalId"] = externalId;
    body["authToken"] = token;
    body["forceCreate"] = forceCreate;
    Send("authentication/external", body.dump(), true, std::move(success), std::move(failure));
}

void BackendClient::Reconnect(Success success, Failure failure) {
    // The session in use stays while the reconnection is under way, so the
    // client still counts as signed in (nobody starts a sign-in meanwhile):
    // the answer's session replaces it, a failure ends it.
    Failure ended = [this, setup = _setup, failure = std::move(failure)](std::int32_t status, std::int32_t code,
                                                                         const std::string& error) {
        // A client set up again since has a session of its own.
        if (setup == _setup) _session.clear();
        if (failure) failure(status, code, error);
    };
    const std::string profileId = _configured ? Kept(kProfileIdName) : std::string();
    const std::string token = _configured ? Kept(kReconnectTokenName) : std::string();
    if (_configured && (profileId.empty() || token.empty())) {
        Later([ended = std::move(ended)] { ended(kClientStatus, kNotSignedIn, "No earlier sign-in to reconnect with"); });
        return;
    }
    PlainJson body = PlainJson::object();
    body["profileId"] = profileId;
    body["reconnectToken"] = token;
    Send("authentication/reconnect", body.dump(), true, std::move(success), std::move(ended));
}

void BackendClient::Call(std::string_view operation, std::string bodyJson, Success success, Failure failure) {
    Send(operation, std::move(bodyJson), false, std::move(success), std::move(failure));
}

void BackendClient::Send(std::string_view operation, std::string bodyJson, bool signIn, Success success,
                         Failure failure) {
    if (!_configured) {
        Later([failure = std::move(failure)] {
            if (failure) failure(kClientStatus, kNotConfigured, "The backend client has no usable address");
        });
        return;
    }
    HttpRequest request = HttpRequest::Post(_settings.ServerUrl + "/api/" + std::string(operation),
                                            bodyJson.empty() ? std::string("{}") : std::move(bodyJson),
                                            "application/json");
    request.SetTimeoutSeconds(std::max(0, _settings.RequestTimeoutSeconds));
    if (!signIn && !_session.empty()) request.SetHeader("Authorization", "Bearer " + _session);
    std::weak_ptr<bool> alive = _alive;
    _http->Send(std::move(request), [this, alive, signIn, setup = _setup, success = std::move(success),
                                     failure = std::move(failure)](const HttpResponse& response) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        if (setup != _setup) {
            if (failure) failure(kClientStatus, kNetworkError, "The backend client was set up again");
            return;
        }
        Answer(response, signIn, success, failure);
    });
}

void BackendClient::Answer(const HttpResponse& response, bool signIn, const Success& success,
                           const Failure& failure) {
    auto fail = [&failure](std::int32_t status, std::int32_t code, const std::string& error) {
        if (failure) failure(status, code, error);
    };
    if (response.Outcome() == HttpOutcome::ConnectionFailure) {
        return fail(kClientStatus, kNetworkError, "Network error: " + response.Error());
    }
    const auto status = static_cast<std::int32_t>(response.StatusCode());
    if (response.Outcome() == HttpOutcome::Success && status == 200) {
        if (signIn && !AdoptSession(response.Text())) {
            return fail(status, kUnreadableReply, "The sign-in reply holds no session");
        }
        if (success) success(response.Text());
        return;
    }
    const PlainJson reply = PlainJson::parse(response.Text(), nullptr, false);
    if (reply.is_object() && reply.contains("reason_code") && reply["reason_code"].is_number_integer()) {
        const auto code = reply["reason_code"].get<std::int64_t>();
        const std::int32_t reason = code >= INT32_MIN && code <= INT32_MAX ? static_cast<std::int32_t>(code) : 0;
        if (reason == kSessionLapsed) _session.clear();
        return fail(status, reason, StringMember(reply, "status_message"));
    }
    fail(status, kUnreadableReply, "Unreadable backend reply (HTTP " + std::to_string(status) + ")");
}

bool BackendClient::AdoptSession(const std::string& reply) {
    const PlainJson json = PlainJson::parse(reply, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_object()) return false;
    const PlainJson& data = json["data"];
    std::string session = StringMember(data, "sessionId");
    std::string profileId = StringMember(data, "profileId");
    if (session.empty() || profileId.empty()) return false;
    if (profileId != _profileId) {
        // Another profile: the kept anonymous id (if any) stays with its own.
        Keep(kProfileIdName, profileId);
    }
    _session = std::move(session);
    _profileId = std::move(profileId);
    if (const std::string anonymousId = StringMember(data, "anonymousId"); !anonymousId.empty()) {
        Keep(kAnonymousIdName, anonymousId);
    }
    if (const std::string token = StringMember(data, "reconnectToken"); !token.empty()) {
        Keep(kReconnectTokenName, token);
    }
    return true;
}

void BackendClient::EnableRTT(std::function<void()> success, Failure failure) {
    auto refuse = [this, &failure](std::int32_t code, std::string error) {
        Later([failure = std::move(failure), code, error = std::move(error)] {
            if (failure) failure(kClientStatus, code, error);
        });
    };
    if (!_configured) return refuse(kNotConfigured, "The backend client has no usable address");
    if (_session.empty()) return refuse(kNotSignedIn, "Not signed in");
    std::string url = _settings.ServerUrl;
    url.replace(0, url.find("://"), url.starts_with("https") ? "wss" : "ws");
    _rttEnabled = true;
    _rttStatus = RTTConnectionStatus::Connecting;
    _rttSuccess = std::move(success);
    _rttFailure = std::move(failure);
    platform::net::WebSocketClient::Handlers handlers;
    handlers.OnMessage = [this](const std::string& message) { OnRttMessage(message); };
    handlers.OnClose = [this](const std::string& reason) { OnRttClosed(reason); };
    try {
        _socket->Connect(url + "/rtt", {{"Authorization", "Bearer " + _session}}, std::move(handlers),
                         std::max(1, _settings.RequestTimeoutSeconds));
    } catch (const std::exception& error) {
        OnRttClosed(error.what());
    }
}

void BackendClient::OnRttMessage(const std::string& message) {
    const PlainJson event = PlainJson::parse(message, nullptr, false);
    if (!event.is_object()) return;
    const std::string service = StringMember(event, "service");
    if (_rttStatus == RTTConnectionStatus::Connecting) {
        if (service == "rtt" && StringMember(event, "operation") == "CONNECT") {
            _rttStatus = RTTConnectionStatus::Connected;
            if (auto success = std::move(_rttSuccess)) success();
        }
        return;
    }
    if (service == "chat" && _chatCallback) _chatCallback(message);
    else if (service == "messaging" && _messagingCallback) _messagingCallback(message);
}

void BackendClient::OnRttClosed(const std::string& reason) {
    if (!_rttEnabled) return;
    _rttEnabled = false;
    _rttStatus = RTTConnectionStatus::Disconnected;
    _rttSuccess = nullptr;
    auto failure = std::move(_rttFailure);
    _rttFailure = nullptr;
    Later([failure = std::move(failure), reason] {
        if (failure) failure(kClientStatus, kNetworkError, "Real-time connection lost: " + reason);
    });
}

void BackendClient::DisableRTT() {
    _rttEnabled = false;
    _rttStatus = RTTConnectionStatus::Disconnected;
    _rttSuccess = nullptr;
    _rttFailure = nullptr;
    if (_socket) _socket->Close();
}

void BackendClient::DeregisterAllRTTCallbacks() {
    _chatCallback = nullptr;
    _messagingCallback = nullptr;
}

}  // namespace online
