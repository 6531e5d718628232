#pragma once
// A game action of the level scripts that needs the level's services:
// SetOption (the level's container) resolves and keeps them, Dispose drops
// them and any subscription the action made. The level-script bridge calls
// both (FSMMap). A second SetOption first drops what the first one took, so
// a machine served twice still holds one set, and one Dispose leaves none.

#include "platform/di/IDisposable.h"

namespace platform::di {
class DiContainer;
}

namespace story {

class ITutorialProvider : public platform::di::IDisposable {
public:
    virtual void SetOption(platform::di::DiContainer& container) = 0;
};

}  // namespace story
