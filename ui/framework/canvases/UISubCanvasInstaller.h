#pragma once
// The menu scene's installer of its canvas: binds UISubCanvas, found in the
// scene (inactive objects included), made at once.

#include "platform/di/Installer.h"

namespace ui {

class UISubCanvasInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
