#pragma once
// Binds the project-wide routine host and the main-thread dispatcher, each a
// single instance on a new object of its own ("AsyncManager",
// "MainThreadDispatcher") under the project context, so both survive scene
// switches. Both are made when the container is built: ExecuteAfterSeconds
// and the dispatcher's queue work from the first frame, whoever injects them.

#include "platform/di/Installer.h"

namespace app {

class AsyncProcessorInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace app
