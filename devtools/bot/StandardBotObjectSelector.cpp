/*
 * Sorts the selectors once at construction and keeps a second list of the same objects, in the
 * same order, seen through the interface that can select. Selection walks that second list and
 * stops at the first answer.
 */
#include "devtools/bot/StandardBotObjectSelector.h"

#include <algorithm>
#include <stdexcept>

namespace devtools {

StandardBotObjectSelector::StandardBotObjectSelector(std::vector<IBotObjectSelectorWithPriority*> selectors)
    : _selectors(std::move(selectors)) {
    // A selector of priority 101 is asked before one of 100, and the stable sort keeps equals in
    // the order they came.
    std::stable_sort(_selectors.begin(), _selectors.end(),
                     [](IBotObjectSelectorWithPriority* a, IBotObjectSelectorWithPriority* b) {
                         return a->GetPriority() > b->GetPriority();
                     });
    for (IBotObjectSelectorWithPriority* selector : _selectors) {
        auto* asSelector = dynamic_cast<IBotObjectSelector*>(selector);
        // The two interfaces are unrelated types, so a wrong binding shows only here, at
        // construction rather than mid-run.
        if (asSelector == nullptr) throw std::invalid_argument("[Autoplay] a prioritised selector that selects nothing");
        _asSelectors.push_back(asSelector);
    }
}

level::IInteractableTarget* StandardBotObjectSelector::Select(platform::di::DiContainer& level,
                                                              const std::vector<level::IInteractableTarget*>& candidates) {
    for (IBotObjectSelector* selector : _asSelectors) {
        if (level::IInteractableTarget* chosen = selector->Select(level, candidates)) return chosen;
    }
    // Null tells the caller that no selector wanted any of the candidates.
    return nullptr;
}

}  // namespace devtools
