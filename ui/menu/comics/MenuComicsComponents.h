#pragma once
// Registers the comics switcher's components by their class names, with
// their injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuComicsComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
