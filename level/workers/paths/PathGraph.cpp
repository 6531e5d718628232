/*
 * Answers walking questions over a fixed set of linked waypoints whose positions and attached
 * objects may change. The constructor flattens the links into index arrays and labels the
 * connected parts. Queries then run Search, an A* whose costs are read back from the end to the
 * start, or cheaper tests on labels and cost fields that reproduce the status of that read-back.
 * Attachment changes enter through ToggleGameObjectAttachment, which raises a version and drops
 * the cached paths, while moves are noticed by RefreshPositions. Labels and cost fields remember
 * the version they were made for and are renewed when next needed.
 */
#include "level/workers/paths/PathGraph.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"

#include "devtools/IVisualDebugManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathCost.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/transform/Transform.h"
#include "platform/engine/transform/TransformWatch.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace level {

using path_cost::kMaxStepLength;
using path_cost::kObjectCost;
using path_cost::RoundHalfEven;
using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

int AttachedCount(const WayPoint& wp) { return static_cast<int>(wp.ConnectedGameObjects.size()); }

// Removes the references whose object is gone and keeps the order of the rest.
template <class T>
void DropEmpty(std::vector<T>& entries) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const T& e) { return e.Get() == nullptr; }),
                  entries.end());
}


const char* StatusName(Path::EPathStatus status) {
    switch (status) {
        case Path::EPathStatus::Ok: return "Ok";
        case Path::EPathStatus::NotFound: return "NotFound";
        case Path::EPathStatus::Blocked: return "Blocked";
    }
    return "?";
}

// A fresh one each time: a NotFound is never cached.
PathPtr NotFound() { return std::make_shared<const Path>(Path::EPathStatus::NotFound, std::vector<WayPoint*>{}); }

}  // namespace

// The steps build on one another: designer links are resolved and dead references dropped before
// links are mirrored, indices exist before links are flattened, and FillWeights comes last because
// it already runs real searches on the finished arrays.
PathGraph::PathGraph(std::vector<WayPoint*> wayPoints, platform::signals::SignalBus& signalBus,
                     devtools::IVisualDebugManager* visualDebug, app::IGameStateSource* gameState)
    : _signalBus(signalBus), _visualDebug(visualDebug), _wayPoints(std::move(wayPoints)) {
    // Without the signal nobody would hear the end of the loading: announce at once then.
    if (gameState != nullptr && _signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameState = gameState;
        _gameStateChanged = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) {
                // However many attachments changed during loading, they are announced once, at the
                // first change to a state other than LevelLoading.
                if (signal != nullptr && signal->NewGameState != save::GameState::LevelLoading && _pathChangePending) {
                    FirePathChanged();
                }
            });
    }
    _wayPoints.erase(std::remove(_wayPoints.begin(), _wayPoints.end(), nullptr), _wayPoints.end());
    for (WayPoint* wp : _wayPoints) wp->ResolveDesignerLinks();
    for (WayPoint* wp : _wayPoints) {
        DropEmpty(wp->ConnectedGameObjects);
        DropEmpty(wp->ConnectedNotifyGameObjects);
        DropEmpty(wp->ConnectedWayPoints);
    }
    // Makes links two-way: if only waypoint 3 lists 5, then 5 gains a link to 3. The search walks
    // links from the start and the read-back from the end, so a one-way link would let a waypoint
    // be reached that the read-back cannot leave again.
    for (WayPoint* a : _wayPoints) {
        for (std::size_t k = 0; k < a->ConnectedWayPoints.size(); ++k) {
            WayPoint* b = a->ConnectedWayPoints[k].Get();
            if (b == a) continue;
            const auto& back = b->ConnectedWayPoints;
            if (std::none_of(back.begin(), back.end(), [a](const auto& ref) { return ref.Get() == a; })) {
                b->ConnectedWayPoints.emplace_back(a);
            }
        }
    }

    const std::size_t count = _wayPoints.size();
    _indexOf.reserve(count);
    for (std::size_t i = 0; i < count; ++i) _indexOf.emplace(_wayPoints[i], static_cast<int>(i));
    for (std::size_t i = 0; i < count; ++i) {
        _ownWayPoint.try_emplace(IdKey(_wayPoints[i]->gameObject().instanceId()), static_cast<int>(i));
        for (const auto& ref : _wayPoints[i]->ConnectedGameObjects) {
            std::vector<int>& at = _attachedAt[IdKey(ref.id())];
            // Visiting waypoints in index order keeps each list ascending, and the test against
            // back() stops an object attached twice to one waypoint from being listed twice.
            if (at.empty() || at.back() != static_cast<int>(i)) at.push_back(static_cast<int>(i));
        }
    }
    // The links of waypoint u are _links[_linkStart[u]] up to, but not including,
    // _links[_linkStart[u + 1]]. With 2, 1 and 3 links, _linkStart is 0, 2, 3, 6; the extra last
    // entry lets the final waypoint be read like the others.
    _linkStart.reserve(count + 1);
    _linkStart.push_back(0);
    for (WayPoint* wp : _wayPoints) {
        for (const auto& ref : wp->ConnectedWayPoints) {
            auto it = _indexOf.find(ref.Get());
            if (it == _indexOf.end()) {
                throw std::invalid_argument("WayPoint '" + wp->gameObject().name() + "' links to '" +
                                            ref.Get()->gameObject().name() + "', which is not in the walk graph");
            }
            _links.push_back(it->second);
        }
        _linkStart.push_back(static_cast<int>(_links.size()));
    }
    _pathCollectedTmp.assign(count, 0);
    _searchData.assign(count, -1);
    _costStamp.assign(count, 0);
    _settledStamp.assign(count, 0);
    _positions.assign(count, Vector3::zero());
    _transforms.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        _transforms.push_back(&_wayPoints[i]->transform());
        _positions[i] = _transforms[i]->position();
    }
    _positionsCounter = platform::engine::Transform::ChangeCounter();
    // Position versions start at 1 and the link versions below at 0, so no link length counts as
    // known until SettleNext has worked it out.
    _positionVersion.assign(count, 1);
    _linkLength.assign(_links.size(), 0);
    _linkVersionFrom.assign(_links.size(), 0);
    _linkVersionTo.assign(_links.size(), 0);
    _heap.reserve(count);
    _heapSlot.assign(count, 0);
    _costFieldOf.assign(count, -1);
    _measurePoints.assign(count, Vector3::zero());

    // Parts of the graph by links alone; links never change.
    _graphPart.assign(count, -1);
    _walk.reserve(count);
    int parts = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (_graphPart[i] >= 0) continue;
        _graphPart[i] = parts;
        _walk.assign(1, static_cast<int>(i));
        while (!_walk.empty()) {
            const int u = _walk.back();
            _walk.pop_back();
            for (int k = _linkStart[u]; k < _linkStart[u + 1]; ++k) {
                if (_graphPart[_links[k]] >= 0) continue;
                _graphPart[_links[k]] = parts;
                _walk.push_back(_links[k]);
            }
        }
        ++parts;
    }
    _freePart.assign(count, -1);
    _freePartSize.reserve(count);
    _partBlockers.assign(count, 0);
    _endAt.assign(count, 0);
    _nearEnd.assign(count, 0);
    _endPart.assign(count, 0);

    // A running average seeded with one imaginary link of length 1; a link counts only below 1.5
    // times the average so far. A link of 1.2 passes (limit 1.5) and makes the average 1.1, then
    // one of 2.0 fails (limit 1.65). The seed is taken out at the end, which leaves 1.2. The
    // outcome depends on the order of the waypoints.
    float sum = 1.0f;
    int links = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 from = _wayPoints[i]->transform().position();
        for (int k = _linkStart[i]; k < _linkStart[i + 1]; ++k) {
            const float d = Vector3::Distance2D(from, _wayPoints[_links[k]]->transform().position());
            if (d < (sum / static_cast<float>(links)) * 1.5f) {
                sum += d;
                ++links;
            }
        }
    }
    // No counted link would give 0/0: the average is 0 then.
    _averageDistanceBetweenPoints = links > 1 ? (sum - 1.0f) / static_cast<float>(links - 1) : 0.0f;

    FillWeights();
}

