#pragma once
// The level scene's analytics: binds AnalyticsLevelContext and the two level
// quit handlers (ApplicationLevelContextQuitHandler, LevelQuitToMenuHandler),
// each a single created at once, to itself and its interfaces, in this order.

#include "platform/di/Installer.h"

namespace analytics {

class AnalyticsLevelContextInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace analytics
