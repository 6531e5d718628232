#pragma once
// The full-screen loading spinner (no parameters).

#include <string_view>

namespace ui {

struct InfinityLoadingWindow {
    static constexpr std::string_view ClassName = "InfinityLoadingWindow";
};

}  // namespace ui
