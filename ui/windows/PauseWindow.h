#pragma once
// The level's pause window (no parameters).

#include <string_view>

namespace ui {

struct PauseWindow {
    static constexpr std::string_view ClassName = "PauseWindow";
};

}  // namespace ui
