/*
 * Reads the device's advertising id from the platform service and hands it on by callback, with
 * AdvertisingIdResolver passing the call to the resolver its constructor chose. Both platform
 * resolvers read the id synchronously, so the callback runs before DetectAdvertisingId returns.
 * When the read fails, or tracking is off on iOS, the outcome goes to the log callbacks alone and
 * the caller's callback does not run.
 */
#include "analytics/publisher/AdvertisingIdResolver.h"

#include <exception>

#include "platform/device/AdvertisingId.h"
#include "platform/engine/host/Application.h"

namespace Orvex::Analytics {

namespace {

void ResolverLine(const AdvertisingIdResolverSettings& settings, platform::log::LogType type, const std::string& text) {
    if (settings.LogCallback) settings.LogCallback(type, text);
}

}  // namespace

AndroidAdvertisingIdResolver::AndroidAdvertisingIdResolver(AdvertisingIdResolverSettings settings)
    : _settings(std::move(settings)) {}

void AndroidAdvertisingIdResolver::DetectAdvertisingId(Callback callback) {
    std::string id;
    try {
        id = platform::device::AdvertisingIdService::GetInfo()->getId();
    } catch (const std::exception& error) {
        const std::string text = error.what();
        // A message containing one of these texts is logged as a warning and bypasses
        // LogExceptionCallback: "Google Play services not available on device" matches, "timeout"
        // does not.
        for (const std::string& skip : _skipExceptions) {
            if (text.find(skip) != std::string::npos) {
                ResolverLine(_settings, platform::log::LogType::Warning,
                             "AndroidAdvertisingIdResolver.DetectAdvertisingId: skip exception: " + text);
                return;
            }
        }
        if (_settings.LogExceptionCallback) _settings.LogExceptionCallback(error);
        return;
    }
    // Called outside the try block, so an exception from the caller's callback is not taken for a
    // failed read.
    if (callback) callback(id);
}

IOSAdvertisingIdResolver::IOSAdvertisingIdResolver(AdvertisingIdResolverSettings settings)
    : _settings(std::move(settings)) {}

void IOSAdvertisingIdResolver::DetectAdvertisingId(Callback callback) {
    std::string id;
    std::string error;
    try {
        id = platform::device::AdvertisingIdService::GetInfo()->getId();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Without an IsTrackingEnabled function tracking counts as disabled.
    const bool tracking = _settings.IsTrackingEnabled && _settings.IsTrackingEnabled();
    const std::string line = "IOSAdvertisingIdResolver.DetectAdvertisingId: advertisingId: '" + id +
                             "', trackingEnabled: " + (tracking ? "True" : "False") + ", error: '" + error + "'";
    if (!error.empty()) {
        ResolverLine(_settings, platform::log::LogType::Error, line);
        return;
    }
    // This branch logs a fixed text instead of the prepared line, which keeps the id out of the
    // log while tracking is off.
    if (!tracking) {
        ResolverLine(_settings, platform::log::LogType::Log,
                     "IOSAdvertisingIdResolver.DetectAdvertisingId: tracking is disabled");
        return;
    }
    ResolverLine(_settings, platform::log::LogType::Log, line);
    if (callback) callback(id);
}

AdvertisingIdResolver::AdvertisingIdResolver(AdvertisingIdResolverSettings settings) {
    const std::string& running = platform::engine::Application::platform();
    if (running == "IPhonePlayer") _platformResolver = std::make_unique<IOSAdvertisingIdResolver>(std::move(settings));
    else if (running == "Android") _platformResolver = std::make_unique<AndroidAdvertisingIdResolver>(std::move(settings));
}

void AdvertisingIdResolver::DetectAdvertisingId(IAdvertisingIdResolver::Callback callback) {
    if (!_platformResolver) return;
    // The wrapping lambda is never empty, so the platform resolver calls it even when the caller
    // gave no callback, and the id is still stored.
    _platformResolver->DetectAdvertisingId(
        [this, callback = std::move(callback)](const std::string& id) { OnAdvertisingIdDetected(id, callback); });
}

void AdvertisingIdResolver::OnAdvertisingIdDetected(const std::string& id,
                                                    const IAdvertisingIdResolver::Callback& callback) {
    LastDetectedAdvertisingId = id;
    if (callback) callback(id);
}

}  // namespace Orvex::Analytics
