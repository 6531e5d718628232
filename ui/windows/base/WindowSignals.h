#pragma once
// A window starts showing (with its designer flags) or has finished hiding.
// Declared project-wide by the window manager's installer; the windows fire
// them, a scene's windows through their scene bus.

namespace ui {

class IWindow;

struct WindowShowSignal {
    IWindow* Window = nullptr;
    bool IsBlur = false;
    bool IsHideMenuUI = false;
    bool IsHideGamePlayUI = false;
};

struct WindowHideSignal {
    IWindow* Window = nullptr;
};

}  // namespace ui

namespace ui {

// The tutorial window switches the HUD's pause button off while it shows.
struct UIGamePauseButtonToggleSignal {
    bool Enabled = true;
};

}  // namespace ui
