#pragma once
// The level's tutorial overlay, as far as its callers ask for it until it is built: a window of
// the level scene's manager that nothing binds yet, so it never shows.

#include "ui/windows/BaseWindow.h"
#include "ui/windows/GameWindowManager.h"

#include <string_view>

namespace ui {

class TutorialWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "TutorialWindow";

    using InjectBase = BaseWindow;
    void Construct(GameWindowManager& windowManager) { windowManager.RegisterWindow(*this); }
};

}  // namespace ui
