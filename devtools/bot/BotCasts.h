#pragma once
// The class tests the bot's rules make: an object is a kind when its class
// is that class or derives from it.
//
// Each test remembers, per dynamic type, whether that type is the kind: a
// failed cross-cast walks the whole class graph (name compares included),
// and every step asks the same few questions of hundreds of objects of a
// dozen types. Only a type known to be the kind is cast. What a type is
// never changes, so the memory holds for the whole run (per thread).

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"

#include <typeinfo>
#include <vector>

namespace devtools::bot_casts {

template <class T, class From>
T* AsKind(From* object) {
    if (object == nullptr) return nullptr;
    struct Known {
        const std::type_info* type;
        bool is;
    };
    thread_local std::vector<Known> known;
    const std::type_info& type = typeid(*object);
    for (const Known& entry : known) {
        if (entry.type == &type) return entry.is ? dynamic_cast<T*>(object) : nullptr;
    }
    T* cast = dynamic_cast<T*>(object);
    known.push_back({&type, cast != nullptr});
    return cast;
}

template <class T>
T* As(level::IInteractableTarget* target) {
    return AsKind<T>(target);
}

// The candidate's current state as a T when it is a state controller whose
// current state is one; nullptr otherwise.
template <class TState>
TState* CurrentStateAs(level::IInteractableTarget* target) {
    auto* controller = AsKind<level::StateController>(target);
    if (controller == nullptr) return nullptr;
    return AsKind<TState>(controller->GetCurrentState());
}

}  // namespace devtools::bot_casts
