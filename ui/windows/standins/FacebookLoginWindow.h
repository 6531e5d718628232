#pragma once
// The social log-in offer window, until it is built: a stand-in of the menu manager.

#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class FacebookLoginWindow : public BoundStandInWindow<MenuWindowManager> {
public:
    static constexpr std::string_view ClassName = "FacebookLoginWindow";
};

}  // namespace ui
