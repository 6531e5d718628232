/*
 * Makes the HUD's component types known to a registry, so that documents can create them by name.
 * One function does all of it: bars and developer readouts come in through registration functions
 * of their own, and the other types are listed here one by one. The registration templates are
 * instantiated in this file, which is why it includes so many headers. A new HUD component needs
 * its header above and its own line in the function.
 */
#include "ui/hud/HudComponents.h"

// Complete types of what the components' Construct take.
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffect.h"
#include "ui/framework/markers/GoalAttentionIcon.h"
#include "ui/framework/text/TextHyperLinkHandler.h"
#include "ui/framework/text/TextLinkInstaller.h"
#include "platform/ui/links/IUrlOpener.h"
#include "app/cameras/InterfaceCamera.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/hud/panels/UIFpsCounter.h"
#include "ui/menu/overlays/DevReadoutComponents.h"
#include "meta/economy/bonuses/BonusAviabilityHandler.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/IEventManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/BonusPanelItem.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/hud/bars/common/BarComponents.h"
#include "ui/framework/markers/TaskMarker.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/manager/TaskManager.h"
#include "ui/hud/cancel/CancelButton.h"
#include "ui/hud/chooser/UISelectableResources.h"
#include "ui/hud/chooser/UISelectableResourcesButton.h"
#include "ui/framework/controls/UiAnimationController.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void RegisterHudComponents(platform::engine::ComponentRegistry& registry) {
    // Brings in the bar types, so a caller that registers the HUD needs no separate call for them.
    RegisterBarComponents(registry);
    // The string is the name that documents use, and the compiler can't check it against the
    // template argument. If a class is renamed, its string has to stay as it is, or documents that
    // hold the old name no longer match.
    platform::di::RegisterComponentOnce<TaskMarker>(registry, "TaskMarker");
    platform::di::RegisterComponentOnce<CancelButton>(registry, "CancelButton");
    platform::di::RegisterComponentOnce<UISelectableResources>(registry, "UISelectableResources");
    platform::di::RegisterComponentOnce<UISelectableResourcesButton>(registry, "UISelectableResourcesButton");
    platform::di::RegisterComponentOnce<UiAnimationController>(registry, "UiAnimationController");
    platform::di::RegisterComponentOnce<UIGameCanvas>(registry, "UIGameCanvas");
    platform::di::RegisterComponentOnce<UIGlobalCanvas>(registry, "UIGlobalCanvas");
    platform::di::RegisterComponentOnce<UISubCanvas>(registry, "UISubCanvas");
    // This is the class from ui/framework/canvases. The type of the same name in ui/hud has a pure
    // virtual IsShowing, so it could not be created as a component.
    platform::di::RegisterComponentOnce<CircleFadeUpperground>(registry, "CircleFadeUpperground");
    platform::di::RegisterComponentOnce<UIFpsCounter>(registry, "UIFpsCounter");
    // These names are kept with the menu overlays, so look there for them and not in this list.
    RegisterDevReadoutComponents(registry);
    platform::di::RegisterComponentOnce<GameCanvasFullScreenFadeEffect>(registry, "GameCanvasFullScreenFadeEffect");
    platform::di::RegisterComponentOnce<GamePlayPanel>(registry, "GamePlayPanel");
    platform::di::RegisterComponentOnce<GamePlayPanelItem>(registry, "GamePlayPanelItem");
    platform::di::RegisterComponentOnce<GamePlayPausePanel>(registry, "GamePlayPausePanel");
    // Comes from ui/framework/controls. The ui/hud class of the same name is plain data with no
    // component base.
    platform::di::RegisterComponentOnce<UIProgressBar>(registry, "UIProgressBar");
    platform::di::RegisterComponentOnce<BonusPanel>(registry, "BonusPanel");
    platform::di::RegisterComponentOnce<BonusPanelItem>(registry, "BonusPanelItem");
    platform::di::RegisterComponentOnce<UIButton2022>(registry, "UIButton2022");
    platform::di::RegisterComponentOnce<ServicePanel>(registry, "ServicePanel");
    platform::di::RegisterComponentOnce<GoalAttentionIcon>(registry, "GoalAttentionIcon");
    platform::di::RegisterComponentOnce<TextHyperLinkHandler>(registry, "TextHyperLinkHandler");
}

}  // namespace ui
