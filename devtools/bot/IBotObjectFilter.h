#pragma once
// Removes, in place and keeping the order, the candidates the bot must not
// tap now. Filters run from the highest priority down.

#include <vector>

namespace level {
class IInteractableTarget;
}

namespace platform::di {
class DiContainer;
}

namespace devtools {

class IBotObjectFilter {
public:
    virtual ~IBotObjectFilter() = default;
    virtual int GetPriority() = 0;
    virtual void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) = 0;
};

}  // namespace devtools
