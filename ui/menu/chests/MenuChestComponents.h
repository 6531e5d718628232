#pragma once
// Registers the menu's star and super ad chests by their class names, with
// their injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuChestComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
