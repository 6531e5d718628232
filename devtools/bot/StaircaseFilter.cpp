/*
 * Remembers the last sub-level seen and when it changed, and removes staircases from the
 * candidates while that change is recent. The change is noticed only when the filter runs.
 */
#include "devtools/bot/StaircaseFilter.h"

#include "devtools/bot/BotCasts.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace devtools {

void StaircaseFilter::Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) {
    const float now = platform::engine::Time::unscaledTime();
    if (auto* subLevels = level.TryResolve<level::SubLevelManager>()) {
        if (subLevels->GetSubLevelType() != _lastSubLevel) {
            _lastSubLevel = subLevels->GetSubLevelType();
            _lastChangeRealTime = now;
        }
    }
    // At exactly 15 seconds staircases are still removed. The stored time starts at 0, so they are
    // also held back early in a run.
    if (now - _lastChangeRealTime > kRestSeconds) return;
    std::erase_if(candidates, [](level::IInteractableTarget* candidate) {
        return bot_casts::As<level::StaircaseEntity>(candidate) != nullptr;
    });
}

}  // namespace devtools
