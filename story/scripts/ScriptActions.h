#pragma once
// Registers the game's level-script actions by their type names.

namespace platform::fsm {
class ActionRegistry;
}

namespace story {

void RegisterScriptActions(platform::fsm::ActionRegistry& registry);

}  // namespace story
