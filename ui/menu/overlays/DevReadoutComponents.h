#pragma once
// Registers the developer read-outs, which the menu scene and the level's
// canvases both hold.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterDevReadoutComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
