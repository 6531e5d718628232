#pragma once
// Registers the menu's play, challenge, level choice and press-and-hold
// buttons by their class names, with their injection; the developer buttons
// only in developer builds (a player's build has no such components).

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuButtonComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
