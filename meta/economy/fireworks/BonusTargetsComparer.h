#pragma once
// Orders strike targets by the weight of their first waypoint (how many
// objects stand between it and the workers' home; 0 for a waypoint not in
// the table): ascending lightest first, else heaviest first. A strict weak
// ordering, so equal weights are simply equivalent; callers sort stably.

#include "level/interactables/controller/StateController.h"

#include <unordered_map>

namespace level {
class WayPoint;
}

namespace meta {

class BonusTargetsComparer {
public:
    using Weights = std::unordered_map<const level::WayPoint*, int>;

    BonusTargetsComparer(const Weights& weights, bool ascending) : _weights(&weights), _ascending(ascending ? 1 : -1) {}

    bool operator()(level::StateController* a, level::StateController* b) const {
        return Weight(a) * _ascending < Weight(b) * _ascending;
    }
    int Weight(level::StateController* target) const {
        level::WayPoint* point = target != nullptr ? target->GetWayPoint() : nullptr;
        const auto found = _weights->find(point);
        return found != _weights->end() ? found->second : 0;
    }

private:
    const Weights* _weights;
    int _ascending;
};

}  // namespace meta