// Brings the cached positions up to date, cheapest test first: the global change counter, then
// whether one of these transforms moved, then a comparison of each position. The epoch rises once
// per refresh that found a move, while each moved waypoint raises its own version, so only the
// lengths of its links are worked out again.
void PathGraph::RefreshPositions() const {
    const std::uint64_t counter = platform::engine::Transform::ChangeCounter();
    if (counter == _positionsCounter) return;
    // Most moves are elsewhere (outlines, markers, workers): no need to read every waypoint.
    if (!platform::engine::TransformWatch::AnyMovedSince(_transforms, _positionsCounter)) {
        // Taking over the counter keeps the same unrelated moves from being looked at again on the
        // next call.
        _positionsCounter = counter;
        return;
    }
    bool moved = false;
    for (std::size_t i = 0; i < _transforms.size(); ++i) {
        const Vector3 p = _transforms[i]->position();
        Vector3& cached = _positions[i];
        if (p.x != cached.x || p.y != cached.y || p.z != cached.z) {
            cached = p;
            ++_positionVersion[i];
            moved = true;
        }
    }
    if (moved) ++_positionsEpoch;
    _positionsCounter = counter;
}

std::uint64_t PathGraph::GetPositionsVersion() {
    RefreshPositions();
    return _positionsEpoch;
}

std::uint64_t PathGraph::GetAttachmentVersion(const SceneObject* go) const {
    // For nullptr, the version of all attachments: each object's version is a
    // value this one took, so while it stands no object's version moved.
    if (go == nullptr) return _attachmentVersion;
    const auto it = _objectVersions.find(go);
    // An object that was never toggled gets 1 and not 0, because callers read 0 as "do not cache".
    return it != _objectVersions.end() ? it->second : 1;
}

// Tries to carry the free-part labels forward change by change and returns false when they must be
// made anew. It may then leave them half updated, so a caller has to relabel everything after a
// false, as RefreshReach does.
bool PathGraph::UpdateReach() {
    const int count = WayPointCount();
    if (_reachVersion == 0 || static_cast<int>(_freePart.size()) != count) return false;
    // Every change since the labels were made must still be in the log.
    const auto first = std::lower_bound(_attachmentLog.begin(), _attachmentLog.end(),
                                        std::make_pair(_reachVersion + 1, std::numeric_limits<int>::min()));
    // Labels made at version 7 need the log entry for version 8. If the log now begins at 10, the
    // changes 8 and 9 are lost and the labels cannot be carried forward.
    if (first == _attachmentLog.end() || first->first != _reachVersion + 1) return false;
    // One waypoint at a time, against the labels as they stand: a waypoint
    // taken whose free neighbours are in one part at most splits nothing, and
    // one freed whose free neighbours share one part at most joins nothing.
    // Anything else labels the whole graph again.
    for (auto it = first; it != _attachmentLog.end(); ++it) {
        const int w = it->second;
        if (w < 0 || w >= count) continue;
        // This is the state now, not at the time of the entry. A waypoint that was taken and freed
        // again matches its label at both of its entries and is skipped twice.
        const bool free = IsFree(w);
        if ((_freePart[w] >= 0) == free) continue;
        int part = -1;
        int freeNeighbours = 0;
        for (int k = _linkStart[w]; k < _linkStart[w + 1]; ++k) {
            const int p = _freePart[_links[k]];
            if (p < 0) continue;
            ++freeNeighbours;
            // Two different parts meet at this waypoint, so freeing it would merge them, which
            // means renumbering one of them.
            if (part >= 0 && p != part) return false;
            part = p;
        }
        const bool manyLinks = _linkStart[w + 1] - _linkStart[w] >= 2;
        if (free) {
            if (part < 0) {
                part = static_cast<int>(_freePartSize.size());
                // Part numbers are not reused here: a lone waypoint freed, taken and freed again
                // gets a new number each time. The full relabel starts again from 0.
                if (part >= count) return false;  // the ends' part marks hold one slot per waypoint
                _freePartSize.push_back(0);
            }
            _freePart[w] = part;
            ++_freePartSize[part];
            if (manyLinks) --_partBlockers[_graphPart[w]];
        } else {
            // In a free chain A-B-C, taking B cuts A from C although both carry one label. With
            // two or more free neighbours a split is possible and cannot be ruled out locally;
            // with one or none, the rest of the part stays connected.
            if (freeNeighbours > 1) return false;
            --_freePartSize[_freePart[w]];
            _freePart[w] = -1;
            if (manyLinks) ++_partBlockers[_graphPart[w]];
        }
    }
    return true;
}

