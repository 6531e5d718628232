/*
 * Asks the manager's typed query, with this marker as the type.
 */
#include "ui/windows/base/ITutorialWindow.h"

#include "ui/windows/managers/WindowManager.h"

namespace ui {

bool ITutorialWindow::IsShowingIn(const WindowManager& manager) {
    return manager.IsShowingWindow<ITutorialWindow>();
}

}  // namespace ui
