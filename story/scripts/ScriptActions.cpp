/*
 * Fills the caller's action registry with the level-script actions, pairing each class with a
 * string equal to its type name. The lines run from object and service actions through comics,
 * dialogue, toggles and waits to the tutorial steps. Nothing is kept here, and no services are
 * handed out at this point. That happens later, when the injection walk goes over a built machine
 * and casts its actions to ITutorialProvider.
 */
#include "story/scripts/ScriptActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "story/comics/ComicsBubbleWait.h"
#include "story/comics/OpenComicsBubbleInPosition.h"
#include "story/comics/OpenComicsBubbleOnWorker.h"
#include "story/dialogues/OpenDialogue.h"
#include "story/scripts/actions/objects/ActivateCollider.h"
#include "story/scripts/actions/services/ActivateGoal.h"
#include "story/scripts/actions/objects/ActivateInteractableObject.h"
#include "story/scripts/actions/services/AnimationLoop.h"
#include "story/scripts/actions/services/BonusCountChange.h"
#include "story/scripts/actions/services/CheckBoosterRework.h"
#include "story/scripts/actions/objects/CheckIntetactableTagret.h"
#include "story/scripts/actions/services/CheckTutorialVisible.h"
#include "story/scripts/actions/objects/FSMActivateMultipleGameObjects.h"
#include "story/scripts/actions/services/FSMForceTaskCancel.h"
#include "story/scripts/actions/services/FSMGoalEventCompleted.h"
#include "story/scripts/actions/objects/FadeSprite.h"
#include "story/scripts/actions/services/FirstAviabilityObject.h"
#include "story/scripts/actions/objects/NextState.h"
#include "story/scripts/actions/objects/ResetObjectProvider.h"
#include "story/scripts/actions/services/SendTutorialAnalyticsEvent.h"
#include "story/scripts/actions/objects/SetState.h"
#include "story/scripts/actions/services/SetTutorialVisible.h"
#include "story/scripts/actions/services/StopLevelTimer.h"
#include "story/scripts/actions/objects/ToggleInteractableObject.h"
#include "story/scripts/actions/services/UpdateOutlineAction.h"
#include "story/scripts/actions/objects/UpdateWorkerBuilding.h"
#include "story/scripts/actions/steps/TutorialFSMProvider.h"
#include "story/scripts/actions/steps/TutorialMovingFSMProvider.h"
#include "story/scripts/actions/steps/TutorialTapFSMProvider.h"
#include "story/scripts/actions/steps/TutorialGoalFSMProvider.h"
#include "story/scripts/actions/steps/TutorialHintAndResourceFSMProvider.h"
#include "story/scripts/actions/steps/TutorialDragAndDropFSMProvider.h"
#include "story/scripts/actions/steps/TutorialStarFSMProvider.h"
#include "story/scripts/actions/steps/TutorialTwoObjectFSMProvider.h"
#include "story/scripts/actions/steps/TutorialTwoTargetFSMProvider.h"
#include "story/scripts/actions/steps/TutorialWorkerFSMProvider.h"
#include "story/scripts/actions/steps/TutorialBonusToggle.h"
#include "story/scripts/actions/steps/TutorialModeToggle.h"
#include "story/scripts/actions/toggles/CameraShake.h"
#include "story/scripts/actions/toggles/CameraSmoothShake.h"
#include "story/scripts/actions/toggles/CancelToggle.h"
#include "story/scripts/actions/toggles/GameInputToggle.h"
#include "story/scripts/actions/toggles/InputBlockToggle.h"
#include "story/scripts/actions/toggles/InputToggle.h"
#include "story/scripts/actions/toggles/ToggleUIElements.h"
#include "story/scripts/actions/waits/WaitForObjectAviability.h"
#include "story/scripts/actions/waits/WaitIsInteractableObject.h"
#include "story/scripts/actions/waits/WaitLightForObject.h"
#include "story/scripts/actions/waits/WaitResourcesForObject.h"
#include "story/scripts/actions/waits/WaitTaskForObject.h"
#include "story/scripts/actions/waits/WaitWhileTutorialOrComics.h"
#include "story/scripts/actions/waits/WaitWithPause.h"
#include "story/scripts/actions/waits/WaitWorkerForObject.h"

