#pragma once
// The menu's level chest widget, in its least form until the chest widgets
// are built: a single of the menu scene standing for its rectangle, which
// the event chest widgets place themselves after among their siblings.

#include "platform/engine/objects/Behaviour.h"

#include <string_view>

namespace ui {

class UILevelChest : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UILevelChest";
};

}  // namespace ui