// Call this before reading _freePart, _freePartSize or _partBlockers. The full pass floods out
// from each unlabelled free waypoint across free neighbours, so two free waypoints share a label
// exactly when a way over free waypoints joins them. Taken waypoints keep -1.
void PathGraph::RefreshReach() {
    if (_reachVersion == _attachmentVersion) return;
    if (UpdateReach()) {
        _reachVersion = _attachmentVersion;
        return;
    }
    const int count = WayPointCount();
    _freePart.assign(count, -1);
    _freePartSize.clear();
    for (int i = 0; i < count; ++i) {
        if (_freePart[i] >= 0 || !IsFree(i)) continue;
        const int part = static_cast<int>(_freePartSize.size());
        int size = 1;
        _freePart[i] = part;
        _walk.assign(1, i);
        while (!_walk.empty()) {
            const int u = _walk.back();
            _walk.pop_back();
            for (int k = _linkStart[u]; k < _linkStart[u + 1]; ++k) {
                const int v = _links[k];
                if (_freePart[v] >= 0 || !IsFree(v)) continue;
                _freePart[v] = part;
                ++size;
                _walk.push_back(v);
            }
        }
        _freePartSize.push_back(size);
    }
    _partBlockers.assign(count, 0);
    for (int i = 0; i < count; ++i) {
        if (IsBlocker(i)) ++_partBlockers[_graphPart[i]];
    }
    _reachVersion = _attachmentVersion;
}

// A taken waypoint with a single link can only be the first or last point of a read-back, because
// costs fall strictly along it and it cannot enter and leave through the same neighbour. Only two
// or more links make it an obstacle.
bool PathGraph::IsBlocker(int index) const { return !IsFree(index) && _linkStart[index + 1] - _linkStart[index] >= 2; }

// The ends are taken out of the count because objects standing on them do not block a path. With 2
// blockers in the part, both of them the ends asked about, nothing is left between. When from
// equals to, it is subtracted once.
bool PathGraph::NoBlockerBetween(int from, int to) const {
    int blockers = _partBlockers[_graphPart[from]] - (IsBlocker(from) ? 1 : 0);
    if (to != from && IsBlocker(to)) --blockers;
    return blockers == 0;
}

// Keeps the dearest step between two linked waypoints, objects aside, using the same formula as
// SettleNext. FreeWayFits relies on it as an upper bound, so the two formulas must change
// together.
void PathGraph::RefreshLongestLink() {
    RefreshPositions();
    if (_longestLinkEpoch == _positionsEpoch) return;
    std::int64_t longest = 0;
    for (int u = 0; u < WayPointCount(); ++u) {
        for (int k = _linkStart[u]; k < _linkStart[u + 1]; ++k) {
            const std::int64_t length =
                1 + RoundHalfEven(100.0f * Vector3::Distance(PositionOf(u), PositionOf(_links[k])));
            longest = std::max(longest, length);
        }
    }
    _longestLink = longest;
    _longestLinkEpoch = _positionsEpoch;
}

bool PathGraph::IsFree(int index) const { return _wayPoints[index]->ConnectedGameObjects.empty(); }

// From a start in or next to the part, each of its waypoints is reached for at most size times the
// longest step. While that stays within 10000, the part is cheaper than any taken waypoint beyond
// the start, which costs at least 10001, so the read-back keeps to free ones. With a longest step
// of 251, 39 waypoints fit (9789) and 40 do not (10040).
bool PathGraph::FreeWayFits(int part) const {
    return static_cast<std::int64_t>(_freePartSize[part]) * _longestLink <= kObjectCost;
}

// Tells whether both waypoints lie in or next to one common free part, which means a way without
// objects in between exists. A taken end counts through its neighbours. The flag fits says more:
// such a part is also small enough that the read-back is bound to use a free way. Needs fresh
// labels, so RefreshReach comes first.
bool PathGraph::SharesFreePart(int from, int to, bool& fits) {
    const auto touches = [this](int index, int part) {
        if (IsFree(index)) return _freePart[index] == part;
        for (int k = _linkStart[index]; k < _linkStart[index + 1]; ++k) {
            if (_freePart[_links[k]] == part) return true;
        }
        return false;
    };
    bool shared = false;
    fits = false;
    RefreshLongestLink();
    const auto consider = [&](int part) {
        if (part < 0 || !touches(to, part)) return;
        shared = true;
        if (FreeWayFits(part)) fits = true;
    };
    if (IsFree(from)) {
        consider(_freePart[from]);
    } else {
        // A taken start may border several parts; the walk over them ends as soon as one fits,
        // since nothing better can be learned.
        for (int k = _linkStart[from]; k < _linkStart[from + 1] && !fits; ++k) consider(_freePart[_links[k]]);
    }
    return shared;
}

// Goes from the cheapest test to the dearest and stops at the first that settles the matter. Each
// shortcut has to agree with the path that SearchPath would build, including the rule that objects
// on the two ends do not block.
Path::EPathStatus PathGraph::GetPathStatus(int from, int to) {
    if (from == to) return Path::EPathStatus::Ok;
    if (_graphPart[from] != _graphPart[to]) return Path::EPathStatus::NotFound;
    // The read-back steps from a neighbour of the start straight to it.
    for (int k = _linkStart[from]; k < _linkStart[from + 1]; ++k) {
        // The start costs 0, the lowest cost there is, so the read-back picks it at once and the
        // path has no inner waypoint that could block.
        if (_links[k] == to) return Path::EPathStatus::Ok;
    }
    RefreshReach();
    bool fits = false;
    // The two are connected but not linked directly, and no free part touches both, so any route
    // between them crosses a taken waypoint.
    if (!SharesFreePart(from, to, fits)) return Path::EPathStatus::Blocked;
    if (fits) return Path::EPathStatus::Ok;
    RefreshPositions();
    // Objects only where no read-back can pass (beside the road): whatever way it takes is Ok.
    if (SearchCacheCurrent() && NoBlockerBetween(from, to)) return Path::EPathStatus::Ok;
    // Many starts asking about one end (the objects about their home) share
    // its free reach; a start that asks about many ends keeps its own field.
    if (!HasFreshField(from) && SearchCacheCurrent()) {
        _singleEnd.assign(1, to);
        // The second argument is true only when the previous question that came this far was about
        // the same end.
        const FreeReach* reach = FreeReachOf(_singleEnd, _lastUnsureEnd == to);
        _lastUnsureEnd = to;
        // Only a positive answer is used. Otherwise the question goes on to MeasurePath, which
        // decides between Ok and Blocked.
        if (reach != nullptr && FreeReachOk(*reach, from)) return Path::EPathStatus::Ok;
    }
    return MeasurePath(from, to).status;
}

