#pragma once
// The full-screen coin store window.

#include <string_view>

namespace ui {

struct PremiumMarketFullWindow {
    static constexpr std::string_view ClassName = "PremiumMarketFullWindow";
};

}  // namespace ui
