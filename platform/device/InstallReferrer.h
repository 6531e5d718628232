#pragma once
// The store platform's install-referrer service: a client connects with a
// state listener, which hears when the setup has finished (with a response
// code) or the service disconnected; after code OK the client gives the
// referrer details. Listener calls may come from another thread than the
// caller's.
//
// InstallReferrerService::NewClient makes the client of the current device;
// on this machine there is no store platform, so the default client
// answers OK with no referrer details (an install from no store link).
// Tests set their own factory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::device {

// The platform's response constants.
struct InstallReferrerResponse {
    static constexpr int SERVICE_DISCONNECTED = -1;
    static constexpr int OK = 0;
    static constexpr int SERVICE_UNAVAILABLE = 1;
    static constexpr int FEATURE_NOT_SUPPORTED = 2;
    static constexpr int DEVELOPER_ERROR = 3;
    // The constant of a response member's name; no value for an unknown name.
    static std::optional<int> ByName(const std::string& name);
};

struct ReferrerDetails {
    std::string installReferrer;
    std::int64_t referrerClickTimestampSeconds = 0;
    std::int64_t installBeginTimestampSeconds = 0;
    bool googlePlayInstantParam = false;
};

class InstallReferrerStateListener {
public:
    virtual ~InstallReferrerStateListener() = default;
    virtual void onInstallReferrerSetupFinished(int responseCode) = 0;
    virtual void onInstallReferrerServiceDisconnected() = 0;
};

class InstallReferrerClient {
public:
    virtual ~InstallReferrerClient() = default;
    virtual void startConnection(std::shared_ptr<InstallReferrerStateListener> listener) = 0;
    // No value when the service has none.
    virtual std::optional<ReferrerDetails> getInstallReferrer() = 0;
    virtual void endConnection() = 0;
};

class InstallReferrerService {
public:
    using Factory = std::function<std::unique_ptr<InstallReferrerClient>()>;
    // Throws when the platform has no such service.
    static std::unique_ptr<InstallReferrerClient> NewClient();
    // Empty restores the device's own.
    static void SetFactory(Factory factory);
};

}  // namespace platform::device
