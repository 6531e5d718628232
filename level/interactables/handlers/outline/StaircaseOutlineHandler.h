#pragma once
// The multi-click outline of a staircase: the workers it needs are the
// staircase's own count, not the balance record's.

#include "level/interactables/handlers/outline/MulticlickOutlineHandler.h"

namespace level {

class StaircaseEntity;

class StaircaseOutlineHandler : public MulticlickOutlineHandler {
public:
    using MulticlickOutlineHandler::MulticlickOutlineHandler;

protected:
    int GetWorkerCount() override;
};

}  // namespace level
