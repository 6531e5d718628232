#pragma once
// The clan information window, until it is built: a stand-in of the menu manager.

#include "online/backend/records/TeamDescription.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <string_view>

namespace ui {

class ClanInfoWindow : public BoundStandInWindow<MenuWindowManager> {
public:
    static constexpr std::string_view ClassName = "ClanInfoWindow";

    // The one argument of its show: the clan to tell about.
    struct WindowParams {
        online::TeamDescription Description;
    };
};

}  // namespace ui
