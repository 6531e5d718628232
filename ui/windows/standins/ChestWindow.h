#pragma once
// The chest window of the rewards, until it is built: a stand-in of the common manager.

#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class ChestWindow : public BoundStandInWindow<WindowManager> {
public:
    static constexpr std::string_view ClassName = "ChestWindow";
};

}  // namespace ui
