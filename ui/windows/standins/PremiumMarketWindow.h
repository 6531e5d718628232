#pragma once
// The coin store window, as far as its callers ask for it until it is built: a window of the
// common manager that nothing binds yet, so it never shows.

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <string_view>

namespace ui {

class PremiumMarketWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "PremiumMarketWindow";
    // The page an opener names; the window does not read it.
    enum class PremiumMarketType : int { Packs = 0, Boosters = 1, HardGems = 2 };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager) { windowManager.RegisterWindow(*this); }
};

}  // namespace ui
