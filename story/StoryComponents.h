#pragma once
// Registers every component a scene document of the story may name (the
// level-script bridge, the bubbles, the dialogues, the intro comics) and the
// game's level-script actions in the global action registry.

namespace platform::engine {
class ComponentRegistry;
}

namespace story {

void RegisterStoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace story