// Returns the cost from start to each waypoint, with -1 where none can be reached. The field is
// filled again when an attachment version or a position epoch has passed since it was made;
// otherwise the stored numbers are returned without a search.
const std::vector<std::int64_t>& PathGraph::CostsFrom(int start) {
    RefreshPositions();
    int slot = _costFieldOf[start];
    if (slot < 0) {
        // Every start keeps its field: the handlers of a level ask from each
        // of their objects on every task and worker event, so a field dropped
        // to make room would be worked out again within the same event.
        slot = static_cast<int>(_costFields.size());
        _costFields.emplace_back();
        _costFields.back().start = start;
        _costFields.back().cost.assign(_wayPoints.size(), -1);
        _costFields.back().measured.assign(_wayPoints.size(), 0);
        _costFields.back().measure.resize(_wayPoints.size());
        _costFieldOf[start] = slot;
    }
    CostField& field = _costFields[slot];
    if (field.attachments != _attachmentVersion || field.positions != _positionsEpoch) {
        // With start as its own end and full costs asked for, the search settles all that can be
        // reached and its read-back stops at once.
        Search(start, start, true);
        ++_costFieldSearches;
        for (int i = 0; i < WayPointCount(); ++i) field.cost[i] = _costStamp[i] == _searchStamp ? _searchData[i] : -1;
        field.attachments = _attachmentVersion;
        field.positions = _positionsEpoch;
        // Raising the generation makes all measures taken from the old costs stale without
        // touching them. On wrapping to 0 the marks are cleared and counting restarts at 1, so
        // that a cleared mark of 0 never looks current.
        if (++field.generation == 0) {
            std::fill(field.measured.begin(), field.measured.end(), 0u);
            field.generation = 1;
        }
    }
    return field.cost;
}

// Gives the status and length SearchPath would report, without building a path. Each end is
// measured once per state of the start's cost field, then answered from memory.
IPathGraph::PathMeasure PathGraph::MeasurePath(int from, int to) {
    RefreshPositions();
    // Moves do not empty the path cache, only attachment changes do. A path cached before a move
    // is still what SearchPath hands out, so its status and old length must win over fresh costs.
    if (_searchCacheEpoch != 0 && _searchCacheEpoch != _positionsEpoch) {
        // A path kept from before a waypoint moved is what SearchPath answers.
        if (auto it = _searchCache.find(Key(from, to)); it != _searchCache.end()) {
            return {it->second->PathStatus, it->second->Length()};
        }
    }
    const std::vector<std::int64_t>& cost = CostsFrom(from);
    // Look the slot up only after CostsFrom, which creates it; before a start's first question the
    // entry is -1.
    CostField& field = _costFields[_costFieldOf[from]];
    if (field.measured[to] != field.generation) {
        field.measure[to] = Descend(cost, to);
        field.measured[to] = field.generation;
    }
    return field.measure[to];
}

// Repeats the read-back of Search on a finished cost field: from the end, step to the cheapest
// neighbour until none is cheaper, which is at the start. Every step costs at least 1, so each
// other waypoint reached has a cheaper neighbour and the walk cannot circle.
IPathGraph::PathMeasure PathGraph::Descend(const std::vector<std::int64_t>& cost, int to) {
    if (cost[to] < 0) return {Path::EPathStatus::NotFound, std::numeric_limits<float>::max()};
    // The read-back's descent, end first.
    int length = 0;
    int current = to;
    _pathCollectedTmp[length++] = current;
    while (true) {
        int best = -1;
        std::int64_t bestCost = cost[current];
        for (int k = _linkStart[current]; k < _linkStart[current + 1]; ++k) {
            const std::int64_t c = cost[_links[k]];
            // Strictly less, so among equal costs the first link in order wins. Search breaks ties
            // the same way, and the two would otherwise return different routes.
            if (c >= 0 && c < bestCost) {
                best = _links[k];
                bestCost = c;
            }
        }
        if (best < 0) break;
        current = best;
        _pathCollectedTmp[length++] = current;
    }
    Path::EPathStatus status = Path::EPathStatus::Ok;
    // Skips the first and the last collected point, the two ends, as the Inner rule in BuildPath
    // does.
    for (int i = 1; i + 1 < length; ++i) {
        if (AttachedCount(*_wayPoints[_pathCollectedTmp[i]]) > 0) {
            status = Path::EPathStatus::Blocked;
            break;
        }
    }
    // The points were collected end first and are turned round, so the floats are added in the
    // same order as for a real path and the lengths match.
    for (int i = 0; i < length; ++i) _measurePoints[i] = PositionOf(_pathCollectedTmp[length - 1 - i]);
    // The buffer belongs to Search too and its last path has just been overwritten, so the length
    // is reset to say that no path is held.
    _pathCollectedLength = 0;
    return {status, Path::PolylineLength(_measurePoints.data(), static_cast<std::size_t>(length))};
}

