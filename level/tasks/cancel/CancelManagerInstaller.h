#pragma once
// Declares CancelCommandCreatedSignal and binds the cancel manager and the
// command factory, each a single created at once. The analytics services are
// taken when the context has them.

#include "platform/di/Installer.h"

namespace level {

class CancelManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
