/*
 * Keeps a three-state machine that Update advances frame by frame. Dirty asks for a request,
 * InProgress waits for its answer, and Idle counts time until the environment is compared again.
 * SendRequest notes the environment, then starts a routine that waits for the HTTP answer and
 * passes it to HandleResult, which parses the body, stores the noted environment in _seen and
 * hands the address to the callback. IsEnvironmentChanged compares the current environment with
 * _seen, so whatever ends a request without an address leaves a difference for a later check to
 * find.
 */
#include "analytics/publisher/custom/IpResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>

#include "analytics/publisher/custom/PipelineLog.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/routines/Routines.h"

namespace Orvex::Analytics::Custom {
namespace {

using platform::log::LogType;
using platform::net::HttpOutcome;

// The last byte of the zeroed buffer is kept out of the call, so a name cut off at 255 characters
// still ends in a zero. A failed call yields an empty name, which SystemAddresses treats as a
// failed lookup.
std::string SystemHostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return std::string();
    return name;
}

// Throws when the lookup fails; LookUpAddresses turns that into an absent list, which
// IsEnvironmentChanged keeps distinct from an empty one.
IpResolver::AddressList SystemAddresses() {
    const std::string host = SystemHostName();
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) {
        throw std::runtime_error("IpResolver: the host's addresses cannot be looked up");
    }
    std::vector<std::string> list;
    for (addrinfo* at = found; at != nullptr; at = at->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        // The IPv4 and IPv6 structures hold the address at different offsets, so the family
        // decides which one is read.
        const void* address = at->ai_family == AF_INET
                                  ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(at->ai_addr)->sin_addr)
                                  : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(at->ai_addr)->sin6_addr);
        // Without hints, getaddrinfo can return the same address once per socket type. Keeping
        // each text once matters because IsEnvironmentChanged compares list lengths.
        if (inet_ntop(at->ai_family, address, text, sizeof text) != nullptr &&
            std::find(list.begin(), list.end(), text) == list.end()) {
            list.emplace_back(text);
        }
    }
    freeaddrinfo(found);
    return list;
}

const char* Name(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

// Shared by the routine and the client's completion handler, so an answer that arrives after the
// routine has ended still has somewhere to be written.
struct PendingEcho {
    std::optional<platform::net::HttpResponse> Response;
};

// The coroutine outlives the call that creates it, so url and handle are taken by value and live
// in its frame. The weak reference tells it whether the resolver still exists when the answer
// comes.
platform::routines::Routine SendRequestRoutine(std::weak_ptr<bool> alive, const CustomAnalyticsSettings* settings,
                                               platform::net::HttpClient* client, std::string url,
                                               std::function<void(int, long, const std::string&)> handle) {
    LogLine(*settings, LogType::Log, "IpResolver.SendRequestRoutine: started, url = {0}", {url});
    auto pending = std::make_shared<PendingEcho>();
    platform::net::HttpRequest request = platform::net::HttpRequest::Get(url);
    // Update has no time limit of its own for InProgress, so this limit bounds how long the
    // resolver waits for an answer.
    request.SetTimeoutSeconds(60);
    client->Send(std::move(request), [pending](const platform::net::HttpResponse& response) { pending->Response = response; });
    PendingEcho* state = pending.get();
    co_await platform::routines::WaitUntil([state] { return state->Response.has_value(); });
    // handle captures the resolver's raw pointer, so this test must come between the wait and the
    // call.
    if (alive.expired()) co_return;
    handle(static_cast<int>(state->Response->Outcome()), state->Response->StatusCode(), state->Response->Body());
    LogLine(*settings, LogType::Log, "IpResolver.SendRequestRoutine: finished, url = {0}", {url});
}

}  // namespace

