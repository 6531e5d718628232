#pragma once
// The one-line toast: shown with one argument, the text key (std::string),
// it shows that key's localised text without a background.

#include "ui/windows/StandInWindow.h"

#include <string_view>

namespace ui {

struct FastMessageWindow {
    static constexpr std::string_view ClassName = "FastMessageWindow";
};

// Whether the window is the toast (which neither pauses nor blurs).
inline bool IsFastMessageWindow(const IWindow* window) {
    const auto* standIn = dynamic_cast<const StandInWindow*>(window);
    return standIn != nullptr && standIn->WindowClass() == FastMessageWindow::ClassName;
}

}  // namespace ui
