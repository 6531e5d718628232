#pragma once
// An FSMMap that also serves every other active state machine of the loaded
// scenes when it is initialised (machines made later are not served). It
// releases only its own machine's actions.

#include "story/scripts/FSMMap.h"

namespace story {

class InjectAllFSMMap : public FSMMap {
protected:
    void OnInitialize() override;
};

}  // namespace story