// Marks the ends, their neighbours and the free parts they touch once, then answers for many
// starts by comparing stamps. The marks stay valid while the list of ends and the reach version
// are unchanged, which suits callers that ask about the same ends repeatedly.
bool PathGraph::IsAnyPathOk(int from, const std::vector<int>& ends) {
    RefreshReach();
    RefreshLongestLink();
    if (_endsReachVersion != _reachVersion || ends != _ends) {
        // A new stamp makes the old marks stale without clearing them. When it wraps to 0 the
        // arrays are cleared, and the remembered free reach is detached from the stamp that is
        // about to be used again.
        if (++_endsStamp == 0) {
            std::fill(_endAt.begin(), _endAt.end(), 0u);
            std::fill(_nearEnd.begin(), _nearEnd.end(), 0u);
            std::fill(_endPart.begin(), _endPart.end(), 0u);
            _endsStamp = 1;
            _endsFreeReachStamp = 0;
        }
        for (int end : ends) {
            if (end < 0) continue;
            _endAt[end] = _endsStamp;
            for (int k = _linkStart[end]; k < _linkStart[end + 1]; ++k) {
                const int v = _links[k];
                _nearEnd[v] = _endsStamp;
                // A taken end touches the free parts of its neighbours, while a free end belongs
                // to just its own part, marked below.
                if (!IsFree(end) && _freePart[v] >= 0) _endPart[_freePart[v]] = _endsStamp;
            }
            if (IsFree(end)) _endPart[_freePart[end]] = _endsStamp;
        }
        _ends = ends;
        _endsReachVersion = _reachVersion;
    }
    const std::uint32_t stamp = _endsStamp;
    if (_endAt[from] == stamp || _nearEnd[from] == stamp) return true;
    bool unsure = false;
    const auto consider = [&](int part) {
        // A shared part that is too large for the bound only leaves the answer open; it must not
        // count as a no.
        if (part < 0 || _endPart[part] != stamp) return false;
        if (FreeWayFits(part)) return true;
        unsure = true;
        return false;
    };
    if (IsFree(from)) {
        if (consider(_freePart[from])) return true;
    } else {
        for (int k = _linkStart[from]; k < _linkStart[from + 1]; ++k) {
            if (consider(_freePart[_links[k]])) return true;
        }
    }
    // From is neither an end nor linked to one and shares no free part with any, so no end can be
    // reached without crossing an object.
    if (!unsure) return false;
    // A free part too large for the labels' bound. The objects of a level ask
    // this about the same workers one after another: their free reach answers
    // most of them without a field of their own.
    RefreshPositions();
    if (SearchCacheCurrent()) {
        // An end shares a free part with from, so it is in from's part of the
        // graph: with no waypoint there that a read-back could be blocked at
        // (but from, and that end), its way is Ok.
        const int others = _partBlockers[_graphPart[from]] - (IsBlocker(from) ? 1 : 0);
        if (others == 0) return true;
        if (others == 1) {
            for (int end : ends) {
                if (end >= 0 && end != from && _graphPart[end] == _graphPart[from] && IsBlocker(end)) return true;
            }
        }
        if (_endsFreeReachStamp != stamp) {
            _endsFreeReachSlot = FreeReachSlot(FreeReachOf(ends, false));
            _endsFreeReachStamp = stamp;
        }
        // The stamp follows the ends and attachments but not the positions, so a remembered slot
        // has to be tested again on each call.
        if (_endsFreeReachSlot >= 0 && !IsCurrent(_freeReach[_endsFreeReachSlot])) _endsFreeReachSlot = -1;
        // A start that already has a fresh cost field skips this step, as its ends can be measured
        // from that field.
        if (_endsFreeReachSlot < 0 && !HasFreshField(from)) {
            _endsFreeReachSlot = FreeReachSlot(FreeReachOf(ends, true));
            _endsFreeReachStamp = stamp;
        }
        if (_endsFreeReachSlot >= 0 && FreeReachOk(_freeReach[_endsFreeReachSlot], from)) return true;
    }
    // Ask each end.
    return IPathGraph::IsAnyPathOk(from, ends);
}

// The cost found by the latest search, or -1 for an index out of range or a waypoint that search
// did not reach. It is final only for settled waypoints, so read it after a full-cost search and
// before the next one.
std::int64_t PathGraph::LastCost(int index) const {
    if (index < 0 || index >= WayPointCount() || _costStamp[index] != _searchStamp) return -1;
    return _searchData[index];
}

// A lower bound on the remaining cost to the end, in the same hundredths as the steps. A step is 1
// plus the rounded length, and rounding takes off at most a half, so the straight line does not
// exceed it. Overestimating would let the search settle waypoints at costs that are too high.
double PathGraph::Heuristic(int index) {
    if (!_useHeuristic) return 0.0;
    const Vector3& p = PositionOf(index);
    const double dx = static_cast<double>(p.x) - _endPosition.x;
    const double dy = static_cast<double>(p.y) - _endPosition.y;
    const double dz = static_cast<double>(p.z) - _endPosition.z;
    // Capped as the steps are, so it never claims more than a capped step costs.
    const double distance = 100.0 * std::sqrt(dx * dx + dy * dy + dz * dz);
    const double bounded = distance < kMaxStepLength ? distance : static_cast<double>(kMaxStepLength);
    // Whatever the route, entering the end costs its objects, so that charge is known in advance:
    // 20000 for two objects. At the end itself it has already been paid.
    return bounded + (index == _endIndex ? 0.0 : _endPenalty);
}

// Moves an entry toward the root of a heap with four children per node; slots 5 to 8 have parent
// 1. Shifted entries and the item itself record their slot in _heapSlot, which SettleNext needs to
// find an open waypoint again.
void PathGraph::HeapUp(std::size_t slot) {
    const HeapItem item = _heap[slot];
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 4;
        if (!HeapBefore(item, _heap[parent])) break;
        _heap[slot] = _heap[parent];
        _heapSlot[_heap[slot].index] = static_cast<std::uint32_t>(slot);
        slot = parent;
    }
    _heap[slot] = item;
    _heapSlot[item.index] = static_cast<std::uint32_t>(slot);
}

// The reverse of HeapUp: children of slot 1 are slots 5 to 8, cut off at the heap's size. The
// smallest child moves up until none comes before the item.
void PathGraph::HeapDown(std::size_t slot) {
    const HeapItem item = _heap[slot];
    const std::size_t size = _heap.size();
    while (true) {
        const std::size_t first = slot * 4 + 1;
        if (first >= size) break;
        std::size_t best = first;
        const std::size_t last = std::min(first + 4, size);
        for (std::size_t child = first + 1; child < last; ++child) {
            if (HeapBefore(_heap[child], _heap[best])) best = child;
        }
        if (!HeapBefore(_heap[best], item)) break;
        _heap[slot] = _heap[best];
        _heapSlot[_heap[slot].index] = static_cast<std::uint32_t>(slot);
        slot = best;
    }
    _heap[slot] = item;
    _heapSlot[item.index] = static_cast<std::uint32_t>(slot);
}

// The heap must not be empty. The slot recorded for the removed waypoint goes stale, which does no
// harm because SettleNext marks it settled and no longer looks it up.
int PathGraph::HeapPop() {
    const int top = _heap.front().index;
    const HeapItem last = _heap.back();
    _heap.pop_back();
    if (!_heap.empty()) {
        _heap.front() = last;
        HeapDown(0);
    }
    return top;
}

