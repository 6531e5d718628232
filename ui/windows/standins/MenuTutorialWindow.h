#pragma once
// The menu's tutorial pointer window, until it is built: a stand-in of the common manager.

#include "ui/windows/WindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class MenuTutorialWindow : public BoundStandInWindow<WindowManager> {
public:
    static constexpr std::string_view ClassName = "MenuTutorialWindow";
};

}  // namespace ui
