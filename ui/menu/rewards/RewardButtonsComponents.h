#pragma once
// The component names of the home screen's chest and daily-reward buttons.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterRewardButtonComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
