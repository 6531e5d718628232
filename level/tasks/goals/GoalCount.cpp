/*
 * Tracks how much of a resource is still missing, recomputed from the stock on each change signal
 * rather than counted step by step. Until the first signal or SetTotalCount, the missing amount is
 * the full count.
 */
#include "level/tasks/goals/GoalCount.h"

#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace level {

GoalCount::GoalCount(GoalTargets targets, int count, EResourceType resourceType, std::string icon,
                     EGoalMultiplier multiplier, bool hidden, platform::signals::SignalBus& signalBus,
                     ResourceManager& resourceManager)
    : GoalBase(signalBus, std::move(targets), std::move(icon), multiplier, hidden),
      _resourceManager(resourceManager),
      _count(count),
      _currentCount(count),
      _resourceType(resourceType) {
    _signalBus.Subscribe<ResourceChangedSignal>(this, &GoalCount::OnResourceChanged);
}

void GoalCount::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<ResourceChangedSignal>(this, &GoalCount::OnResourceChanged);
}

// For a count of 10, a stock of 4 gives 6, and a stock of 15 gives -5, raised to 0.
int GoalCount::Missing() const {
    // In 64 bits: a stock far below 0 must not wrap the difference.
    const std::int64_t wanted = static_cast<std::int64_t>(_count) - _resourceManager.GetResourceCount(_resourceType);
    return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::numeric_limits<int>::max()));
}

void GoalCount::OnResourceChanged() {
    const int missing = Missing();
    // Changes that leave the missing amount as it was end here without a report.
    if (missing == _currentCount) return;
    _currentCount = missing;
    FireProgress();
}

void GoalCount::SetTotalCount(int count) {
    _count = count;
    _currentCount = Missing();
    // Reports even when the missing amount stayed the same, unlike the signal handler.
    FireProgress();
}

}  // namespace level
