#pragma once
// Binds the interface error flash (UIErrorSignal, with its interfaces) as a
// single made at once: a new component on the HUD canvas's child
// "ErrorSignal". Installed by UIGameCanvasInstaller after the canvas.

#include "platform/di/Installer.h"

namespace ui {

class UIErrorSignalInstaller : public platform::di::Installer {
public:
    static constexpr const char* kChildPath = "ErrorSignal";

    void InstallBindings() override;
};

}  // namespace ui
