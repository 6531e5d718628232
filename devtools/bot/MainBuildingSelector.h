#pragma once
// The first worker home that is not a staircase.

#include "devtools/bot/FirstOfKindSelector.h"
#include "platform/di/Inject.h"

namespace devtools {

class MainBuildingSelector final : public FirstOfKindSelector {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector, IBotObjectSelectorWithPriority>;
    using Inject = platform::di::Inject<>;
    MainBuildingSelector() : FirstOfKindSelector(80) {}

protected:
    bool Matches(level::IInteractableTarget* candidate) override;
};

}  // namespace devtools
