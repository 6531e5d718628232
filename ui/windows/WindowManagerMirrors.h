#pragma once
// The current menu and level window managers, or nullptr while no such scene
// is loaded; the scenes' window installers set them.

#include "ui/windows/IWindowManager.h"

namespace ui {

struct MenuWindowManagerMirror {
    IWindowManager* windowManager = nullptr;
};

struct GameWindowManagerMirror {
    IWindowManager* windowManager = nullptr;
};

}  // namespace ui
