#pragma once
// The survey installer asset (content/settings/SurveyManagerInstaller.json):
// the hosts whose https pages a survey may open. Binds SurveyManager: one
// project-wide instance, made at once, under its own type and its interfaces
// (initialised, ticked and disposed by the container). Installed after the
// backend, the cached download, the list of available configurations, the
// window managers and the link opener.
//
//   {"LinkHosts": ["survey.example.invalid"]}

#include "online/remote/surveys/SurveyManager.h"
#include "platform/di/SettingsInstaller.h"

namespace online {

PLATFORM_JSON_RECORD_WITH_DEFAULT(SurveyManager::Settings, LinkHosts)

class SurveyManagerInstaller : public platform::di::SettingsInstaller<SurveyManager::Settings> {
public:
    SurveyManagerInstaller() : SettingsInstaller("SurveyManagerInstaller") {}
    explicit SurveyManagerInstaller(SurveyManager::Settings settings)
        : SettingsInstaller("SurveyManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace online
