#pragma once
// The one-line toast: shown with one argument, the text key (std::string),
// it shows that key's localised text without a background.

#include <string_view>

namespace ui {

struct FastMessageWindow {
    static constexpr std::string_view ClassName = "FastMessageWindow";
};

}  // namespace ui
