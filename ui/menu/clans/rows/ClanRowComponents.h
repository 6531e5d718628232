#pragma once
// The clan lists' row components by name, for their templates.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterClanRowComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
