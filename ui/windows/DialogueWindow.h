#pragma once
// The project-wide dialogue window; only whether it shows is read.

#include <string_view>

namespace ui {

struct DialogueWindow {
    static constexpr std::string_view ClassName = "DialogueWindow";
};

}  // namespace ui
