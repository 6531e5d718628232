#pragma once
// The publisher library's advertising-id resolver: the platform resolver is
// chosen by the running platform (Android, iPhone, none elsewhere). Without
// one DetectAdvertisingId does nothing and calls nothing back; otherwise the
// answer is kept as LastDetectedAdvertisingId before the caller's callback
// gets it. Nothing in the game builds it (the game reads the id through its
// own bridge); it is the library's offer.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/orvex/LogCallbacks.h"

namespace Orvex::Analytics {

struct AdvertisingIdResolverSettings {
    std::function<bool()> IsTrackingEnabled;
    Init::LogCallback LogCallback;
    Init::LogFormatCallback LogFormatCallback;
    Init::LogExceptionCallback LogExceptionCallback;
};

class IAdvertisingIdResolver {
public:
    using Callback = std::function<void(const std::string& id)>;
    virtual ~IAdvertisingIdResolver() = default;
    virtual void DetectAdvertisingId(Callback callback) = 0;
};

// Reads the id of the platform's advertising-id service at once.
class AndroidAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    explicit AndroidAdvertisingIdResolver(AdvertisingIdResolverSettings settings);
    void DetectAdvertisingId(Callback callback) override;

private:
    AdvertisingIdResolverSettings _settings;
    const std::set<std::string> _skipExceptions = {"GooglePlayServicesNotAvailableException",
                                                   "Google Play services not available"};
};

// Answers only while tracking is enabled.
class IOSAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    explicit IOSAdvertisingIdResolver(AdvertisingIdResolverSettings settings);
    void DetectAdvertisingId(Callback callback) override;

private:
    AdvertisingIdResolverSettings _settings;
};

class AdvertisingIdResolver {
public:
    explicit AdvertisingIdResolver(AdvertisingIdResolverSettings settings);

    void DetectAdvertisingId(IAdvertisingIdResolver::Callback callback);
    void OnAdvertisingIdDetected(const std::string& id, const IAdvertisingIdResolver::Callback& callback);
    bool HasPlatformResolver() const { return _platformResolver != nullptr; }

    std::string LastDetectedAdvertisingId;

private:
    std::unique_ptr<IAdvertisingIdResolver> _platformResolver;
};

}  // namespace Orvex::Analytics
