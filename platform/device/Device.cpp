/*
 * Answers two device queries, the install referrer and the advertising id, each through a
 * replaceable factory with a built-in fallback. The setters store into function-local statics, and
 * NewClient and GetInfo copy from them under one shared mutex. The factory runs after the lock is
 * released, so it may call back into these services without deadlock.
 */
#include "platform/device/AdvertisingId.h"
#include "platform/device/InstallReferrer.h"

#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace platform::device {

namespace {

std::mutex& DeviceMutex() {
    static std::mutex mutex;
    return mutex;
}

// The mutex does not cover the returned reference by itself, so hold DeviceMutex while using it.
InstallReferrerService::Factory& ReferrerFactory() {
    static InstallReferrerService::Factory factory;
    return factory;
}

AdvertisingIdService::Factory& AdvertisingFactory() {
    static AdvertisingIdService::Factory factory;
    return factory;
}

std::string& DeviceIdentifier() {
    static std::string id;
    return id;
}

// No store platform on this machine: the install came from no store link,
// so the service answers but has no referrer to give.
class NoStoreLinkReferrerClient final : public InstallReferrerClient {
public:
    // The listener is called before this returns, on the caller's thread, so whatever the callback
    // uses must be ready before connecting.
    void startConnection(std::shared_ptr<InstallReferrerStateListener> listener) override {
        if (listener) listener->onInstallReferrerSetupFinished(InstallReferrerResponse::OK);
    }
    std::optional<ReferrerDetails> getInstallReferrer() override { return std::nullopt; }
    void endConnection() override {}
};

class DerivedAdvertisingIdInfo final : public AdvertisingIdInfo {
public:
    explicit DerivedAdvertisingIdInfo(std::string id) : _id(std::move(id)) {}
    std::string getId() const override { return _id; }
    bool isLimitAdTrackingEnabled() const override { return false; }

private:
    std::string _id;
};

// Two FNV-1a passes over the identifier give the 32 digits of a UUID form.
std::string UuidFormOf(const std::string& text) {
    std::uint64_t a = 14695981039346656037ull, b = 1099511628211ull ^ 0x9e3779b97f4a7c15ull;
    // Reading bytes as unsigned char keeps values above 127 from being sign-extended into the
    // hash.
    for (unsigned char c : text) {
        a = (a ^ c) * 1099511628211ull;
        b = (b ^ c) * 1099511628211ull + 0x632be59bd9b4e019ull;
    }
    char buffer[40];
    // The digits are 8+4+4 from a and 4+12 from b, 32 in all; with 4 hyphens and the terminator
    // they take 37 of the 40 bytes.
    std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffull));
    return buffer;
}

}  // namespace

// Matching is exact and case-sensitive. Test whether a value is present, not whether it is
// nonzero: "OK" yields 0.
std::optional<int> InstallReferrerResponse::ByName(const std::string& name) {
    if (name == "OK") return OK;
    if (name == "SERVICE_UNAVAILABLE") return SERVICE_UNAVAILABLE;
    if (name == "FEATURE_NOT_SUPPORTED") return FEATURE_NOT_SUPPORTED;
    if (name == "DEVELOPER_ERROR") return DEVELOPER_ERROR;
    if (name == "SERVICE_DISCONNECTED") return SERVICE_DISCONNECTED;
    return std::nullopt;
}

std::unique_ptr<InstallReferrerClient> InstallReferrerService::NewClient() {
    Factory factory;
    {
        std::lock_guard lock(DeviceMutex());
        factory = ReferrerFactory();
    }
    if (factory) return factory();
    return std::make_unique<NoStoreLinkReferrerClient>();
}

void InstallReferrerService::SetFactory(Factory factory) {
    std::lock_guard lock(DeviceMutex());
    ReferrerFactory() = std::move(factory);
}

std::shared_ptr<AdvertisingIdInfo> AdvertisingIdService::GetInfo() {
    Factory factory;
    std::string id;
    {
        std::lock_guard lock(DeviceMutex());
        factory = AdvertisingFactory();
        id = DeviceIdentifier();
    }
    // A set factory wins even when the identifier is empty; without one, an empty identifier
    // throws.
    if (factory) return factory();
    if (id.empty()) throw std::runtime_error("the advertising-id service is not available");
    return std::make_shared<DerivedAdvertisingIdInfo>(UuidFormOf(id));
}

void AdvertisingIdService::SetFactory(Factory factory) {
    std::lock_guard lock(DeviceMutex());
    AdvertisingFactory() = std::move(factory);
}

void AdvertisingIdService::SetDeviceIdentifier(std::string deviceId) {
    std::lock_guard lock(DeviceMutex());
    DeviceIdentifier() = std::move(deviceId);
}

}  // namespace platform::device
