#pragma once
// The walk graph of one level scene (see IPathGraph for the questions it
// answers).
//
// Construction drops empty designer entries, makes the neighbour links
// symmetric (a missing back link is appended), fixes the link table, the
// average link length and the weight map. A neighbour outside the graph is
// invalid level data (std::invalid_argument naming the waypoint).
//
// Search: least cost from the start where entering waypoint v from u costs
// 1 + round-half-even(100 x 3D distance) + 10000 per object attached to v.
// A* over a binary heap on reusable arrays (the scratch slots carry a search
// stamp, so nothing is cleared or allocated per search but the result), with
// 100 x the straight 3D distance to the end as its heuristic, plus, away
// from the end, what entering the end costs for its objects: every step costs
// more than the distance part and every way in pays the end's objects, so the
// heuristic is consistent and settled costs are exact. It stops once the end is settled. The read-back descends from the
// end to the neighbour of smallest cost below the current one (the first in
// link order on ties); a neighbour not settled yet is settled on demand
// unless the heap's bound proves it too expensive, so the read-back sees the
// same costs as a full relaxation. Heap ties go by waypoint index. Debug
// searches run without heuristic and stop (full costs for the labels).
//
// Statuses without a search: labels of the walk graph's parts (by links) and
// of its free parts (waypoints without objects, joined by links) are worked
// out on the first question after an attachment change. The read-back from
// a neighbour of the start steps straight to it (Ok). Otherwise it is Ok only
// through a free part touched by both ends (Blocked without one): entering a
// waypoint with an object costs more than 10000, while every waypoint of a
// free part the start touches costs at most (its size x the longest link),
// so where that is at most 10000 the read-back stays in the part (Ok); where
// it is more, a search decides.
//
// Measures (MeasurePath): a pair the search cache holds answers from its
// path. Otherwise the graph keeps, per start, the full least costs (one
// search without heuristic or early stop) while no attachment changed and no
// waypoint moved, and descends from the end over them by the read-back's
// rule; the costs are the exact ones the read-back sees, so the waypoints,
// the status and the length are those SearchPath would give; each end's
// figures are kept with the field. Every start asked keeps its field (a
// busy level asks from each of its objects on every task and worker event:
// the working set is the objects' waypoints, and a field dropped for room
// would be searched again at once); a field is searched again only when it
// is asked after a change.
//
// Object look-ups: the objects standing on waypoints are indexed by id,
// kept by ToggleGameObjectAttachment; an object written into
// ConnectedGameObjects directly after construction is found by a scan the
// first time it is asked about (a second waypoint written directly for an
// object already indexed is not seen, as the search cache does not see it).
//
// Announcements: with a game-state source, attachment changes made while the
// level is loading (LevelLoading) are gathered into one PathChangedSignal,
// fired when the game state leaves LevelLoading (the graph hears that change
// before the handlers made after it) or with the next change made later.
// Questions are answered from the live attachments all the time; only the
// signal waits, so the handlers of a level of n objects are not asked n
// times each while it is composed.

#include "level/workers/paths/IPathGraph.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Object.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace platform::engine {
class Transform;
}
namespace platform::signals {
class SignalBus;
}
namespace devtools {
class IVisualDebugManager;
}
namespace app {
class IGameStateSource;
}

namespace level {

class WayPoint;

class PathGraph : public IPathGraph {
public:
    using Interfaces = platform::di::Interfaces<IPathGraph>;

    PathGraph(std::vector<WayPoint*> wayPoints, platform::signals::SignalBus& signalBus,
              devtools::IVisualDebugManager* visualDebug = nullptr, app::IGameStateSource* gameState = nullptr);

    using IPathGraph::GetWayPoint;
    using IPathGraph::GetWayPointIndex;
    using IPathGraph::SearchPath;
    using IPathGraph::SearchPathFull;

