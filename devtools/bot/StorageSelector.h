/*
 * Ties the storage test to priority 60, so a main building at 80 is chosen before a storage, and a
 * storage before a map trigger.
 */
#pragma once
// The first storage (or storage restore state).

#include "devtools/bot/FirstOfKindSelector.h"
#include "platform/di/Inject.h"

namespace devtools {

class StorageSelector final : public FirstOfKindSelector {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector, IBotObjectSelectorWithPriority>;
    using Inject = platform::di::Inject<>;
    StorageSelector() : FirstOfKindSelector(60) {}

protected:
    bool Matches(level::IInteractableTarget* candidate) override;
};

}  // namespace devtools
