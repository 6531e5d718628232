// Least-cost search on a 2,000-waypoint walk graph: the game's PathGraph
// (ours) against the Boost Graph Library's A* over the same links and step
// costs (peer). Both answer the same fixed list of random start/end pairs,
// one pair per iteration, and hand back the waypoint list. The peer
// benchmark reports ratio = ours / peer (time per search) once both ran.

#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// 50 columns by 40 rows make the 2,000 waypoints.
constexpr int kColumns = 50;
constexpr int kRows = 40;
// The searches cycle through this many start/end pairs, the same ones for both sides.
constexpr int kPairs = 512;

// A jittered 50 x 40 grid: right and down links everywhere, a diagonal in
// every third cell, objects standing on 40 random waypoints.
struct WalkGraphData {
    // Row by row, so a waypoint's index is row x 50 + column; links, objects and pairs all use
    // this index.
    std::vector<Vector3> positions;
    // Each link is held once, from the upper or left waypoint; the peer adds the way back itself.
    std::vector<std::pair<int, int>> links;
    // One entry per waypoint: 1 where an object stands, otherwise 0.
    std::vector<int> objects;
    std::vector<std::pair<int, int>> pairs;

    WalkGraphData() {
        // One seeded engine feeds the jitter, the objects and the pairs in turn, so an added draw
        // changes all that follows it.
        std::mt19937 random(2024);
        // At most 0.3 either way on a spacing of 1, so neighbours in a row stay at least 0.4 apart
        // and never swap places.
        std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) positions.emplace_back(c + jitter(random), r + jitter(random), 0.0f);
        }
        auto at = [](int r, int c) { return r * kColumns + c; };
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (c + 1 < kColumns) links.emplace_back(at(r, c), at(r, c + 1));
                if (r + 1 < kRows) links.emplace_back(at(r, c), at(r + 1, c));
                // The bounds give 1,960 right links and 1,950 down links; the diagonals add 637.
                if (r + 1 < kRows && c + 1 < kColumns && (r + c) % 3 == 0) links.emplace_back(at(r, c), at(r + 1, c + 1));
            }
        }
        std::uniform_int_distribution<int> pick(0, static_cast<int>(positions.size()) - 1);
        objects.assign(positions.size(), 0);
        // The same waypoint can be drawn twice. The flag is set rather than counted up, so the
        // step cost adds its surcharge once at most.
        for (int i = 0; i < 40; ++i) objects[pick(random)] = 1;
        // Start and end may be the same waypoint; the answer is then that single waypoint.
        for (int i = 0; i < kPairs; ++i) pairs.emplace_back(pick(random), pick(random));
    }

    // The cost belongs to the waypoint stepped onto, so it depends on the direction. Over a
    // distance of 1.0 a step costs 1 + 100 = 101, and 10,101 if an object stands on v; stepping
    // off that waypoint again costs 101.
    std::int64_t StepCost(int u, int v) const {
        const float distance = Vector3::Distance(positions[u], positions[v]);
        return 1 + static_cast<std::int64_t>(std::nearbyint(100.0f * distance)) + 10000LL * objects[v];
    }
};

// Built on the first call and shared by both sides, which both fetch it before they start their
// clocks.
const WalkGraphData& Data() {
    static const WalkGraphData data;
    return data;
}

// Zero until our side has run; the peer then reports no ratio.
double g_oursNs = 0.0;

double RunOurs(benchmark::State& state) {
    const WalkGraphData& data = Data();
    // Declared first, so it is destroyed after the graph and the bus.
    platform::engine::Host host;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<level::PathChangedSignal>();
    SceneObject& root = SceneObject::Create("Paths");
    std::vector<level::WayPoint*> points;
    for (const Vector3& p : data.positions) {
        SceneObject& object = SceneObject::Create("wp");
        object.SetParent(&root);
        object.transform().SetPosition(p);
        // Added in the order of the positions, so an index from the data names the same waypoint
        // here and in the peer.
        points.push_back(&object.AddComponent<level::WayPoint>());
    }
    for (auto [a, b] : data.links) points[a]->ConnectedWayPoints.emplace_back(points[b]);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The object is what makes this waypoint dear to enter, the counterpart of the 10,000 in
        // StepCost.
        if (data.objects[i] > 0) points[i]->ConnectedGameObjects.emplace_back(&SceneObject::Create("rock"));
    }
    // Made once links and objects are in place, and before the clock starts, so its construction
    // is not timed.
    level::PathGraph graph(points, bus);
    std::size_t next = 0;
    std::size_t waypoints = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // After pair 511 the list starts over at pair 0.
        const auto [start, end] = data.pairs[next++ % data.pairs.size()];
        // The uncached search: the cache would turn repeats into lookups.
        level::PathPtr path = graph.SearchPathFull(start, end);
        waypoints += path->WayPoints.size();
        benchmark::DoNotOptimize(path);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    benchmark::DoNotOptimize(waypoints);
    return spent.count();
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, std::int64_t>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

