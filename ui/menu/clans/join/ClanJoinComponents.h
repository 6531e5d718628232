#pragma once
// Registers the founding form and the clan list's components by their class
// names, with their injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterClanJoinComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
