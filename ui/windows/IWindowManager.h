#pragma once
// A registry and opener of windows, as the game shell uses it (the common
// WindowManager, the menu's MenuWindowManager and the level's
// GameWindowManager all answer it). Windows are named by their class:
// Show<PauseWindow>() opens the window of that class with the arguments.

#include "ui/windows/StandInWindow.h"

#include <any>
#include <string_view>
#include <vector>

namespace ui {

class IWindowManager {
public:
    virtual ~IWindowManager() = default;

    virtual void Show(std::string_view windowClass, std::vector<std::any> args) = 0;
    virtual void Hide(StandInWindow& window) = 0;
    virtual bool IsShowingAny() const = 0;
    // The most recently opened window still open, or nullptr.
    virtual StandInWindow* GetLastOpenedWindow() const = 0;
    // Whether the back key may close the window.
    virtual bool OnBackButton(StandInWindow& window) const = 0;
    // The window object of the class, showing or not.
    virtual StandInWindow& GetWindow(std::string_view windowClass) = 0;
    // The registered windows that are showing, in registration order.
    virtual std::vector<StandInWindow*> GetShowingWindows() const = 0;

    template <class TWindow>
    bool IsWindowShowing() {
        return GetWindow(TWindow::ClassName).IsShowing();
    }

    template <class TWindow>
    void Show(std::vector<std::any> args = {}) {
        Show(TWindow::ClassName, std::move(args));
    }
};

}  // namespace ui
