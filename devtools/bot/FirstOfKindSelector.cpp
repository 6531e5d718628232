/*
 * Tests candidates in order and stops at the first that the derived Matches accepts; nullptr means
 * none of them fits.
 */
#include "devtools/bot/FirstOfKindSelector.h"

namespace devtools {

level::IInteractableTarget* FirstOfKindSelector::Select(platform::di::DiContainer&,
                                                        const std::vector<level::IInteractableTarget*>& candidates) {
    for (level::IInteractableTarget* candidate : candidates) {
        if (Matches(candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace devtools
