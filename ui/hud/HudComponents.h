#pragma once
// Registers the level HUD's components for scene and template documents:
// "UIGameCanvas", "GameCanvasFullScreenFadeEffect", "GamePlayPanel",
// "GamePlayPanelItem", "GamePlayPausePanel", "UIProgressBar", "BonusPanel",
// "ServicePanel", "TaskMarker", "UiAnimationController", "CancelButton",
// "UISelectableResources", "UISelectableResourcesButton", and the progress bars (RegisterBarComponents), each once
// per registry.

namespace platform::engine {
class ComponentRegistry;
}

namespace ui {

void RegisterHudComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
