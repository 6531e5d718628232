#pragma once
// The clan chat's input window, until it is built: made in the menu scene, a stand-in of the common manager.

#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class ChatInputWindow : public BoundStandInWindow<WindowManager> {
public:
    static constexpr std::string_view ClassName = "ChatInputWindow";
};

}  // namespace ui
