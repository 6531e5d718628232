/*
 * Gathers every interactable whose current state is a CryptexState, then erases from the
 * candidates each switchable that one of these locks contains but has no need to touch. Other
 * candidates keep their order.
 */
#include "devtools/bot/CryptexFilter.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/states/codelock/CryptexState.h"
#include "level/interactables/states/tap/TapableSwitchableState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace devtools {

void CryptexFilter::Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) {
    auto* interactables = level.TryResolve<level::InteractableManager>();
    if (interactables == nullptr) return;
    // Refilled on each call, so a lock found for an earlier step is not consulted.
    _locks.clear();
    for (level::IInteractableTarget* target : interactables->GetInteractableTargets()) {
        if (auto* lock = bot_casts::CurrentStateAs<level::CryptexState>(target)) _locks.push_back(lock);
    }
    if (_locks.empty()) return;
    std::erase_if(candidates, [this](level::IInteractableTarget* candidate) {
        auto* item = bot_casts::CurrentStateAs<level::TapableSwitchableState>(candidate);
        if (item == nullptr) return false;
        for (level::CryptexState* lock : _locks) {
            // One satisfied lock is enough to drop the item, even if another lock still needs it.
            if (lock->IsContainsSwitchable(item) && !lock->IsNeedToInteractThisSwitchable(item)) return true;
        }
        return false;
    });
}

}  // namespace devtools
