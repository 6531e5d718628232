#pragma once
// Registers the clan window's leaderboard page by its class name, with its
// injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterClanLeaderComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
