#pragma once
// Binds SurveyManager: one project-wide instance, made at once, under its own
// type and its interfaces (initialised, ticked and disposed by the
// container). Installed after the backend, the cached download, the list of
// available configurations, the window managers and the link opener.

#include "platform/di/Installer.h"

namespace online {

class SurveyManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace online
