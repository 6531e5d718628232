#pragma once
// The level's tutorial window.

#include <string_view>

namespace ui {

struct TutorialWindow {
    static constexpr std::string_view ClassName = "TutorialWindow";
};

}  // namespace ui
