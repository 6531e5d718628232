#pragma once
// The class tests the bot's rules make: an object is a kind when its class
// is that class or derives from it.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"

namespace devtools::bot_casts {

template <class T>
T* As(level::IInteractableTarget* target) {
    return dynamic_cast<T*>(target);
}

// The candidate's current state as a T when it is a state controller whose
// current state is one; nullptr otherwise.
template <class TState>
TState* CurrentStateAs(level::IInteractableTarget* target) {
    auto* controller = dynamic_cast<level::StateController*>(target);
    if (controller == nullptr) return nullptr;
    return dynamic_cast<TState*>(controller->GetCurrentState());
}

}  // namespace devtools::bot_casts
