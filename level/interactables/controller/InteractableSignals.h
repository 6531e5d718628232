#pragma once
// Per-object signals of an interactable, declared on its own bus by its
// installer (in this order); the interactable's handlers and view components
// listen. Any other signal fired through that bus is the level's.

#include "core/enums/BoosterType.h"
#include "level/interactables/kinds/production/ProductionSignals.h"

namespace level {

// The combined availability (path, resources, light) changed; listeners
// read the availability handler.
struct AviabilityChangedSignal {};
// The light verdict of the object's current state, on every light update.
struct LightChangedSignal {
    bool SignalState = false;
};
// The controller started, or the visible state changed.
struct StateChangedSignal {};
struct PathAviabilityChangedSignal {
    bool Flag = false;
};
struct ResourcesAviabilityChangedSignal {
    bool Flag = false;
};
// A work at the interactable finished.
struct InteractionFinishedSignal {};
// A pre-level booster reached one of the object's states.
struct AppliedBoosterSignal {
    core::BoosterType BoosterType{};
};
// A flying controller attached itself after its move.
struct LateCreatedSignal {};
// A queue's accumulator took a new customer.
struct AdditionalUpdateSignal {};

}  // namespace level
