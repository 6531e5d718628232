#pragma once
// Registers the clan chat's components by their class names, with their
// injection: the four entries, the chat view and the chat input window.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterChatComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
