#pragma once
// The multi-click outline of a go-and-get-it object: while its current state
// fetches from storage buildings, green needs at least one reachable target
// building besides resources and workers, otherwise red; any other state
// uses the multi-click check.

#include "level/interactables/handlers/outline/MulticlickOutlineHandler.h"

namespace level {

class GoAndGetItOutlineHandler : public MulticlickOutlineHandler {
public:
    using MulticlickOutlineHandler::MulticlickOutlineHandler;

protected:
    void CheckOutline() override;
};

}  // namespace level
