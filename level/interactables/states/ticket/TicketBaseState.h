#pragma once
// A ticket state whose finished work moves the interactable on; the worker
// carries nothing home.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class TicketBaseState : public BaseState {
public:
    void OnInteractionFinished(int multiplier) override;
    std::shared_ptr<level::DropResources> GetDropResources() override;
};

}  // namespace level
