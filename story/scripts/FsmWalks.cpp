/*
 * Visits the actions of a machine and passes the container to, or disposes, those that implement
 * ITutorialProvider.
 */
#include "story/scripts/FsmWalks.h"

#include "platform/fsm/StateMachine.h"
#include "story/scripts/ITutorialProvider.h"

namespace story {

void InjectMachine(platform::fsm::StateMachine& machine, platform::di::DiContainer& container) {
    for (std::size_t state = 0; state < machine.StateCount(); ++state) {
        for (platform::fsm::FsmAction* action : machine.ActionsOf(state)) {
            // The cast crosses from FsmAction to a separate interface and gives null for actions
            // that do not implement it.
            if (auto* provider = dynamic_cast<ITutorialProvider*>(action)) provider->SetOption(container);
        }
    }
}

void ReleaseMachine(platform::fsm::StateMachine& machine) {
    for (std::size_t state = 0; state < machine.StateCount(); ++state) {
        for (platform::fsm::FsmAction* action : machine.ActionsOf(state)) {
            // TutorialProviderAction ignores Dispose when it was not served.
            if (auto* provider = dynamic_cast<ITutorialProvider*>(action)) provider->Dispose();
        }
    }
}

}  // namespace story
