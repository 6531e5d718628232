#pragma once
// A ticket state whose finished work pays its Give into the stock at once;
// the interactable stays in it and the worker carries nothing home.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class TicketRocketBaseState : public BaseState {
public:
    void OnInteractionFinished(int multiplier) override;
    std::shared_ptr<level::DropResources> GetDropResources() override;
};

}  // namespace level