// Takes the open waypoint with the least key, fixes its cost and offers its neighbours a way
// through it. Both Search and IsCheaperThan advance the search with it, so it can go on after the
// end was found. The heap must not be empty.
void PathGraph::SettleNext() {
    const int u = HeapPop();
    const std::uint32_t stamp = _searchStamp;
    _settledStamp[u] = stamp;
    const Vector3 from = PositionOf(u);
    const std::uint32_t fromVersion = _positionVersion[u];
    const std::int64_t base = _searchData[u];
    for (int k = _linkStart[u]; k < _linkStart[u + 1]; ++k) {
        const int v = _links[k];
        if (_settledStamp[v] == stamp) continue;
        const Vector3& to = PositionOf(v);
        // A stored length holds as long as neither end has moved since; the versions of both are
        // compared because either may have changed alone.
        if (_linkVersionFrom[k] != fromVersion || _linkVersionTo[k] != _positionVersion[v]) {
            // A distance of 2.5 gives 1 + 250 = 251. The added 1 keeps a step between coinciding
            // waypoints above 0, which the strictly falling read-back needs.
            _linkLength[k] = 1 + RoundHalfEven(100.0f * Vector3::Distance(from, to));
            _linkVersionFrom[k] = fromVersion;
            _linkVersionTo[k] = _positionVersion[v];
        }
        // Entering a waypoint 2.5 away with one object on it costs 251 + 10000 = 10251, so objects
        // are crossed only when the way round is dearer.
        const std::int64_t cost = base + _linkLength[k] + kObjectCost * AttachedCount(*_wayPoints[v]);
        if (_costStamp[v] != stamp) {
            _searchData[v] = cost;
            _costStamp[v] = stamp;
            _heap.push_back({static_cast<double>(cost) + Heuristic(v), v});
            HeapUp(_heap.size() - 1);
        } else if (cost < _searchData[v]) {
            HeapItem& item = _heap[_heapSlot[v]];
            // The heuristic part of the key does not depend on the route, so lowering the key by
            // the saved cost is enough. Keys only fall here, hence HeapUp and not HeapDown.
            item.key += static_cast<double>(cost - _searchData[v]);
            _searchData[v] = cost;
            HeapUp(_heapSlot[v]);
        }
    }
    _lastSettled = u;
}

// Tells whether the cost of a waypoint is below bound and settles more of the search only as far
// as that needs. After true, its entry in _searchData is exact; after false it may be unset or
// still too high and must not be used.
bool PathGraph::IsCheaperThan(int index, std::int64_t bound) {
    // Every open waypoint w has cost(w) + h(w) >= the heap's least key, and
    // the heuristic is consistent, so cost(index) >= least key - h(index).
    if (bound <= 0) return false;  // no cost is below 0
    while (_settledStamp[index] != _searchStamp) {
        if (_heap.empty()) return false;
        // With a least key of 900 and a heuristic of 300, the waypoint costs at least 600, so for
        // a bound of 500 the answer is no without settling it.
        if (_heap.front().key - Heuristic(index) >= static_cast<double>(bound)) return false;
        SettleNext();
    }
    return _searchData[index] < bound;
}

// Finds the costs from start and leaves the path in _pathCollectedTmp, end first, for BuildPath to
// turn round. Returns false with an empty path when the end cannot be reached. With fullCosts it
// drops the heuristic and settles everything reachable.
bool PathGraph::Search(int start, int end, bool fullCosts) {
    if (++_searchStamp == 0) {
        // The stamp wrapped: old marks could look current.
        std::fill(_costStamp.begin(), _costStamp.end(), 0u);
        std::fill(_settledStamp.begin(), _settledStamp.end(), 0u);
        _searchStamp = 1;
    }
    const std::uint32_t stamp = _searchStamp;
    _pathCollectedLength = 0;
    _heap.clear();
    RefreshPositions();
    // The four heuristic fields must be set before Heuristic(start) is asked below.
    _useHeuristic = !fullCosts;
    _endPosition = PositionOf(end);
    _endIndex = end;
    _endPenalty = static_cast<double>(kObjectCost * AttachedCount(*_wayPoints[end]));

    _searchData[start] = 0;
    _costStamp[start] = stamp;
    _heap.push_back({Heuristic(start), start});
    _heapSlot[start] = 0;
    while (!_heap.empty()) {
        SettleNext();
        // Without fullCosts the loop stops here, and the heap keeps its open waypoints for
        // IsCheaperThan to continue from.
        if (_lastSettled == end && !fullCosts) break;
    }
    if (_settledStamp[end] != stamp) return false;

    // The descent needs the exact cost of every neighbour cheaper than the
    // current waypoint; IsCheaperThan settles more of the search on demand.
    int current = end;
    _pathCollectedTmp[_pathCollectedLength++] = current;
    while (true) {
        int best = -1;
        std::int64_t bestCost = _searchData[current];
        for (int k = _linkStart[current]; k < _linkStart[current + 1]; ++k) {
            const int v = _links[k];
            // The bound shrinks with each better neighbour, so later ones are often dismissed
            // without further settling, and equal costs leave the earlier link in place.
            if (IsCheaperThan(v, bestCost)) {
                best = v;
                bestCost = _searchData[v];
            }
        }
        if (best < 0) break;
        current = best;
        _pathCollectedTmp[_pathCollectedLength++] = current;
    }
    return true;
}

// Returns a path that nobody else holds, preferring old storage over a new allocation. A count of
// 1 means the graph's reference is the last one. Paths still in use are set aside in _heldPaths
// and get another chance after the next attachment change.
std::shared_ptr<Path> PathGraph::TakeRecycledPath() {
    while (!_recycledPaths.empty()) {
        std::shared_ptr<Path> path = std::move(_recycledPaths.back());
        _recycledPaths.pop_back();
        if (path.use_count() == 1) return path;
        _heldPaths.push_back(std::move(path));
    }
    return std::make_shared<Path>(Path::EPathStatus::NotFound, std::vector<WayPoint*>{});
}

