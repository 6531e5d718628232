#pragma once
// The collect event window, until it is built: a stand-in of the menu manager.

#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <memory>
#include <string_view>

namespace meta {
class IEvent;
}

namespace ui {

class EventCollectWindow : public BoundStandInWindow<MenuWindowManager> {
public:
    static constexpr std::string_view ClassName = "EventCollectWindow";
    // The one show argument: the event the window is about.
    struct WindowParams {
        std::shared_ptr<meta::IEvent> CurrentEvent;
    };
};

}  // namespace ui
