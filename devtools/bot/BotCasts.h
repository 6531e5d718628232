#pragma once
// The class tests the bot's rules make: an object is a kind when its class
// is that class or derives from it.
//
// Each test remembers, per dynamic type, whether that type is the kind and
// where the kind sits in it: a cross-cast walks the whole class graph (name
// compares included), and every step asks the same few questions of
// hundreds of objects of a dozen types. The kind's place is kept as its
// distance from the whole object, per place of the asked interface in it
// (the same type may hold that interface more than once), so a known answer
// is an address sum. What a type is and how it is laid out never change, so
// the memory holds for the whole run (per thread). Objects being built or
// destroyed are never asked.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"

#include <cstddef>
#include <new>
#include <typeinfo>
#include <vector>

namespace devtools::bot_casts {

template <class T, class From>
T* AsKind(From* object) {
    if (object == nullptr) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t from;  // the asked pointer's distance from the whole object
        std::ptrdiff_t to;    // the kind's distance from it
        bool is;
    };
    thread_local std::vector<Known> known;
    const std::type_info& type = typeid(*object);
    const char* whole = static_cast<const char*>(dynamic_cast<const void*>(object));
    const std::ptrdiff_t from = reinterpret_cast<const char*>(object) - whole;
    for (const Known& entry : known) {
        if (entry.type != &type || entry.from != from) continue;
        if (!entry.is) return nullptr;
        return std::launder(reinterpret_cast<T*>(const_cast<char*>(whole) + entry.to));
    }
    T* cast = dynamic_cast<T*>(object);
    known.push_back({&type, from, cast != nullptr ? reinterpret_cast<const char*>(cast) - whole : 0, cast != nullptr});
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
