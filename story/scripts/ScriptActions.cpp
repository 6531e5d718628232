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
}

}  // namespace story
