#pragma once
// The full coin store window, a coin store window of its own (asking a manager for the coin
// store finds it too), as far as its callers ask for it until it is built; nothing binds it yet.

#include "ui/windows/standins/PremiumMarketWindow.h"

#include <string_view>

namespace ui {

class PremiumMarketFullWindow : public PremiumMarketWindow {
public:
    static constexpr std::string_view ClassName = "PremiumMarketFullWindow";
};

}  // namespace ui
