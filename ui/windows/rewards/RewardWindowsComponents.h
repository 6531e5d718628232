#pragma once
// The component names of the reward windows of the menu and their parts,
// for templates.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterRewardWindowsComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
