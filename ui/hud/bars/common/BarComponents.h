#pragma once
// Registers the progress bars' components for template documents:
// "ProducingBar", "WorkerProducingBar", "RoundBar", "RestoreableBar",
// "CooldownBar", "InteractionBar", "DroppableBar", "SeveralWorkerBar",
// "TapableBar", "MultiplyBar" (each once per registry).

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterBarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
