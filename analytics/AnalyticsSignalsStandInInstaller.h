#pragma once
// Declares, project-wide, the analytics signals other parts fire
// (AnalyticsLevelProgressSignal), until the analytics installer exists.

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "save/NeighbourSignals.h"

namespace analytics {

class AnalyticsSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().DeclareSignal<save::AnalyticsLevelProgressSignal>(); }
};

}  // namespace analytics
