#pragma once
// Names the window components for scene and template documents (the window
// templates under content/prefabs/ui/windows/ use them).

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterWindowComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
