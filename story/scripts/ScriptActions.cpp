#include "story/scripts/ScriptActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "story/comics/ComicsBubbleWait.h"
#include "story/comics/OpenComicsBubbleInPosition.h"
#include "story/comics/OpenComicsBubbleOnWorker.h"
#include "story/dialogues/OpenDialogue.h"
#include "story/scripts/actions/ActivateCollider.h"
#include "story/scripts/actions/ActivateGoal.h"
#include "story/scripts/actions/ActivateInteractableObject.h"
#include "story/scripts/actions/AnimationLoop.h"
#include "story/scripts/actions/BonusCountChange.h"
#include "story/scripts/actions/CheckBoosterRework.h"
#include "story/scripts/actions/CheckIntetactableTagret.h"
#include "story/scripts/actions/CheckTutorialVisible.h"
#include "story/scripts/actions/FSMActivateMultipleGameObjects.h"
#include "story/scripts/actions/FSMForceTaskCancel.h"
#include "story/scripts/actions/FSMGoalEventCompleted.h"
#include "story/scripts/actions/FadeSprite.h"
#include "story/scripts/actions/FirstAviabilityObject.h"
#include "story/scripts/actions/NextState.h"
#include "story/scripts/actions/ResetObjectProvider.h"
#include "story/scripts/actions/SendTutorialAnalyticsEvent.h"
#include "story/scripts/actions/SetState.h"
#include "story/scripts/actions/SetTutorialVisible.h"
#include "story/scripts/actions/StopLevelTimer.h"
#include "story/scripts/actions/ToggleInteractableObject.h"
#include "story/scripts/actions/UpdateOutlineAction.h"
#include "story/scripts/actions/UpdateWorkerBuilding.h"
#include "story/scripts/actions/TutorialFSMProvider.h"
#include "story/scripts/actions/TutorialMovingFSMProvider.h"
#include "story/scripts/actions/TutorialTapFSMProvider.h"
#include "story/scripts/actions/TutorialGoalFSMProvider.h"
#include "story/scripts/actions/TutorialHintAndResourceFSMProvider.h"
#include "story/scripts/actions/TutorialDragAndDropFSMProvider.h"
#include "story/scripts/actions/TutorialStarFSMProvider.h"
#include "story/scripts/actions/TutorialTwoObjectFSMProvider.h"
#include "story/scripts/actions/TutorialTwoTargetFSMProvider.h"
#include "story/scripts/actions/TutorialWorkerFSMProvider.h"
#include "story/scripts/actions/TutorialBonusToggle.h"
#include "story/scripts/actions/TutorialModeToggle.h"
#include "story/scripts/actions/CameraShake.h"
#include "story/scripts/actions/CameraSmoothShake.h"
#include "story/scripts/actions/CancelToggle.h"
#include "story/scripts/actions/GameInputToggle.h"
#include "story/scripts/actions/InputBlockToggle.h"
#include "story/scripts/actions/InputToggle.h"
#include "story/scripts/actions/ToggleUIElements.h"
#include "story/scripts/actions/WaitForObjectAviability.h"
#include "story/scripts/actions/WaitIsInteractableObject.h"
#include "story/scripts/actions/WaitLightForObject.h"
#include "story/scripts/actions/WaitResourcesForObject.h"
#include "story/scripts/actions/WaitTaskForObject.h"
#include "story/scripts/actions/WaitWhileTutorialOrComics.h"
#include "story/scripts/actions/WaitWithPause.h"
#include "story/scripts/actions/WaitWorkerForObject.h"

