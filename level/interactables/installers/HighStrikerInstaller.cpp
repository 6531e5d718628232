/*
 * Adds the factory for walking to a ticket after those of the custom pipeline, which stay
 * available.
 */
#include "level/interactables/installers/HighStrikerInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/workers/ai/moving/AIMoveToTicketTask.h"

namespace level {

void HighStrikerInstaller::SetupTaskFactories() {
    CustomPipelineInstaller::SetupTaskFactories();
    Container().BindFactory<AIMoveToTicketTask::Factory>();
}

}  // namespace level
