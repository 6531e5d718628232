#pragma once
// The story dialogue window, as far as its callers ask for it until it is built: a window of
// the common manager that nothing binds yet, so it never shows.

#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowManager.h"

#include <string_view>

namespace ui {

class DialogueWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "DialogueWindow";

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager) { windowManager.RegisterWindow(*this); }
};

}  // namespace ui
