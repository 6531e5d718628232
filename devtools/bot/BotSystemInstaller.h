#pragma once
// The autoplay bot's strategy, project-wide: the selectors (seen only by the
// standard selector), the filters, the standard selector and performer (seen
// only by the gameplay behaviour), the behaviours (seen only by the
// controller, in the order it runs them) and the controller; declares
// BotLevelFailedSignal. Binds nothing in a build without the developer
// tools.

#include "platform/di/Installer.h"

namespace devtools {

class BotSystemInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace devtools
