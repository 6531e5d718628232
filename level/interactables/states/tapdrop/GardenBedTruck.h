#pragma once
// The garden-bed states' look-up of the free-truck tally on their interactable.

namespace level {

class BaseState;
class TruckCounterComponent;

// The tally on the state's interactable; nullptr (logged with the state's
// scene path) when there is none.
TruckCounterComponent* FindTruckCounter(BaseState& state, const char* kind);

}  // namespace level