// Call it straight after a Search that returned true, since it reads the shared buffer and expects
// at least one point. Set kept for paths that go into the cache; only those are recycled later.
std::shared_ptr<Path> PathGraph::BuildPath(EStatusRule rule, bool kept) {
    std::shared_ptr<Path> path =
        kept ? TakeRecycledPath() : std::make_shared<Path>(Path::EPathStatus::NotFound, std::vector<WayPoint*>{});
    std::vector<WayPoint*>& points = path->WayPoints;
    points.clear();
    points.reserve(_pathCollectedLength);
    for (int i = _pathCollectedLength - 1; i >= 0; --i) points.push_back(_wayPoints[_pathCollectedTmp[i]]);
    Path::EPathStatus status = Path::EPathStatus::Ok;
    const std::size_t first = rule == EStatusRule::Strict ? 0 : 1;
    // Inner leaves out the first and last waypoint. For a one-point path the range runs from 1 to
    // 0, so nothing is tested and the status is Ok.
    const std::size_t last = rule == EStatusRule::Strict ? points.size() : points.size() - 1;
    for (std::size_t i = first; i < last; ++i) {
        if (AttachedCount(*points[i]) > 0) {
            status = Path::EPathStatus::Blocked;
            break;
        }
    }
    // Refill comes last because it derives the positions and the length from the waypoints just
    // put in.
    path->Refill(status);
    return path;
}

PathPtr PathGraph::SearchPath(int from, int to, bool debug) {
    const std::uint64_t key = Key(from, to);
    // A cached path is returned even if its waypoints have moved since, and nothing is drawn for
    // it although debug is set.
    if (auto it = _searchCache.find(key); it != _searchCache.end()) return it->second;
    const bool draw = debug && _visualDebug != nullptr;
    // Drawing asks for full costs, so that each label shows a final cost and not one from a search
    // that stopped early.
    const bool found = Search(from, to, draw);
    if (draw) DrawCosts(to);
    if (!found) return NotFound();
    std::shared_ptr<Path> path = BuildPath(EStatusRule::Inner, true);
    if (draw) DrawPath(*path, from);
    // Set only for the first path in an empty cache, so it dates the oldest one. MeasurePath
    // compares it to learn whether paths from before a move may be present.
    if (_searchCache.empty()) _searchCacheEpoch = _positionsEpoch;
    _searchCache.emplace(key, path);
    return path;
}

// Uses the costs of the latest search, so it has to run before another one starts. Unreached
// waypoints are labelled -1.
void PathGraph::DrawCosts(int end) {
    _visualDebug->Clear();
    for (int i = 0; i < WayPointCount(); ++i) {
        _visualDebug->DebugLabel(std::to_string(i), _wayPoints[i]->transform().position() + Vector3::up() * 0.1f,
                                 std::to_string(LastCost(i)));
    }
    _visualDebug->DebugPoint("end", _wayPoints[end]->transform().position(), "end", {1, 0, 0, 1});
}

void PathGraph::DrawPath(const Path& path, int start) {
    _visualDebug->DebugPoint("start", _wayPoints[start]->transform().position(),
                             std::string("start: ") + StatusName(path.PathStatus), {0, 1, 0, 1});
    const auto length = static_cast<float>(path.WayPoints.size());
    for (std::size_t i = 0; i < path.WayPoints.size(); ++i) {
        const WayPoint* wp = path.WayPoints[i];
        // The first colour value grows along the path: 0, 0.25, 0.5 and 0.75 for four points.
        _visualDebug->DebugPoint(std::to_string(GetWayPointIndex(wp)) + "r",
                                 wp->transform().position() - Vector3::up() * 0.1f, "",
                                 {static_cast<float>(i) / length, 0, 0, 1});
    }
}

PathPtr PathGraph::SearchPath(const Vector3& from, const Vector3& to, bool debug) {
    const auto [start, end] = NearestPair(from, to);
    // Both indices are -1 together, and only for a graph without waypoints, so testing one is
    // enough.
    if (start < 0) return NotFound();
    return SearchPath(start, end, debug);
}

PathPtr PathGraph::SearchPath(const WayPoint* from, const WayPoint* to, bool debug) {
    const int start = GetWayPointIndex(from);
    const int end = GetWayPointIndex(to);
    if (start < 0 || end < 0) return NotFound();
    return SearchPath(start, end, debug);
}

// Runs a search on each call and builds an unshared path, because the cache holds results of the
// Inner rule only. The debug argument has no effect.
PathPtr PathGraph::SearchPathFull(int from, int to, bool) {
    if (!Search(from, to, false)) return NotFound();
    return BuildPath(EStatusRule::Strict, false);
}

PathPtr PathGraph::SearchPathFull(const Vector3& from, const Vector3& to, bool) {
    const auto [start, end] = NearestPair(from, to);
    if (start < 0) return NotFound();
    return SearchPathFull(start, end, false);
}

bool PathGraph::IsPathOk(int wayPoint, int homeWayPoint) {
    return GetPathStatus(wayPoint, homeWayPoint) == Path::EPathStatus::Ok;
}

std::pair<int, int> PathGraph::NearestPair(const Vector3& from, const Vector3& to) const {
    int start = -1, end = -1;
    float startDistance = std::numeric_limits<float>::infinity();
    float endDistance = std::numeric_limits<float>::infinity();
    RefreshPositions();
    for (int i = 0; i < WayPointCount(); ++i) {
        const Vector3& p = PositionOf(i);
        const float ds = Vector3::Distance2D(p, from);
        // The first waypoint is taken whatever its distance, even if that is infinite or not a
        // number, so a graph with waypoints always yields valid indices. After that only a
        // strictly shorter distance replaces it.
        if (start < 0 || ds < startDistance) {
            start = i;
            startDistance = ds;
        }
        const float de = Vector3::Distance2D(p, to);
        if (end < 0 || de < endDistance) {
            end = i;
            endDistance = de;
        }
    }
    return {start, end};
}

// Gives nullptr for an empty graph, and with mainOnly also when every waypoint is Additional.
WayPoint* PathGraph::Nearest(const Vector3& position, bool mainOnly) const {
    WayPoint* best = nullptr;
    float bestDistance = 0.0f;
    RefreshPositions();
    for (int i = 0; i < WayPointCount(); ++i) {
        WayPoint* wp = _wayPoints[i];
        if (mainOnly && wp->Type == EWayPointType::Additional) continue;
        const float d = Vector3::Distance2D(PositionOf(i), position);
        if (best == nullptr || d < bestDistance) {
            best = wp;
            bestDistance = d;
        }
    }
    return best;
}

WayPoint* PathGraph::GetWayPoint(const Vector3& position) const { return Nearest(position, false); }

WayPoint* PathGraph::GetMainWayPoint(const Vector3& position) const { return Nearest(position, true); }

