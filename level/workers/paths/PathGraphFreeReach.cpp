/*
 * Tells whether a waypoint can get to one of a set of ends over free waypoints alone, at a cost
 * within kObjectCost. FreeReachOf keeps a cost table per set of ends: a current one is reused, a
 * stale one is brought up to date from the attachment log by UpdateFreeReach, and failing that
 * FillFreeReach searches outward from the ends. FreeReachOk reads the table for one start. A cost
 * of -1 marks a waypoint that is taken or out of reach.
 */
#include "level/workers/paths/PathCost.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace level {

using path_cost::kObjectCost;
using path_cost::RoundHalfEven;
using platform::engine::Vector3;

namespace {

// Sets of ends asked about at once: a few worker types and sub-levels, their homes.
constexpr std::size_t kFreeReachSlots = 8;
constexpr std::size_t kAttachmentLogSize = 8192;

}  // namespace

bool PathGraph::HasFreshField(int start) const {
    const int slot = _costFieldOf[start];
    if (slot < 0) return false;
    const CostField& field = _costFields[slot];
    return field.attachments == _attachmentVersion && field.positions == _positionsEpoch;
}

// A link costs 1 plus a hundred times its length, rounded: 2.5 apart gives 251, and two waypoints
// on one spot still cost 1. Costs therefore rise along a link, which the equality test in
// UpdateFreeReach relies on. The cached value holds until the position version of either end
// differs.
std::int64_t PathGraph::LinkLengthAt(int u, int k) {
    const int v = _links[k];
    if (_linkVersionFrom[k] != _positionVersion[u] || _linkVersionTo[k] != _positionVersion[v]) {
        _linkLength[k] = 1 + RoundHalfEven(100.0f * Vector3::Distance(PositionOf(u), PositionOf(v)));
        _linkVersionFrom[k] = _positionVersion[u];
        _linkVersionTo[k] = _positionVersion[v];
    }
    return _linkLength[k];
}

// The ends are compared as they stand, so {3, 5} and {5, 3} take two slots. Without make, a set
// with no usable table gives nullptr instead of a search. A later call may refill the slot behind
// the pointer for other ends.
const PathGraph::FreeReach* PathGraph::FreeReachOf(const std::vector<int>& ends, bool make) {
    RefreshPositions();
    RefreshReach();
    FreeReach* found = nullptr;
    for (FreeReach& reach : _freeReach) {
        if (reach.ends == ends) {
            found = &reach;
            break;
        }
    }
    if (found != nullptr && (IsCurrent(*found) || UpdateFreeReach(*found))) {
        found->used = ++_freeReachClock;
        return found;
    }
    if (!make) return nullptr;
    if (found == nullptr) {
        if (_freeReach.capacity() < kFreeReachSlots) _freeReach.reserve(kFreeReachSlots);  // slots stay put
        if (_freeReach.size() < kFreeReachSlots) {
            _freeReach.emplace_back();
            found = &_freeReach.back();
        } else {
            found = &*std::min_element(_freeReach.begin(), _freeReach.end(),
                                       [](const FreeReach& a, const FreeReach& b) { return a.used < b.used; });
        }
        found->ends = ends;
    }
    // The ends' slot that IsAnyPathOk holds may be the one refilled.
    if (FreeReachSlot(found) == _endsFreeReachSlot) _endsFreeReachStamp = 0;
    FillFreeReach(*found);
    found->used = ++_freeReachClock;
    return found;
}

// The version must already be raised for this change: a reach made at 40 looks for entries from 41
// on. Appending in version order keeps the log sorted for the binary search. A full log first
// drops its older 4096 entries.
void PathGraph::LogAttachment(int index) {
    if (_attachmentLog.size() >= kAttachmentLogSize) {
        _attachmentLog.erase(_attachmentLog.begin(), _attachmentLog.begin() + kAttachmentLogSize / 2);
    }
    _attachmentLog.emplace_back(_attachmentVersion, index);
}

