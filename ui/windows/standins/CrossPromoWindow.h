#pragma once
// The cross-promotion window, until it is built: a stand-in of the common manager.

#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class CrossPromoWindow : public BoundStandInWindow<WindowManager> {
public:
    static constexpr std::string_view ClassName = "CrossPromoWindow";
};

}  // namespace ui
