#pragma once
// Registers the menu's tab buttons, corner buttons, badges, time label,
// background and tab pages by their class names, with their injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuTabComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
