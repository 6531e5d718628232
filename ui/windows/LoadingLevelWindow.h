#pragma once
// The loading window shown while a menu or level scene loads.

#include <string_view>

namespace ui {

struct LoadingLevelWindow {
    static constexpr std::string_view ClassName = "LoadingLevelWindow";

    enum class EWindowType : int { Simple = 0, Challenge = 1 };

    struct WindowParams {
        EWindowType WindowType = EWindowType::Simple;
    };
};

}  // namespace ui
