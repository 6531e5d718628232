#pragma once
// A selector the standard selector asks in order of priority, highest first.

#include "devtools/bot/IBotObjectSelector.h"

namespace devtools {

class IBotObjectSelectorWithPriority {
public:
    virtual ~IBotObjectSelectorWithPriority() = default;
    virtual int GetPriority() = 0;
};

}  // namespace devtools
