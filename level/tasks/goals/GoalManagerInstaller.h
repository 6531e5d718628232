#pragma once
// Declares the goal events and the citizens' walk-home signals and binds the
// live goal factories and GoalManager (a single created at once). The window
// manager's installer declares the other goal signals.

#include "platform/di/Installer.h"

namespace level {

class GoalManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
