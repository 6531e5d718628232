#pragma once
// Declares, project-wide, the signals the backend installer owns that the
// level fires (LevelProgressSignal after a won level of the main line),
// until the backend connection exists.

#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class BackendSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().DeclareSignal<level::LevelProgressSignalPtr>(); }
};

}  // namespace online
