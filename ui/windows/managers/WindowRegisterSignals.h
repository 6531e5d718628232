#pragma once
// A scene's window manager announces itself when its context starts and
// announces none (nullptr) when it ends; the project-wide mirrors keep the
// last announcement. Declared project-wide.

namespace ui {

class GameWindowManager;
class MenuWindowManager;

struct GameWindowRegisterSignal {
    GameWindowManager* WindowManager = nullptr;
};

struct MenuWindowRegisterSignal {
    MenuWindowManager* WindowManager = nullptr;
};

}  // namespace ui
