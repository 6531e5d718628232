#pragma once
// The walks over one machine's actions, state by state in list order, action
// by action in list order: the injection walk gives every ITutorialProvider
// the container (SetOption), the release walk calls their Dispose. Actions
// that are not providers are never given anything.

namespace platform::di {
class DiContainer;
}
namespace platform::fsm {
class StateMachine;
}

namespace story {

void InjectMachine(platform::fsm::StateMachine& machine, platform::di::DiContainer& container);
void ReleaseMachine(platform::fsm::StateMachine& machine);

}  // namespace story
