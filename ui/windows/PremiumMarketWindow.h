#pragma once
// The coin store window.

#include <string_view>

namespace ui {

struct PremiumMarketWindow {
    static constexpr std::string_view ClassName = "PremiumMarketWindow";
};

}  // namespace ui
