#pragma once
// The selectors that take the first candidate (in candidate order) of one
// kind, as `Matches` of the derived selector says.

#include "devtools/bot/IBotObjectSelectorWithPriority.h"

namespace devtools {

class FirstOfKindSelector : public IBotObjectSelector, public IBotObjectSelectorWithPriority {
public:
    explicit FirstOfKindSelector(int priority) : Priority(priority) {}
    int GetPriority() override { return Priority; }
    level::IInteractableTarget* Select(platform::di::DiContainer& level,
                                       const std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority;

protected:
    virtual bool Matches(level::IInteractableTarget* candidate) = 0;
};

}  // namespace devtools
