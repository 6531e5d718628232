#pragma once
// Finds the device's public address for the user property "ip": asks the
// echo service (GET of its address, answered with the caller's address as
// plain text) when built and again, after at least IpCheckMinInterval of
// frame time, whenever the device's network environment (reachability, host
// name, address list) differs from the one seen at the last detected
// address. A failed request leaves the stored environment as it was, so the
// next check asks again. Update is called once per frame by the entry point.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::engine {
class Behaviour;
}
namespace platform::net {
class HttpClient;
}

namespace Orvex::Analytics::Custom {

class IpResolver {
public:
    static constexpr float IpCheckMinInterval = 60.0f;
    enum class State : int { Idle = 0, Dirty = 1, InProgress = 2 };
    using AddressList = std::optional<std::vector<std::string>>;
    // The device's host name and its addresses (absent when the lookup
    // fails); empty functions: the system's.
    struct Environment {
        std::function<std::string()> HostName;
        std::function<AddressList()> Addresses;
    };

    IpResolver(const CustomAnalyticsSettings& settings, platform::engine::Behaviour& context,
               std::function<void(const std::string&)> onIpResolved, std::string url, Environment environment = {});
    ~IpResolver();

    void Update();
    bool IsEnvironmentChanged();
    State CurrentState() const { return _state; }
    // The trimmed text when it is an IPv4 or IPv6 address.
    static std::optional<std::string> ParseAddress(std::string_view text);

private:
    struct Seen {
        NetworkReachability Reachability = NetworkReachability::NotReachable;
        std::optional<std::string> HostName;
        AddressList Addresses;
    };
    void SendRequest();
    void HandleResult(int outcome, long statusCode, const std::string& body, const Seen& noted);
    AddressList LookUpAddresses();

    const CustomAnalyticsSettings& _settings;
    platform::engine::ObjectRef<platform::engine::Behaviour> _context;
    std::function<void(const std::string&)> _onIpResolved;
    std::string _url;
    Environment _environment;
    State _state = State::Dirty;
    float _idleTimer = 0.0f;
    Seen _seen;
    std::unique_ptr<platform::net::HttpClient> _client;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Orvex::Analytics::Custom
