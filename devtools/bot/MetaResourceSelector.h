#pragma once
// The first candidate whose current state is a meta-resource state (a controller is never such a state itself).

#include "devtools/bot/FirstOfKindSelector.h"
#include "platform/di/Inject.h"

namespace devtools {

class MetaResourceSelector final : public FirstOfKindSelector {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector, IBotObjectSelectorWithPriority>;
    using Inject = platform::di::Inject<>;
    MetaResourceSelector() : FirstOfKindSelector(101) {}

protected:
    bool Matches(level::IInteractableTarget* candidate) override;
};

}  // namespace devtools
