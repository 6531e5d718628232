/*
 * Ties the story's component classes to the names under which scene data can ask for them, then
 * hands the global action registry to the script-action registration. It holds no state of its
 * own: one function does all the work, and everything it records lives in the two registries.
 */
#include "story/StoryComponents.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "level/decoration/depth/AlignManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/fsm/ActionRegistry.h"
#include "fx/audio/AudioManager.h"
#include "app/flow/GameManager.h"
#include "story/ComicsController.h"
#include "story/comics/ComicsBubbleItem.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/comics/ComicsControllerInstaller.h"
#include "story/comics/ComicsHiddenComponent.h"
#include "story/dialogues/DialogueHiddenComponent.h"
#include "story/dialogues/DialogueSystem.h"
#include "story/dialogues/DialogueWindow.h"
#include "app/text/LocalizationSystem.h"
#include "devtools/ICheatSystem.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "story/scripts/FSMAdditionalInstaller.h"
#include "story/scripts/FSMInstaller.h"
#include "story/scripts/InjectAllFSMMap.h"
#include "story/scripts/ScriptActions.h"
#include "app/cameras/InterfaceCamera.h"
#include "story/tutorials/ArrowTutorial.h"
#include "story/tutorials/BonusBlockedLayer.h"
#include "story/tutorials/Hole.h"
#include "story/tutorials/InputBlockedHandler.h"
#include "story/tutorials/TextContent.h"
#include "story/tutorials/TutorialStroke.h"
#include "story/tutorials/TutorialTimebar.h"
#include "story/tutorials/TutorialWindow.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "meta/economy/IBonusManager.h"
#include "ui/hud/panels/BonusPanel.h"
#include "story/tutorials/MenuTutorialWindow.h"

namespace story {

using platform::di::RegisterComponentOnce;

// Each entry pairs a class with a literal name, and the two are independent: renaming a class
// leaves the string valid, while changing a string cuts off scene data that still uses the old
// one. A new story component needs its own line here as well as its header above.
void RegisterStoryComponents(platform::engine::ComponentRegistry& registry) {
    RegisterComponentOnce<FSMMap>(registry, "FSMMap");
    RegisterComponentOnce<InjectAllFSMMap>(registry, "InjectAllFSMMap");
    RegisterComponentOnce<FSMInstaller>(registry, "FSMInstaller");
    RegisterComponentOnce<FSMAdditionalInstaller>(registry, "FSMAdditionalInstaller");
    RegisterComponentOnce<ComicsBubbleWindow>(registry, "ComicsBubbleWindow");
    RegisterComponentOnce<ComicsBubbleItem>(registry, "ComicsBubbleItem");
    RegisterComponentOnce<ComicsHiddenComponent>(registry, "ComicsHiddenComponent");
    // ComicsController.h only forward-declares the services that its Construct takes, such as
    // LogSystem, AsyncManager, GameManager and AudioManager. The includes above supply their full
    // definitions at the point where this template is instantiated, so an include that looks
    // unused may still be needed.
    RegisterComponentOnce<ComicsController>(registry, "ComicsController");
    RegisterComponentOnce<ComicsControllerInstaller>(registry, "ComicsControllerInstaller");
    RegisterComponentOnce<DialogueWindow>(registry, "DialogueWindow");
    RegisterComponentOnce<DialogueHiddenComponent>(registry, "DialogueHiddenComponent");
    RegisterComponentOnce<TutorialWindow>(registry, "TutorialWindow");
    RegisterComponentOnce<Hole>(registry, "Hole");
    RegisterComponentOnce<ArrowTutorial>(registry, "ArrowTutorial");
    RegisterComponentOnce<TextContent>(registry, "TextContent");
    RegisterComponentOnce<TutorialStroke>(registry, "TutorialStroke");
    RegisterComponentOnce<TutorialTimebar>(registry, "TutorialTimebar");
    RegisterComponentOnce<BonusBlockedLayer>(registry, "BonusBlockedLayer");
    RegisterComponentOnce<MenuTutorialWindow>(registry, "MenuTutorialWindow");
    // Actions do not go into the registry passed in but into the process-wide one, so calls with
    // different component registries all reach the same action registry.
    RegisterScriptActions(platform::fsm::ActionRegistry::Global());
}

}  // namespace story