IpResolver::IpResolver(const CustomAnalyticsSettings& settings, platform::engine::Behaviour& context,
                       std::function<void(const std::string&)> onIpResolved, std::string url, Environment environment)
    : _settings(settings),
      _context(&context),
      _onIpResolved(std::move(onIpResolved)),
      _url(std::move(url)),
      _environment(std::move(environment)) {
    // Empty functions are replaced here once, so the other methods call both without testing them.
    if (!_environment.HostName) _environment.HostName = &SystemHostName;
    if (!_environment.Addresses) _environment.Addresses = &SystemAddresses;
}

// The routine holds a weak reference, which expires when _alive is destroyed along with the other
// members. An answer that comes later is then dropped before it reaches this object.
IpResolver::~IpResolver() { *_alive = false; }

std::optional<std::string> IpResolver::ParseAddress(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    // inet_pton needs zero-terminated text, hence the copy. Trimming lets an answer that ends in a
    // line break pass; any other text around the address makes it invalid. The result keeps the
    // spelling it was received in.
    const std::string trimmed(text.substr(first, last - first + 1));
    unsigned char buffer[16];
    if (inet_pton(AF_INET, trimmed.c_str(), buffer) == 1 || inet_pton(AF_INET6, trimmed.c_str(), buffer) == 1) {
        return trimmed;
    }
    return std::nullopt;
}

IpResolver::AddressList IpResolver::LookUpAddresses() {
    try {
        return _environment.Addresses();
    } catch (const std::exception& error) {
        LogException(_settings, error);
        return std::nullopt;
    }
}

void IpResolver::Update() {
    // While disabled, the idle timer stands still and no request starts, but a routine already
    // under way can still deliver its result.
    if (_settings.IsEnabled && !_settings.IsEnabled()) return;
    switch (_state) {
        case State::Dirty: {
            const bool reachable = !_settings.InternetReachabilityCallback ||
                                   _settings.InternetReachabilityCallback() != NetworkReachability::NotReachable;
            if (reachable) {
                _state = State::InProgress;
                SendRequest();
            } else {
                // Going Idle without touching _seen puts the next attempt one check interval away
                // instead of testing reachability every frame.
                _state = State::Idle;
            }
            break;
        }
        case State::InProgress:
            break;
        case State::Idle:
            // Unscaled time keeps the checks going when the game is paused or slowed. At 0.02
            // seconds per frame, a check comes about every 3000 idle frames.
            _idleTimer += platform::engine::Time::unscaledDeltaTime();
            if (_idleTimer >= IpCheckMinInterval) {
                if (IsEnvironmentChanged()) _state = State::Dirty;
                _idleTimer = 0.0f;
            }
            break;
    }
}

// Update sets InProgress before calling this, so each path that starts no routine has to set Idle
// again, or no further check would ever run.
void IpResolver::SendRequest() {
    // The environment is noted before the request goes out. If the device changes network while
    // waiting, the stored values are the old ones, and the next check sees the difference and asks
    // again.
    Seen noted;
    noted.Reachability = _settings.InternetReachabilityCallback ? _settings.InternetReachabilityCallback()
                                                                : NetworkReachability::ReachableViaLocalAreaNetwork;
    noted.HostName = _environment.HostName();
    noted.Addresses = LookUpAddresses();
    platform::engine::Behaviour* context = _context.Get();
    if (context == nullptr) {
        _state = State::Idle;
        return;
    }
    try {
        if (_client == nullptr) {
            // The client is created at the first request and kept for later ones, because the
            // dispatcher comes from the context's host.
            _client = std::make_unique<platform::net::HttpClient>(context->gameObject().host().Dispatcher());
        }
        platform::routines::StartRoutine(
            *context, SendRequestRoutine(_alive, &_settings, _client.get(), _url,
                                         [this, noted](int outcome, long status, const std::string& body) {
                                             // Exceptions from the handling, including those of
                                             // the owner's callback, are logged here and do not
                                             // reach the routine.
                                             try {
                                                 HandleResult(outcome, status, body, noted);
                                             } catch (const std::exception& error) {
                                                 LogException(_settings, error);
                                                 _state = State::Idle;
                                             }
                                         }));
    } catch (const std::exception& error) {
        LogException(_settings, error);
        _state = State::Idle;
    }
}

