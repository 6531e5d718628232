#include "ui/windows/base/ITutorialWindow.h"

#include "ui/windows/managers/WindowManager.h"

namespace ui {

bool ITutorialWindow::IsShowingIn(const WindowManager& manager) {
    for (IWindow* window : manager.GetShowingWindows()) {
        if (dynamic_cast<const ITutorialWindow*>(window) != nullptr) return true;
    }
    return manager.IsShowingWindow<ITutorialWindow>();  // the stand-in by name
}

}  // namespace ui
