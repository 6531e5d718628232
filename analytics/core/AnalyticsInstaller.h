#pragma once
// Composes the analytics subsystem in the project context, the one place
// that fixes the order of the sinks. In this order: the analytics signals;
// the global analytics context; the store's public key for the attribution
// sink; the three sinks, attribution, social network, product analytics
// (the group's fan-out order); the group; the user properties; the
// properties, retention, quit, session and attribution-data handlers; the
// attribution client's settings, its callbacks object (on its own scene
// object "AppsFlyerTrackerCallbacks", kept across scenes) and initialiser;
// the crash handler; the low-coins handler with its two thresholds. All are
// single and made when the context is built.
//
// The asset is content/settings/AnalyticsInstaller.json. An empty
// AppsFlyerDevKey takes the build's attribution key (a build setting, never
// logged); the low-coins thresholds are held within the handler's bounds.
// With RecordEvents (the tests' choice, never the program's) a
// RecordingAnalyticsSystem hears every operation after the three sinks.

#include "platform/di/SettingsInstaller.h"

#include <cstdint>
#include <string>

namespace analytics {

struct AnalyticsInstallerSettings {
    std::string AppleId;
    std::string UWPAppID;
    std::string AndroidPackageName;
    std::string AppsFlyerDevKey;
    std::string GooglePlayPublicKey;
    bool IsLogging = false;
    std::int32_t LowOnCoinsThreshold = 200;
    std::int32_t LowOnCoinsLevelThreshold = 10;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AnalyticsInstallerSettings, AppleId, UWPAppID, AndroidPackageName, AppsFlyerDevKey,
                                  GooglePlayPublicKey, IsLogging, LowOnCoinsThreshold, LowOnCoinsLevelThreshold)

class AnalyticsInstaller : public platform::di::SettingsInstaller<AnalyticsInstallerSettings> {
public:
    AnalyticsInstaller() : SettingsInstaller("AnalyticsInstaller") {}
    explicit AnalyticsInstaller(AnalyticsInstallerSettings settings)
        : SettingsInstaller("AnalyticsInstaller", std::move(settings)) {}

    // Binds a RecordingAnalyticsSystem after the three sinks (tests only).
    void RecordEvents() { _recordEvents = true; }

    void InstallBindings() override;

private:
    bool _recordEvents = false;
};

}  // namespace analytics
