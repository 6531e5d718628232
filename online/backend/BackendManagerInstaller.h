#pragma once
// The backend installer asset (content/settings/BackendManagerInstaller.json):
// BrainCloud names the template of the sign-in object, made when no
// BrainCloudInitializer exists in the loaded scenes. It declares the
// backend's signals and binds BackendManager, SDKAvailabilityManager and
// MailManager (the inbox of server mails), each one instance created at once.
//
//   {"BrainCloud": "online/BrainCloud"}

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace online {

struct BackendManagerSettings {
    std::string BrainCloud;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(BackendManagerSettings, BrainCloud)

class BackendManagerInstaller : public platform::di::SettingsInstaller<BackendManagerSettings> {
public:
    BackendManagerInstaller() : SettingsInstaller("BackendManagerInstaller") {}
    explicit BackendManagerInstaller(BackendManagerSettings settings)
        : SettingsInstaller("BackendManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace online
