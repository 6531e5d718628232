#pragma once
// The level's win window, as far as the win sequence opens it until it is
// built: a window of the level scene's manager, shown with one
// WindowParams, on an object of its own (no template yet).

#include "ui/windows/BaseWindow.h"
#include "ui/windows/GameWindowManager.h"

#include <string_view>

namespace ui {

class WinWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "WinWindow";
    struct WindowParams {
        int CurrentLevel = 0;
        int Hard = 0;
        int Reward = 0;
    };

    using InjectBase = BaseWindow;
    void Construct(GameWindowManager& windowManager) { windowManager.RegisterWindow(*this); }
};

}  // namespace ui