void IpResolver::HandleResult(int outcome, long statusCode, const std::string& body, const Seen& noted) {
    // Set first, so that every outcome below, even an exception, lets the idle checks resume.
    _state = State::Idle;
    const auto result = static_cast<HttpOutcome>(outcome);
    const std::string resultText = platform::net::ToString(result);
    if (result == HttpOutcome::Success) {
        LogLine(_settings, LogType::Log, "IpResolver.HandleRequestResult: result = {0}, responseCode = {1}, text = {2}",
                {resultText, std::to_string(statusCode), body});
        if (auto address = ParseAddress(body)) {
            LogLine(_settings, LogType::Log, "IpResolver.HandleRequestResult: text = '{0}' contains valid IP address",
                    {*address});
            // Stored before the callback runs, so a callback that throws does not cause another
            // request for the same environment.
            _seen = noted;
            if (_onIpResolved) _onIpResolved(*address);
        } else {
            LogLine(_settings, LogType::Warning,
                    "IpResolver.HandleRequestResult: text = '{0}' does not contain valid IP address", {body});
        }
        return;
    }
    if (result == HttpOutcome::HttpError) {
        LogLine(_settings, LogType::Error, "IpResolver.HandleRequestResult: result = {0}, responseCode = {1}, text = {2}",
                {resultText, std::to_string(statusCode), body});
        return;
    }
    LogLine(_settings, LogType::Error, "IpResolver.HandleRequestResult: result = {0}", {resultText});
}

// Compares from cheap to costly: the address lookup, which can block, runs only when reachability
// and host name are unchanged. Until an address has been detected, _seen has no host name, so this
// returns true in any environment.
bool IpResolver::IsEnvironmentChanged() {
    // Without a callback, the same fixed value is used as in SendRequest, so its absence does not
    // look like a change once an address was found.
    const NetworkReachability now = _settings.InternetReachabilityCallback
                                        ? _settings.InternetReachabilityCallback()
                                        : NetworkReachability::ReachableViaLocalAreaNetwork;
    if (now != _seen.Reachability) {
        LogLine(_settings, LogType::Log, "IpResolver.IsEnvironmentChanged: internetReachability: was {0}, now {1}",
                {Name(_seen.Reachability), Name(now)});
        return true;
    }
    const std::string host = _environment.HostName();
    if (!_seen.HostName || *_seen.HostName != host) {
        LogLine(_settings, LogType::Log, "IpResolver.IsEnvironmentChanged: hostName: was {0}, now {1}",
                {_seen.HostName.value_or(""), host});
        return true;
    }
    const AddressList list = LookUpAddresses();
    // Two failed lookups count as equal; otherwise a device whose lookup keeps failing would send
    // a request at every check.
    if (!_seen.Addresses && !list) return false;
    if (!_seen.Addresses || !list) {
        LogLine(_settings, LogType::Log, "IpResolver.IsEnvironmentChanged: addressList is null: was {0}, now {1}",
                {_seen.Addresses ? "False" : "True", list ? "False" : "True"});
        return true;
    }
    if (list->size() != _seen.Addresses->size()) {
        LogLine(_settings, LogType::Log, "IpResolver.IsEnvironmentChanged: addressList length: was {0}, now {1}",
                {std::to_string(_seen.Addresses->size()), std::to_string(list->size())});
        return true;
    }
    // With equal lengths and no duplicates, finding each current address in the old list proves
    // both hold the same set, whatever the order. Old A, B against new B, A is unchanged; against
    // A, C it stops at C.
    for (const std::string& address : *list) {
        if (std::find(_seen.Addresses->begin(), _seen.Addresses->end(), address) == _seen.Addresses->end()) {
            LogLine(_settings, LogType::Log, "IpResolver.IsEnvironmentChanged: addressList now contains {0}", {address});
            return true;
        }
    }
    return false;
}

}  // namespace Orvex::Analytics::Custom
