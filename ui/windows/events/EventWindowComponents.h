#pragma once
// The component names of the event windows and their widgets, for the
// templates that hold them.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterEventWindowComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
