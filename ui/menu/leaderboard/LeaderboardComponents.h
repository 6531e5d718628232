#pragma once
// Registers the leaderboard page's components by their class names, with
// their injection.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterLeaderboardComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
