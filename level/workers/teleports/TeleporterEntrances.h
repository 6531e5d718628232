#pragma once
// What both tunnel forms share: finding their entrances on the walk graph,
// handing each entrance to the nearest state, and the per-worker passage
// state kept by worker identity (id and generation), so a destroyed worker,
// or a new one at its address, is never mistaken for a tracked one.

#include "level/workers/teleports/TeleporterPart.h"
#include "level/workers/worker/IAIFacade.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <memory>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace level {

class IPathGraph;
class ITeleport;
class WayPoint;

namespace teleports {

// The entrances of a teleporter whose object is attached to `own` (which are
// detached first, so they no longer weigh in path search). A waypoint with
// fewer than two neighbours forms no entrance: it is logged with the
// teleporter's scene path and left alone.
std::vector<std::unique_ptr<TeleporterPart>> BuildParts(IPathGraph& pathGraph, platform::engine::SceneObject& owner,
                                                        const std::vector<WayPoint*>& own, ITeleport* parent);

// The index of the candidate nearest to `point` (the first of equals); -1
// without candidates.
int Nearest(const platform::engine::Vector3& point, const std::vector<platform::engine::Vector3>& candidates);

// The tracked workers of one teleporter and their passage state.
template <class EState>
class PassageTracker {
public:
    // nullptr when the worker is not tracked.
    EState* Find(IAIFacade& worker) {
        Prune();
        for (Entry& entry : _entries) {
            if (Same(entry, worker)) return &entry.state;
        }
        return nullptr;
    }
    void Track(IAIFacade& worker, EState state) {
        if (EState* found = Find(worker)) {
            *found = state;
            return;
        }
        _entries.push_back({platform::engine::ObjectRef<IAIFacade>(&worker), &worker, state});
    }
    void Untrack(IAIFacade& worker) {
        std::erase_if(_entries, [&](const Entry& entry) { return Same(entry, worker); });
    }
    int Count() {
        Prune();
        return static_cast<int>(_entries.size());
    }

private:
    struct Entry {
        platform::engine::ObjectRef<IAIFacade> ref;
        IAIFacade* raw;  // only for workers that are no scene objects
        EState state;
    };
    static bool Same(const Entry& entry, IAIFacade& worker) {
        if (entry.ref.IsEmpty()) return entry.raw == &worker;
        return entry.ref.Get() == &worker;
    }
    void Prune() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.ref.IsGone(); });
    }

    std::vector<Entry> _entries;
};

// Hide, show, speed on and off as the passage does them.
void Hide(IAIFacade& worker);
void Show(IAIFacade& worker);
void SpeedOn(IAIFacade& worker, bool instantMoving);
void SpeedOff(IAIFacade& worker);

}  // namespace teleports
}  // namespace level
