#pragma once
// Asks every selector, highest priority first (equal priorities in binding
// order, sorted once at construction); the first that answers wins.

#include "devtools/bot/IBotObjectSelectorWithPriority.h"
#include "platform/di/Inject.h"

#include <vector>

namespace devtools {

class StandardBotObjectSelector final : public IBotObjectSelector {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector>;
    using Inject = platform::di::Inject<platform::di::All<IBotObjectSelectorWithPriority>>;
    explicit StandardBotObjectSelector(std::vector<IBotObjectSelectorWithPriority*> selectors);

    level::IInteractableTarget* Select(platform::di::DiContainer& level,
                                       const std::vector<level::IInteractableTarget*>& candidates) override;
    const std::vector<IBotObjectSelectorWithPriority*>& Selectors() const { return _selectors; }

private:
    std::vector<IBotObjectSelectorWithPriority*> _selectors;
    std::vector<IBotObjectSelector*> _asSelectors;
};

}  // namespace devtools
