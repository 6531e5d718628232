#pragma once
// The first tap drop lying on the map.

#include "devtools/bot/FirstOfKindSelector.h"
#include "platform/di/Inject.h"

namespace devtools {

class ResourceTapSelector final : public FirstOfKindSelector {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector, IBotObjectSelectorWithPriority>;
    using Inject = platform::di::Inject<>;
    ResourceTapSelector() : FirstOfKindSelector(100) {}

protected:
    bool Matches(level::IInteractableTarget* candidate) override;
};

}  // namespace devtools
