#pragma once
// A window starts showing (with its designer flags) or has finished hiding.
// Declared project-wide by the window manager's installer; every window
// manager fires them, the level's through its scene bus.

namespace ui {

class BaseWindow;

struct WindowShowSignal {
    BaseWindow* Window = nullptr;
    bool IsBlur = false;
    bool IsHideMenuUI = false;
    bool IsHideGamePlayUI = false;
};

struct WindowHideSignal {
    BaseWindow* Window = nullptr;
};

}  // namespace ui

namespace ui {

// The tutorial window switches the HUD's pause button off while it shows.
struct UIGamePauseButtonToggleSignal {
    bool Enabled = true;
};

}  // namespace ui