// Goes by where the worker stands, not by what it is attached to.
WayPoint* PathGraph::GetWorkerWayPoint(const SceneObject& worker) const {
    return Nearest(worker.transform().position(), false);
}

WayPoint* PathGraph::GetWayPoint(int index) const {
    return index >= 0 && index < WayPointCount() ? _wayPoints[index] : nullptr;
}

// Returns the ascending indices of the waypoints go is attached to, or nullptr; the list is never
// empty, so callers may take front() as the lowest index. It points into the index, so use it
// before the next toggle. Needs a non-null go.
const std::vector<int>* PathGraph::AttachedAt(const SceneObject* go) const {
    const std::uint64_t key = IdKey(go->instanceId());
    const auto it = _attachedAt.find(key);
    if (it != _attachedAt.end() && !it->second.empty()) return &it->second;
    // Not placed through the graph: an object written into ConnectedGameObjects
    // directly is looked for once it is asked about, and kept from then on.
    std::vector<int>* found = nullptr;
    // Most waypoints hold nothing: a new object asked about walks them all.
    for (int i = 0; i < WayPointCount(); ++i) {
        const WayPoint* wp = _wayPoints[i];
        if (wp->ConnectedGameObjects.empty() || !wp->IsAttached(go)) continue;
        if (found == nullptr) {
            found = &_attachedAt[key];
            found->clear();
        }
        found->push_back(i);
    }
    return found;
}

// Keeps the list sorted and without duplicates: attaching at 5 turns 2, 7 into 2, 5, 7. A waypoint
// outside the graph has index -1 and is left out.
void PathGraph::IndexAttachment(const SceneObject* go, int index, bool attached) {
    if (index < 0) return;
    std::vector<int>& at = _attachedAt[IdKey(go->instanceId())];
    const auto it = std::lower_bound(at.begin(), at.end(), index);
    const bool present = it != at.end() && *it == index;
    if (attached && !present) at.insert(it, index);
    if (!attached && present) at.erase(it);
}

WayPoint* PathGraph::GetWayPoint(const SceneObject* go) const {
    if (go == nullptr) {
        // A destroyed object's entry matches "nothing".
        for (WayPoint* wp : _wayPoints) {
            if (wp->IsAttached(go)) return wp;
        }
        return nullptr;
    }
    const std::vector<int>* at = AttachedAt(go);
    return at != nullptr ? _wayPoints[at->front()] : nullptr;
}

std::vector<WayPoint*> PathGraph::GetWayPoints(const SceneObject* go) const {
    std::vector<WayPoint*> result;
    if (go == nullptr) {
        for (WayPoint* wp : _wayPoints) {
            if (wp->IsAttached(go)) result.push_back(wp);
        }
        return result;
    }
    if (const std::vector<int>* at = AttachedAt(go)) {
        for (int index : *at) result.push_back(_wayPoints[index]);
    }
    return result;
}

int PathGraph::GetWayPointIndex(const SceneObject* go) const {
    if (go == nullptr) return -1;
    int index = -1;
    if (const auto own = _ownWayPoint.find(IdKey(go->instanceId())); own != _ownWayPoint.end()) index = own->second;
    // The lower of the two wins: an object that is waypoint 8 itself and is attached at 3 and 9
    // gives 3.
    if (const std::vector<int>* at = AttachedAt(go)) index = index < 0 ? at->front() : std::min(index, at->front());
    return index;
}

int PathGraph::GetWayPointIndex(const WayPoint* wp) const {
    if (wp == nullptr) return -1;
    const auto it = _indexOf.find(wp);
    return it == _indexOf.end() ? -1 : it->second;
}

// Attachment changes should go through here, since it keeps the index, versions, log and path
// cache in step. The signal comes last, so handlers that query the graph at once already see the
// new state.
void PathGraph::ToggleGameObjectAttachment(WayPoint* wp, SceneObject* go, bool flag) {
    if (wp == nullptr || go == nullptr) return;
    const bool attached = wp->IsAttached(go);
    if (flag && !attached) {
        wp->AddGameObjectLink(go);
    } else if (!flag && attached) {
        wp->RemoveGameObjectLink(go);
    } else {
        return;
    }
    IndexAttachment(go, GetWayPointIndex(wp), flag);
    _objectVersions[go] = ++_attachmentVersion;
    // Must follow the raised version: UpdateReach expects the log to continue with the version
    // right after that of its labels.
    LogAttachment(GetWayPointIndex(wp));
    // Callers may still hold these paths, so they are kept for TakeRecycledPath to sort out and
    // are not rewritten here.
    for (auto& [key, path] : _searchCache) _recycledPaths.push_back(std::move(path));
    for (auto& path : _heldPaths) _recycledPaths.push_back(std::move(path));
    _heldPaths.clear();
    _searchCache.clear();
    // 0 stands for an empty cache, so MeasurePath does not look for older paths.
    _searchCacheEpoch = 0;
    if (IsLoading()) {
        _pathChangePending = true;
        return;
    }
    FirePathChanged();
}

bool PathGraph::IsLoading() const {
    return _gameState != nullptr && _gameState->GetCurrentState() == save::GameState::LevelLoading;
}

// The flag is cleared before firing, so a change a handler makes during loading can set it again
// and is not lost.
void PathGraph::FirePathChanged() {
    _pathChangePending = false;
    _signalBus.Fire(PathChangedSignal{});
}

// Without a home the dictionary stays empty; home itself and waypoints that cannot be reached get
// no entry. The searches go by position, so they run between the nearest waypoints, and their
// paths remain in the cache.
void PathGraph::FillWeights() {
    const int home = FindHomeWayPoint();
    if (home < 0) return;
    const Vector3 homePosition = _wayPoints[home]->transform().position();
    for (int i = 0; i < WayPointCount(); ++i) {
        if (i == home) continue;
        PathPtr path = SearchPath(homePosition, _wayPoints[i]->transform().position(), false);
        if (path->PathStatus == Path::EPathStatus::NotFound) continue;
        int objects = 0;
        for (const WayPoint* wp : path->WayPoints) objects += AttachedCount(*wp);
        // Leaves out the objects on the target and one more for home. With 1 object at home, then
        // 0, 2 and 3 at the target, the sum 6 less 3 + 1 leaves 2.
        objects -= AttachedCount(*path->WayPoints.back()) + 1;
        _waypointsWeightDictionary[_wayPoints[i]] = objects;
    }
}

}  // namespace level
