/*
 * Adds to the base initialisation a pass over the other machines, using the container that
 * Construct stored.
 */
#include "story/scripts/InjectAllFSMMap.h"

#include "platform/engine/objects/Object.h"
#include "platform/fsm/StateMachineComponent.h"
#include "story/scripts/FsmWalks.h"

namespace story {

void InjectAllFSMMap::OnInitialize() {
    FSMMap::OnInitialize();
    if (_diContainer == nullptr) return;
    for (auto* fsm : platform::engine::Object::FindObjectsOfType<platform::fsm::StateMachineComponent>()) {
        // The base call has served this one; a second SetOption would resolve its services again.
        if (fsm == _innerfsm.Get()) continue;
        if (platform::fsm::StateMachine* machine = fsm->BuildMachine()) InjectMachine(*machine, *_diContainer);
    }
}

}  // namespace story