// Carries nothing; throwing it is how the visitor leaves the library's search once the goal is
// reached.
struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : _goal(goal) {}
    // Called when a vertex is taken off the queue. As the heuristic never drops by more than a
    // step costs, the vertex's distance and predecessor are final by then; stopping when the goal
    // is first seen could give a dearer path.
    void examine_vertex(Vertex u, const BoostGraph&) {
        if (u == _goal) throw FoundGoal{};
    }

private:
    Vertex _goal;
};

// Straight-line lower bound of the remaining cost (each step costs more
// than 100 x its length).
class DistanceHeuristic : public boost::astar_heuristic<BoostGraph, double> {
public:
    DistanceHeuristic(const std::vector<Vector3>& positions, Vertex goal) : _positions(positions), _goal(goal) {}
    double operator()(Vertex v) const {
        // Rounding takes at most 0.5 off a step while StepCost adds 1, so the bound stays below
        // the real cost: 99.99 against 101 for a distance of 1.0. Objects are left out, which only
        // lowers it. The factor 0.9999 leaves room for float error.
        return 100.0 * 0.9999 * static_cast<double>(Vector3::Distance(_positions[v], _positions[_goal]));
    }

private:
    // A reference, because the library passes the heuristic by value and a copy must stay cheap;
    // the positions live until the program ends.
    const std::vector<Vector3>& _positions;
    Vertex _goal;
};

double RunPeer(benchmark::State& state) {
    const WalkGraphData& data = Data();
    BoostGraph graph(data.positions.size());
    auto weight = boost::get(boost::edge_weight, graph);
    for (auto [a, b] : data.links) {
        // Two directed edges per link, as the costs differ by direction when an object stands on
        // one end.
        boost::put(weight, boost::add_edge(a, b, graph).first, data.StepCost(a, b));
        boost::put(weight, boost::add_edge(b, a, graph).first, data.StepCost(b, a));
    }
    // Allocated once for all searches; astar_search sets both arrays anew at the start of each
    // call, and that is part of the peer's time.
    std::vector<Vertex> predecessor(boost::num_vertices(graph));
    std::vector<std::int64_t> distance(boost::num_vertices(graph));
    std::size_t next = 0;
    std::size_t waypoints = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto [start, end] = data.pairs[next++ % data.pairs.size()];
        std::vector<int> path;
        try {
            // The grid is connected and its edges run both ways, so each search ends in the
            // handler below.
            boost::astar_search(graph, static_cast<Vertex>(start), DistanceHeuristic(data.positions, end),
                                boost::predecessor_map(predecessor.data())
                                    .distance_map(distance.data())
                                    .visitor(GoalVisitor(end)));
        } catch (const FoundGoal&) {
            // Walks back from the goal, so the list runs from end to start. The test for the start
            // comes before the next step: the start is its own predecessor, and going on would
            // never end.
            for (Vertex v = end;; v = predecessor[v]) {
                path.push_back(static_cast<int>(v));
                if (v == static_cast<Vertex>(start)) break;
            }
        }
        waypoints += path.size();
        benchmark::DoNotOptimize(path);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    benchmark::DoNotOptimize(waypoints);
    return spent.count();
}

// Time per search of the last run of each side, for the ratio.
double g_peerNs = 0.0;

void BM_PathSearch2000(benchmark::State& state, bool ours) {
    const double spent = ours ? RunOurs(state) : RunPeer(state);
    // The library may call this several times with growing iteration counts; the last call's value
    // stays. No iterations count as 0, which keeps the ratio out.
    const double perSearch = state.iterations() > 0 ? spent / static_cast<double>(state.iterations()) : 0.0;
    (ours ? g_oursNs : g_peerNs) = perSearch;
    if (!ours && g_oursNs > 0.0 && g_peerNs > 0.0) state.counters["ratio"] = g_oursNs / g_peerNs;
}

}  // namespace

// Must stay ahead of the peer, whose run reads the time stored by this one.
BENCHMARK_CAPTURE(BM_PathSearch2000, ours, true);
BENCHMARK_CAPTURE(BM_PathSearch2000, peer, false);