namespace story {

// A new action needs its header included above as well as a line here. The name is a literal and
// is not derived from the template argument, so renaming a class leaves its registered name
// unchanged until the literal is edited too.
void RegisterScriptActions(platform::fsm::ActionRegistry& registry) {
    // ActivateCollider derives from FsmAction alone, so the injection walk passes over it and it
    // has to work from its parameters.
    registry.Register<ActivateCollider>("ActivateCollider");
    // ActivateGoal derives from TutorialProviderAction, so the walk does give it the container;
    // its goal manager pointer is null until then.
    registry.Register<ActivateGoal>("ActivateGoal");
    // This one sets the flag on enter and redraws the outline, while ToggleInteractableObject
    // waits for its first update and does not redraw, so the two names are not interchangeable.
    registry.Register<ActivateInteractableObject>("ActivateInteractableObject");
    registry.Register<AnimationLoop>("AnimationLoop");
    registry.Register<BonusCountChange>("BonusCountChange");
    registry.Register<CheckBoosterRework>("CheckBoosterRework");
    // The spelling is that of the class, and the field key read by its ReadFields is spelt the
    // same odd way. Tidying only one of these places would break the match between them.
    registry.Register<CheckIntetactableTagret>("CheckIntetactableTagret");
    registry.Register<CheckTutorialVisible>("CheckTutorialVisible");
    // FadeSprite can span many updates and keeps its timer and starting alpha in the action object
    // itself.
    registry.Register<FadeSprite>("FadeSprite");
    registry.Register<FirstAviabilityObject>("FirstAviabilityObject");
    registry.Register<FSMActivateMultipleGameObjects>("FSMActivateMultipleGameObjects");
    registry.Register<FSMForceTaskCancel>("FSMForceTaskCancel");
    registry.Register<FSMGoalEventCompleted>("FSMGoalEventCompleted");
    // NextState has a SetOption that takes an argument list, but it does not implement
    // ITutorialProvider, so the injection walk never calls it. The same holds for SetState and
    // UpdateWorkerBuilding.
    registry.Register<NextState>("NextState");
    registry.Register<ResetObjectProvider>("ResetObjectProvider");
    registry.Register<SendTutorialAnalyticsEvent>("SendTutorialAnalyticsEvent");
    registry.Register<SetState>("SetState");
    registry.Register<SetTutorialVisible>("SetTutorialVisible");
    registry.Register<StopLevelTimer>("StopLevelTimer");
    registry.Register<ToggleInteractableObject>("ToggleInteractableObject");
    registry.Register<UpdateOutlineAction>("UpdateOutlineAction");
    registry.Register<UpdateWorkerBuilding>("UpdateWorkerBuilding");
    // The order of these lines has no bearing on conversations, which are formed by consecutive
    // comics-bubble actions in one state's list.
    registry.Register<OpenComicsBubbleOnWorker>("OpenComicsBubbleOnWorker");
    registry.Register<OpenComicsBubbleInPosition>("OpenComicsBubbleInPosition");
    registry.Register<ComicsBubbleWait>("ComicsBubbleWait");
    registry.Register<OpenDialogue>("OpenDialogue");
    registry.Register<CameraShake>("CameraShake");
    registry.Register<CameraSmoothShake>("CameraSmoothShake");
    registry.Register<CancelToggle>("CancelToggle");
    // GameInputToggle, InputBlockToggle and InputToggle are three separate classes, so keep each
    // literal beside its own type.
    registry.Register<GameInputToggle>("GameInputToggle");
    registry.Register<InputBlockToggle>("InputBlockToggle");
    registry.Register<InputToggle>("InputToggle");
    registry.Register<ToggleUIElements>("ToggleUIElements");
    // The class, its header and the literal share this spelling; changing the literal alone would
    // change the name the action is registered under.
    registry.Register<WaitForObjectAviability>("WaitForObjectAviability");
    registry.Register<WaitIsInteractableObject>("WaitIsInteractableObject");
    registry.Register<WaitLightForObject>("WaitLightForObject");
    registry.Register<WaitResourcesForObject>("WaitResourcesForObject");
    registry.Register<WaitTaskForObject>("WaitTaskForObject");
    registry.Register<WaitWhileTutorialOrComics>("WaitWhileTutorialOrComics");
    registry.Register<WaitWithPause>("WaitWithPause");
    registry.Register<WaitWorkerForObject>("WaitWorkerForObject");
    // The tutorial steps have nearly identical names, and a literal paired with the wrong class
    // would still compile, because the string is not checked against the type.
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
