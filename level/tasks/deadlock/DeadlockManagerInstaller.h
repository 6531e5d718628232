#pragma once
// Declares DeadlockSignal and binds DeadlockManager and DeadlockHandler, each
// a single created at once. The context binds the task manager, the worker
// registry, the stock and the interactable registry.

#include "platform/di/Installer.h"

namespace level {

class DeadlockManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
