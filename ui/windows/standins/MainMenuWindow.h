#pragma once
// The clan window of the menu, until it is built: a stand-in of the menu manager.

#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <cstdint>
#include <string_view>

namespace ui {

class MainMenuWindow : public BoundStandInWindow<MenuWindowManager> {
public:
    static constexpr std::string_view ClassName = "MainMenuWindow";

    // The optional argument of its show: the main tab to select (zero-based).
    struct WindowParams {
        std::int32_t TabIndex = 0;
    };
};

}  // namespace ui
