#pragma once
// Declares, project-wide, the analytics signals other parts fire
// (AnalyticsLevelProgressSignal, the clan and user properties), until the
// analytics installer exists.

#include "analytics/AnalyticsUserSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "save/NeighbourSignals.h"

namespace analytics {

class AnalyticsSignalsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<save::AnalyticsLevelProgressSignal>();
        Container().DeclareSignal<AnalyticsSetTeamInfoSignal>();
        Container().DeclareSignal<AnalyticsSetUserInfoSignal>();
    }
};

}  // namespace analytics
