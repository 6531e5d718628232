/*
 * Extends the base bindings of an interactable with factories for the worker steps from which
 * states assemble a pipeline: moving, waiting, interacting, dragging and plain function calls.
 * InstallBindings runs the whole base sequence first and then the virtual SetupTaskFactories, so a
 * derived installer can change a base hook, such as the input or outline handler, and add step
 * kinds independently of each other.
 */
#include "level/interactables/installers/CustomPipelineInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/ticket/RestoreableTicketState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/drag/AIDragAndDropTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/moving/AIMoveToPositionWithCancelCallbackTask.h"
#include "level/workers/ai/moving/AIMoveToPositionWithStopCallbackTask.h"
#include "level/workers/ai/moving/AITeleportToPositionTask.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"
#include "level/workers/ai/waiting/AIWaitAviabilityTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/waiting/AIWaitPlayingAnimationTask.h"
#include "level/workers/ai/waiting/AIWaitWhileTask.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "level/workers/ai/working/AIInteractProgressOtherTask.h"
#include "level/workers/ai/working/AIInteractProgressPrimaryTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/ai/working/AIPressingButtonTask.h"
#include "level/workers/ai/working/AISecondaryInteractTask.h"
#include "level/workers/ai/working/AIWaitAndFunction.h"
#include "level/workers/ai/working/AIWaitTapOnWorker.h"
#include "level/workers/ai/working/AIWaitWhileBusyTask.h"

namespace level {

void CustomPipelineInstaller::InstallBindings() {
    // The base call reaches the hooks overridden further down, so controller, handlers and signals
    // are bound by the time the factories are added.
    InteractableInstaller::InstallBindings();
    SetupTaskFactories();
}

// Registers one factory for each step kind in this object's container. An override should call
// this version first and then bind its own kinds, as HighStrikerInstaller does; leaving the call
// out would drop every factory listed here. A state that starts using a new step kind needs its
// factory added here, or in the override if only one kind of object uses it.
void CustomPipelineInstaller::SetupTaskFactories() {
    auto& c = Container();
    c.BindFactory<AIMoveToObjectTask::Factory>();
    c.BindFactory<AIMoveToPositionTask::Factory>();
    c.BindFactory<AIMoveToPositionWithCancelCallbackTask::Factory>();
    c.BindFactory<AIMoveToPositionWithStopCallbackTask::Factory>();
    c.BindFactory<AITimeoutTask::Factory>();
    c.BindFactory<AIInteractTask::Factory>();
    c.BindFactory<AISecondaryInteractTask::Factory>();
    c.BindFactory<AIInteractProgressOtherTask::Factory>();
    c.BindFactory<AIInteractProgressPrimaryTask::Factory>();
    c.BindFactory<AIWaitForOtherWorkers::Factory>();
    c.BindFactory<AIFunctionTask::Factory>();
    c.BindFactory<AIWaitWhileBusyTask::Factory>();
    c.BindFactory<AIWaitAndFunction::Factory>();
    c.BindFactory<AIPressingButtonTask::Factory>();
    c.BindFactory<AITeleportToPositionTask::Factory>();
    c.BindFactory<AIDragAndDropTask::Factory>();
    c.BindFactory<AIWaitAviabilityTask::Factory>();
    c.BindFactory<AIWaitTapOnWorker::Factory>();
    c.BindFactory<AIFakeInteractTask::Factory>();
    c.BindFactory<AIWaitWhileTask::Factory>();
    c.BindFactory<AIWaitPlayingAnimationTask::Factory>();
}

}  // namespace level
