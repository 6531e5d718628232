#pragma once
// Composes the analytics spine in the project context until the analytics
// installer exists: the global analytics context (made at once), the three
// outside sinks in their fan-out order (attribution, social network,
// product analytics), the group over them, the attribution client's
// callbacks object (on its own kept scene object) and initialiser, and the
// crash handler, and the session, retention and quit handlers of the run.
// A RecordingAnalyticsSystem is bound under its own type
// beside them and hears every operation too, so tests can read what a sink
// would hand its service.

#include "platform/di/Installer.h"

namespace analytics {

class AnalyticsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace analytics
