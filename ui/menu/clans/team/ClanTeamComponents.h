#pragma once
// The clan window's member view components by name, for their templates.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterClanTeamComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
