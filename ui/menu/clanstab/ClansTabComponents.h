#pragma once
// The clans page's components by the names its templates use.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterClansTabComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
