#pragma once
// A state served through a ticket with the tap mini-game: the mini-game step
// swings from MinSpeed up to MaxSpeed and writes the yield it won into
// Multiplier. Until the ticket kinds exist it has no behaviour of its own.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class RestoreableTicketState : public BaseState {
public:
    // Designer values: start and top swing speed.
    float MinSpeed = 0;
    float MaxSpeed = 0;
    // Written by the mini-game step when it stops.
    int Multiplier = 1;

    // "MinSpeed", "MaxSpeed".
    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace level
