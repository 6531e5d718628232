#pragma once
// The level's win window, as far as the win sequence opens it.

#include <string_view>

namespace ui {

struct WinWindow {
    static constexpr std::string_view ClassName = "WinWindow";
    struct WindowParams {
        int CurrentLevel = 0;
        int Hard = 0;
        int Reward = 0;
    };
};

}  // namespace ui
