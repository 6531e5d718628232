/*
 * Ties the map trigger test to priority 59, one below the storage selector's 60, so a storage
 * among the candidates is chosen before a trigger.
 */
#pragma once
// The first map trigger.

#include "devtools/bot/FirstOfKindSelector.h"
#include "platform/di/Inject.h"

namespace devtools {

class MapTriggerSelector final : public FirstOfKindSelector {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector, IBotObjectSelectorWithPriority>;
    using Inject = platform::di::Inject<>;
    MapTriggerSelector() : FirstOfKindSelector(59) {}

protected:
    bool Matches(level::IInteractableTarget* candidate) override;
};

}  // namespace devtools
