#include "ui/windows/RegisterWindowComponents.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeManager.h"
#include "fx/audio/AudioSettings.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/IUIIconLocator.h"
#include "ui/framework/UIButton2022.h"
#include "ui/framework/UIGameCanvas.h"
#include "ui/windows/GameWindowManager.h"
#include "ui/windows/MenuWindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/PauseWindow.h"

namespace ui {

void RegisterWindowComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<UIButton2022>(registry, "UIButton2022");
    platform::di::RegisterComponentOnce<GenericDialogWindow>(registry, "GenericDialogWindow");
    platform::di::RegisterComponentOnce<GenericDialogBigWindow>(registry, "GenericDialogBigWindow");
    platform::di::RegisterComponentOnce<FastMessageWindow>(registry, "FastMessageWindow");
    platform::di::RegisterComponentOnce<InfinityLoadingWindow>(registry, "InfinityLoadingWindow");
    platform::di::RegisterComponentOnce<LoadingLevelWindow>(registry, "LoadingLevelWindow");
    platform::di::RegisterComponentOnce<PauseWindow>(registry, "PauseWindow");
    platform::di::RegisterComponentOnce<ExitWindow>(registry, "ExitWindow");
}

}  // namespace ui