    PathPtr SearchPath(int from, int to, bool debug = false) override;
    PathPtr SearchPath(const platform::engine::Vector3& from, const platform::engine::Vector3& to,
                       bool debug = false) override;
    PathPtr SearchPath(const WayPoint* from, const WayPoint* to, bool debug = false) override;
    PathPtr SearchPathFull(int from, int to, bool debug = false) override;
    PathPtr SearchPathFull(const platform::engine::Vector3& from, const platform::engine::Vector3& to,
                           bool debug = false) override;
    WayPoint* GetWayPoint(const platform::engine::SceneObject* go) const override;
    std::vector<WayPoint*> GetWayPoints(const platform::engine::SceneObject* go) const override;
    WayPoint* GetWayPoint(const platform::engine::Vector3& position) const override;
    WayPoint* GetWayPoint(int index) const override;
    WayPoint* GetMainWayPoint(const platform::engine::Vector3& position) const override;
    WayPoint* GetWorkerWayPoint(const platform::engine::SceneObject& worker) const override;
    int GetWayPointIndex(const platform::engine::SceneObject* go) const override;
    int GetWayPointIndex(const WayPoint* wp) const override;
    void ToggleGameObjectAttachment(WayPoint* wp, platform::engine::SceneObject* go, bool flag) override;
    float AverageDistanceBetweenPoints() const override { return _averageDistanceBetweenPoints; }
    bool IsPathOk(int wayPoint, int homeWayPoint) override;
    const std::unordered_map<const WayPoint*, int>& GetWaypointsWeightDictionary() const override {
        return _waypointsWeightDictionary;
    }
    Path::EPathStatus GetPathStatus(int from, int to) override;
    PathMeasure MeasurePath(int from, int to) override;
    bool IsAnyPathOk(int from, const std::vector<int>& ends) override;
    std::uint64_t GetAttachmentVersion(const platform::engine::SceneObject* go) const override;
    std::uint64_t GetPositionsVersion() override;

    int WayPointCount() const { return static_cast<int>(_wayPoints.size()); }
    // The cost the last search found from its start (exact where settled,
    // an upper bound elsewhere), -1 where it did not reach. For the debug
    // labels and tests.
    std::int64_t LastCost(int index) const;

    // How many cost fields were searched so far (for tests and benches).
    std::uint64_t CostFieldSearches() const { return _costFieldSearches; }

private:
    enum class EStatusRule { Inner, Strict };

