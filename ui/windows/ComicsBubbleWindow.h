#pragma once
// The level's comics bubble window.

#include <string_view>

namespace ui {

struct ComicsBubbleWindow {
    static constexpr std::string_view ClassName = "ComicsBubbleWindow";
};

}  // namespace ui
