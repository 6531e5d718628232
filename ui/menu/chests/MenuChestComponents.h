#pragma once
// Registers the menu's chest widgets (star, super ad, level, ad, sale, daily
// reward chests, the level chest scroller and its parts) by their class names, with
// their injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuChestComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