bool PathGraph::UpdateFreeReach(FreeReach& reach) {
    if (reach.positions != _positionsEpoch || reach.free.size() != _wayPoints.size()) return false;
    // Every change since the reach was made must still be in the log.
    const auto first = std::lower_bound(_attachmentLog.begin(), _attachmentLog.end(),
                                        std::make_pair(reach.attachments + 1, std::numeric_limits<int>::min()));
    // With the reach at 40 and a log trimmed to start at 60, the search lands on 60 instead of 41,
    // so changes are lost and only a refill will do.
    if (first == _attachmentLog.end() || first->first != reach.attachments + 1) return false;
    const auto touchesEnd = [&](int w) {
        for (int end : reach.ends) {
            if (end == w) return true;
            if (end < 0 || end >= WayPointCount()) continue;
            for (int k = _linkStart[end]; k < _linkStart[end + 1]; ++k) {
                if (_links[k] == w) return true;
            }
        }
        return false;
    };
    auto& heap = _freeReachHeap;
    for (auto it = first; it != _attachmentLog.end(); ++it) {
        const int w = it->second;
        if (w < 0) continue;
        // This is the state now, not at the time of the entry, so a waypoint taken and freed again
        // since changes nothing. After an early return the costs still fit reach.free, and a later
        // replay skips what was applied.
        const bool free = IsFree(w);
        if (static_cast<bool>(reach.free[w]) == free) continue;  // as the reach saw it
        // The ways into the ends are the sources: any change there starts over.
        if (touchesEnd(w)) return false;
        if (!free) {
            // Taken: nothing moves unless a cheapest way ran through it.
            if (reach.cost[w] >= 0) {
                for (int k = _linkStart[w]; k < _linkStart[w + 1]; ++k) {
                    const int v = _links[k];
                    // With w at 300 and a link of 251, a neighbour at 551 may owe its cost to w,
                    // so the table is refilled. A neighbour at 400 got its cost another way and
                    // keeps it.
                    if (reach.free[v] && reach.cost[v] >= 0 && reach.cost[v] == reach.cost[w] + LinkLengthAt(w, k)) {
                        return false;
                    }
                }
            }
            reach.free[w] = 0;
            reach.cost[w] = -1;
            continue;
        }
        // Freed: its neighbours' costs reach it, and from it the others may get cheaper.
        reach.free[w] = 1;
        std::int64_t best = -1;
        for (int k = _linkStart[w]; k < _linkStart[w + 1]; ++k) {
            const int v = _links[k];
            if (!reach.free[v] || reach.cost[v] < 0) continue;
            const std::int64_t through = reach.cost[v] + LinkLengthAt(w, k);
            if (through <= kObjectCost && (best < 0 || through < best)) best = through;
        }
        // No neighbour offers a way within the bound, so w is free but keeps its -1.
        if (best < 0) continue;
        reach.cost[w] = best;
        heap.assign(1, {best, w});
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), std::greater<>());
            const auto [cost, u] = heap.back();
            heap.pop_back();
            if (cost != reach.cost[u]) continue;
            for (int k = _linkStart[u]; k < _linkStart[u + 1]; ++k) {
                const int v = _links[k];
                if (!reach.free[v]) continue;
                const std::int64_t next = cost + LinkLengthAt(u, k);
                if (next > kObjectCost || (reach.cost[v] >= 0 && reach.cost[v] <= next)) continue;
                reach.cost[v] = next;
                heap.emplace_back(next, v);
                std::push_heap(heap.begin(), heap.end(), std::greater<>());
            }
        }
    }
    reach.attachments = _attachmentVersion;
    return true;
}

void PathGraph::FillFreeReach(FreeReach& reach) {
    reach.cost.assign(_wayPoints.size(), -1);
    reach.free.resize(_wayPoints.size());
    for (int i = 0; i < WayPointCount(); ++i) reach.free[i] = IsFree(i) ? 1 : 0;
    reach.attachments = _attachmentVersion;
    reach.positions = _positionsEpoch;
    // Dijkstra over the free waypoints from every way into an end, cut at the bound.
    auto& heap = _freeReachHeap;
    heap.clear();
    const auto push = [&](int v, std::int64_t cost) {
        if (reach.cost[v] >= 0 && reach.cost[v] <= cost) return;
        reach.cost[v] = cost;
        heap.emplace_back(cost, v);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    for (int end : reach.ends) {
        if (end < 0 || end >= WayPointCount()) continue;
        // A free end is itself the source. A taken one is entered from its free neighbours, which
        // start at 0, so the last link into it is not counted.
        if (IsFree(end)) {
            push(end, 0);
            continue;
        }
        for (int k = _linkStart[end]; k < _linkStart[end + 1]; ++k) {
            if (IsFree(_links[k])) push(_links[k], 0);
        }
    }
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const auto [cost, u] = heap.back();
        heap.pop_back();
        if (cost != reach.cost[u]) continue;  // a cheaper entry came first
        for (int k = _linkStart[u]; k < _linkStart[u + 1]; ++k) {
            const int v = _links[k];
            if (!IsFree(v)) continue;
            // Links are symmetric and so are their lengths: u -> v costs what v -> u does.
            const std::int64_t next = cost + LinkLengthAt(u, k);
            if (next <= kObjectCost) push(v, next);
        }
    }
}

// Needs a valid index. A taken start has no cost of its own, so the first link is added to each
// neighbour's: a link of 251 to a neighbour at 300 needs 551 within the bound.
bool PathGraph::FreeReachOk(const FreeReach& reach, int from) {
    if (IsFree(from)) return reach.cost[from] >= 0;
    for (int k = _linkStart[from]; k < _linkStart[from + 1]; ++k) {
        const std::int64_t rest = reach.cost[_links[k]];
        if (rest >= 0 && LinkLengthAt(from, k) + rest <= kObjectCost) return true;
    }
    return false;
}

}  // namespace level
