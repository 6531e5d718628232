#pragma once
// Per-object signals of an interactable, declared on its own bus by its
// installer; the interactable's handlers and view components listen.

namespace level {

// The interactable changed its state (also once when it is set up).
struct StateChangedSignal {};
// A work at the interactable finished.
struct InteractionFinishedSignal {};
// The light handler's verdict changed: SignalState is true when now lit.
struct LightChangedSignal {
    bool SignalState = false;
};
// The combined availability (path, resources, light, not frozen) changed.
struct AviabilityChangedSignal {
    bool Flag = false;
};
// A queue's accumulator took a new customer.
struct AdditionalUpdateSignal {};
// Fired once the interactable's handlers are all set up.
struct LateCreatedSignal {};

}  // namespace level
