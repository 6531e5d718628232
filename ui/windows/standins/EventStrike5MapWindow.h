#pragma once
// The five-streak event's map window, until it is built: a stand-in of the menu manager.

#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class EventStrike5MapWindow : public BoundStandInWindow<MenuWindowManager> {
public:
    static constexpr std::string_view ClassName = "EventStrike5MapWindow";
};

}  // namespace ui