    static std::uint64_t Key(int start, int end) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(start)) << 32) |
               static_cast<std::uint32_t>(end);
    }
    // Runs the search; true when the end was reached (the read-back is then
    // in _pathCollectedTmp, end first). fullCosts disables the early stop.
    bool Search(int start, int end, bool fullCosts);
    // The path of the last read-back; kept ones reuse a recycled path.
    std::shared_ptr<Path> BuildPath(EStatusRule rule, bool kept);
    // A path of the cache dropped since and held by nobody else, else a new one.
    std::shared_ptr<Path> TakeRecycledPath();
    std::pair<int, int> NearestPair(const platform::engine::Vector3& from, const platform::engine::Vector3& to) const;
    WayPoint* Nearest(const platform::engine::Vector3& position, bool mainOnly) const;
    const platform::engine::Vector3& PositionOf(int index) const { return _positions[index]; }
    // Re-reads the waypoints' world positions when any transform changed
    // since the last reading; a waypoint whose position differs gets a new
    // version, which invalidates the cached lengths of its links.
    void RefreshPositions() const;
    // Rebuilds the free parts' labels after an attachment change.
    void RefreshReach();
    // Recomputes the longest link after a waypoint moved.
    void RefreshLongestLink();
    bool IsFree(int index) const;
    // Whether every waypoint of the free part costs at most 10000 from a
    // start that touches it (see above).
    bool FreeWayFits(int part) const;
    // Whether a free part touched by `from` (its own, or a free neighbour's
    // when objects stand on it) is touched by `to` too; `fits` tells whether
    // one such part passes FreeWayFits.
    bool SharesFreePart(int from, int to, bool& fits);
    void DrawCosts(int end);
    void DrawPath(const Path& path, int start);
    void FillWeights();
    int FindHomeWayPoint() const;
    // The least costs from start (-1 where it does not reach), worked out
    // again when stale.
    const std::vector<std::int64_t>& CostsFrom(int start);
    static std::uint64_t IdKey(platform::engine::ObjectId id) {
        return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
    }
    void IndexAttachment(const platform::engine::SceneObject* go, int index, bool attached);
    // Ascending indices of the waypoints go stands on; nullptr when none.
    const std::vector<int>* AttachedAt(const platform::engine::SceneObject* go) const;

    // Links as one table: the neighbours of i are _links[_linkStart[i] .. _linkStart[i+1]).
    std::vector<int> _linkStart;
    std::vector<int> _links;
    std::vector<int> _pathCollectedTmp;
    // The cache's nodes come from a pool of their own: the cache is emptied
    // on every attachment change and filled again by the next walks.
    std::pmr::unsynchronized_pool_resource _searchCacheNodes;
    std::pmr::unordered_map<std::uint64_t, std::shared_ptr<Path>> _searchCache{&_searchCacheNodes};
    // Paths dropped from the cache, to be filled again once nobody holds
    // them; those still held when asked wait for the next change.
    std::vector<std::shared_ptr<Path>> _recycledPaths;
    std::vector<std::shared_ptr<Path>> _heldPaths;
    std::vector<std::int64_t> _searchData;
    platform::signals::SignalBus& _signalBus;
    devtools::IVisualDebugManager* _visualDebug;
    // Loading-time announcements (see above): null without a source.
    app::IGameStateSource* _gameState = nullptr;
    bool _pathChangePending = false;
    platform::signals::SubscriptionToken _gameStateChanged;
    bool IsLoading() const;
    void FirePathChanged();
    std::vector<WayPoint*> _wayPoints;
    int _pathCollectedLength = 0;
    std::unordered_map<const WayPoint*, int> _waypointsWeightDictionary;
    float _averageDistanceBetweenPoints = 0.0f;

    // Search scratch, valid where the stamp equals _searchStamp.
    std::uint32_t _searchStamp = 0;
    std::vector<std::uint32_t> _costStamp;
    std::vector<std::uint32_t> _settledStamp;
    // World positions kept between searches (see RefreshPositions); caches,
    // refreshed by const look-ups too.
    mutable std::vector<platform::engine::Vector3> _positions;
    std::vector<const platform::engine::Transform*> _transforms;
    mutable std::uint64_t _positionsCounter = 0;
    mutable std::vector<std::uint32_t> _positionVersion;
    mutable std::uint64_t _positionsEpoch = 1;  // moves when any waypoint moved

    // Reachability labels (see RefreshReach), valid for _reachVersion.
    std::uint64_t _attachmentVersion = 1;
    std::unordered_map<const platform::engine::SceneObject*, std::uint64_t> _objectVersions;
    std::vector<int> _graphPart;
    std::vector<int> _freePart;  // -1 where objects stand
    std::vector<int> _freePartSize;
    // Per part of the graph (by its label), its waypoints with objects that
    // a read-back could cross: an inner waypoint of a read-back has the one it
    // came from and the one it goes to, so only those with two links or more.
    // Worked out with the labels.
    std::vector<int> _partBlockers;
    bool IsBlocker(int index) const;
    // Brings the labels up to date from the attachment log; false when a
    // change could split or join free parts (or the log no longer reaches).
    bool UpdateReach();
    // Whether no waypoint but from and to could block a read-back between them.
    bool NoBlockerBetween(int from, int to) const;
    std::vector<int> _walk;
    std::uint64_t _reachVersion = 0;
    std::int64_t _longestLink = 0;
    std::uint64_t _longestLinkEpoch = 0;
    // The last set of ends IsAnyPathOk was asked about, marked by stamp.
    std::vector<int> _ends;
    std::uint64_t _endsReachVersion = 0;
    std::uint32_t _endsStamp = 0;
    std::vector<std::uint32_t> _endAt;
    std::vector<std::uint32_t> _nearEnd;
    std::vector<std::uint32_t> _endPart;
    std::vector<std::int64_t> _linkLength;  // 1 + round(100 x distance)
    std::vector<std::uint32_t> _linkVersionFrom;
    std::vector<std::uint32_t> _linkVersionTo;
    // Cost fields (see MeasurePath), a slot per kept start.
    struct CostField {
        int start = -1;
        std::uint64_t attachments = 0;
        std::uint64_t positions = 0;
        std::uint32_t generation = 0;  // moves with every recomputation
        std::vector<std::int64_t> cost;
        // Figures per end, valid where measured equals generation.
        std::vector<std::uint32_t> measured;
        std::vector<PathMeasure> measure;
    };
    PathMeasure Descend(const std::vector<std::int64_t>& cost, int to);
    // Whether start's cost field stands for the graph as it is.
    bool HasFreshField(int start) const;
    // Free reach of a set of ends: the least link cost, through waypoints
    // without objects only, from each free waypoint to the nearest way into
    // an end (the end itself when free, else its free neighbours), kept where
    // it is at most the cost of entering one object. A start whose way to
    // such a waypoint is within that bound has an Ok way to that end: every
    // waypoint of the read-back costs less from the start than any waypoint
    // with an object. One field answers this for every start, so the many
    // objects that ask about the same workers or home share one search.
    struct FreeReach {
        std::vector<int> ends;
        std::uint64_t attachments = 0;
        std::uint64_t positions = 0;
        std::uint64_t used = 0;
        std::vector<std::int64_t> cost;  // -1 beyond the bound
        std::vector<char> free;          // the free waypoints cost was worked out for
    };
    // The kept reach of ends, made when absent or stale unless !make (nullptr then).
    const FreeReach* FreeReachOf(const std::vector<int>& ends, bool make);
    void FillFreeReach(FreeReach& reach);
    // Brings the reach up to the attachments logged since it was made; false
    // when it has to be made again (a change at an end, or a waypoint that
    // carried a cheapest way taken).
    bool UpdateFreeReach(FreeReach& reach);
    bool IsCurrent(const FreeReach& reach) const {
        return reach.attachments == _attachmentVersion && reach.positions == _positionsEpoch;
    }
    int FreeReachSlot(const FreeReach* reach) const {
        return reach != nullptr ? static_cast<int>(reach - _freeReach.data()) : -1;
    }
    bool FreeReachOk(const FreeReach& reach, int from);
    // Whether no kept search path predates a waypoint move (MeasurePath answers from those first).
    bool SearchCacheCurrent() const { return _searchCacheEpoch == 0 || _searchCacheEpoch == _positionsEpoch; }
    std::int64_t LinkLengthAt(int u, int k);
    void LogAttachment(int index);
    std::vector<FreeReach> _freeReach;
    // Attachment changes by version (the version each made, its waypoint),
    // the older half dropped when full.
    std::vector<std::pair<std::uint64_t, int>> _attachmentLog;
    std::uint64_t _freeReachClock = 0;
    std::vector<std::pair<std::int64_t, int>> _freeReachHeap;
    std::vector<int> _singleEnd;
    int _lastUnsureEnd = -1;  // the end of the last single status the labels could not decide
    int _endsFreeReachSlot = -1;  // the reach of _ends, valid for _endsStamp
    std::uint32_t _endsFreeReachStamp = 0;
    std::vector<CostField> _costFields;
    std::vector<int> _costFieldOf;  // per start: its slot, or -1
    std::uint64_t _costFieldSearches = 0;
    // Positions epoch of the oldest entry of the search cache; 0 when empty.
    // Only entries older than the positions can differ from a cost field.
    std::uint64_t _searchCacheEpoch = 0;
    std::vector<platform::engine::Vector3> _measurePoints;
    // Object look-ups: who stands where, and each waypoint's own object.
    mutable std::unordered_map<std::uint64_t, std::vector<int>> _attachedAt;
    std::unordered_map<std::uint64_t, int> _ownWayPoint;
    std::unordered_map<const WayPoint*, int> _indexOf;
    double Heuristic(int index);
    // Settles and expands the open waypoint of least key.
    void SettleNext();
    // Whether the least cost of the waypoint is below bound (exact then).
    bool IsCheaperThan(int index, std::int64_t bound);
    // The open set: a 4-ary min-heap of waypoint indices by key (then by
    // index), each waypoint at most once, with its slot in _heapSlot.
    struct HeapItem {
        double key;  // cost + heuristic
        int index;
    };
    static bool HeapBefore(const HeapItem& a, const HeapItem& b) {
        return a.key < b.key || (a.key == b.key && a.index < b.index);
    }
    void HeapUp(std::size_t slot);
    void HeapDown(std::size_t slot);
    int HeapPop();
    std::vector<HeapItem> _heap;
    std::vector<std::uint32_t> _heapSlot;
    bool _useHeuristic = false;
    platform::engine::Vector3 _endPosition;
    // A consumer standing on its own waypoint would otherwise open the whole graph.
    int _endIndex = -1;
    double _endPenalty = 0.0;
    int _lastSettled = -1;
};

}  // namespace level
