#pragma once
// Declares, project-wide, the analytics signals other parts fire
// (AnalyticsLevelProgressSignal, the clan and user properties) and those its
// own handlers will fire and hear (analytics/core/AnalyticsSignals.h), until
// the analytics installer exists.

#include "analytics/AnalyticsUserSignals.h"
#include "analytics/core/AnalyticsSignals.h"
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
        Container().DeclareSignal<AnalyticsChallengeSerialNumberChangedSignal>();
        Container().DeclareSignal<AnalyticsMessageCountIncreaseSignal>();
        Container().DeclareSignal<AppsFlyerConversionDataReceived>();
        Container().DeclareSignal<RemoteMessageReceived>();
        Container().DeclareSignal<LocalNotificationReceived>();
        Container().DeclareSignal<FirebaseInitializedSignal>();
        Container().DeclareSignal<AdWatchedCountUpdated>();
        Container().DeclareSignal<LowOnCoinsSignal>();
        Container().DeclareSignal<MedalUpdatedSignal>();
    }
};

}  // namespace analytics
