#pragma once
// Registers the home screen's counter and navigation buttons and the plain
// coin, lives and life-panel counters by their class names, with their
// injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterMenuCounterComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