namespace story {

void RegisterScriptActions(platform::fsm::ActionRegistry& registry) {
    registry.Register<ActivateCollider>("ActivateCollider");
    registry.Register<ActivateGoal>("ActivateGoal");
    registry.Register<ActivateInteractableObject>("ActivateInteractableObject");
    registry.Register<AnimationLoop>("AnimationLoop");
    registry.Register<BonusCountChange>("BonusCountChange");
    registry.Register<CheckBoosterRework>("CheckBoosterRework");
    registry.Register<CheckIntetactableTagret>("CheckIntetactableTagret");
    registry.Register<CheckTutorialVisible>("CheckTutorialVisible");
    registry.Register<FadeSprite>("FadeSprite");
    registry.Register<FirstAviabilityObject>("FirstAviabilityObject");
    registry.Register<FSMActivateMultipleGameObjects>("FSMActivateMultipleGameObjects");
    registry.Register<FSMForceTaskCancel>("FSMForceTaskCancel");
    registry.Register<FSMGoalEventCompleted>("FSMGoalEventCompleted");
    registry.Register<NextState>("NextState");
    registry.Register<ResetObjectProvider>("ResetObjectProvider");
    registry.Register<SendTutorialAnalyticsEvent>("SendTutorialAnalyticsEvent");
    registry.Register<SetState>("SetState");
    registry.Register<SetTutorialVisible>("SetTutorialVisible");
    registry.Register<StopLevelTimer>("StopLevelTimer");
    registry.Register<ToggleInteractableObject>("ToggleInteractableObject");
    registry.Register<UpdateOutlineAction>("UpdateOutlineAction");
    registry.Register<UpdateWorkerBuilding>("UpdateWorkerBuilding");
    registry.Register<OpenComicsBubbleOnWorker>("OpenComicsBubbleOnWorker");
    registry.Register<OpenComicsBubbleInPosition>("OpenComicsBubbleInPosition");
    registry.Register<ComicsBubbleWait>("ComicsBubbleWait");
    registry.Register<OpenDialogue>("OpenDialogue");
    registry.Register<CameraShake>("CameraShake");
    registry.Register<CameraSmoothShake>("CameraSmoothShake");
    registry.Register<CancelToggle>("CancelToggle");
    registry.Register<GameInputToggle>("GameInputToggle");
    registry.Register<InputBlockToggle>("InputBlockToggle");
    registry.Register<InputToggle>("InputToggle");
    registry.Register<ToggleUIElements>("ToggleUIElements");
    registry.Register<WaitForObjectAviability>("WaitForObjectAviability");
    registry.Register<WaitIsInteractableObject>("WaitIsInteractableObject");
    registry.Register<WaitLightForObject>("WaitLightForObject");
    registry.Register<WaitResourcesForObject>("WaitResourcesForObject");
    registry.Register<WaitTaskForObject>("WaitTaskForObject");
    registry.Register<WaitWhileTutorialOrComics>("WaitWhileTutorialOrComics");
    registry.Register<WaitWithPause>("WaitWithPause");
    registry.Register<WaitWorkerForObject>("WaitWorkerForObject");
    registry.Register<TutorialFSMProvider>("TutorialFSMProvider");
    registry.Register<TutorialTapFSMProvider>("TutorialTapFSMProvider");
    registry.Register<TutorialMovingFSMProvider>("TutorialMovingFSMProvider");
    registry.Register<TutorialGoalFSMProvider>("TutorialGoalFSMProvider");
    registry.Register<TutorialHintAndResourceFSMProvider>("TutorialHintAndResourceFSMProvider");
    registry.Register<TutorialDragAndDropFSMProvider>("TutorialDragAndDropFSMProvider");
    registry.Register<TutorialStarFSMProvider>("TutorialStarFSMProvider");
    registry.Register<TutorialTwoObjectFSMProvider>("TutorialTwoObjectFSMProvider");
    registry.Register<TutorialTwoTargetFSMProvider>("TutorialTwoTargetFSMProvider");
    registry.Register<TutorialWorkerFSMProvider>("TutorialWorkerFSMProvider");
    registry.Register<TutorialBonusToggle>("TutorialBonusToggle");
    registry.Register<TutorialModeToggle>("TutorialModeToggle");
}

}  // namespace story
