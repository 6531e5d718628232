/*
 * Puts a level's scene and settings record through structural tests and turns each fault into one
 * line of text. Initialize lets Check finish the whole scene, passes its findings to Report one by
 * one, and then turns to the record, whose answer may come later through a signal. The free
 * functions feed Check: the walk graph is turned once into lists of waypoint indices, and the
 * searches and averages run on those. IsGivenOnLevel stands apart from this path and answers from
 * its own cache, filled at the first question.
 */
#include "level/tasks/check/LevelContentCheck.h"

#include "app/states/LevelLoadFailedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "core/text/EnumInfo.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/base/BaseStateToNextState.h"
#include "level/interactables/states/base/IState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/tap/TapableSwitchState.h"
#include "app/scenes/ContentFileName.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/paths/WorkerHomeCheck.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <filesystem>
#include <sstream>
#include <utility>

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

std::string PathOf(const SceneObject& object) { return core::GameObjectExtensions::GetScenePath(object); }

// Default stream format, six significant digits: 12.3456789 becomes 12.3457 and 2 stays 2, where
// std::to_string would give 2.000000.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

bool IsSaneCoordinate(float value) {
    // NaN and infinities fail at the first test. The bound itself is allowed on both sides:
    // 1000000 passes, -1000001 does not.
    return std::isfinite(value) && std::fabs(value) <= LevelContentCheck::kMaxCoordinate;
}

// The state indices a state may switch its controller to, from its
// designer data, with the field that names each.
std::vector<std::pair<std::string, int>> SwitchTargets(IState& state) {
    // The casts below are independent tests, so a state that matches several of them contributes
    // an entry for each.
    std::vector<std::pair<std::string, int>> targets;
    if (auto* tap = dynamic_cast<TapableSwitchState*>(&state)) targets.emplace_back("NextState", tap->NextState);
    // The number counts only while its flag is set; a leftover number behind a cleared flag is not
    // reported.
    if (auto* next = dynamic_cast<BaseStateToNextState*>(&state); next != nullptr && next->_customNextState) {
        targets.emplace_back("_customNextStateNumber", next->_customNextStateNumber);
    }
    if (auto* repeat = dynamic_cast<RepeatState*>(&state)) {
        // With a count of 1 or less the repeat index is left out, whatever number it holds.
        if (repeat->RepeatCount > 1) targets.emplace_back("_repeatStateNumber", repeat->_repeatStateNumber);
        if (repeat->_customNextState) targets.emplace_back("_customNextStateNumber", repeat->_customNextStateNumber);
    }
    // Below 0 it is not used.
    if (auto* customReturn = dynamic_cast<CustomReturnState*>(&state); customReturn != nullptr &&
                                                                         customReturn->CustomNextState >= 0) {
        targets.emplace_back("CustomNextState", customReturn->CustomNextState);
    }
    return targets;
}

// The walk graph's links by index, read once for the searches below.
std::vector<std::vector<int>> Links(IPathGraph& graph) {
    std::vector<std::vector<int>> links;
    // GetWayPoint ends the walk by returning null past the last index, so row i of the result
    // belongs to waypoint i.
    for (int i = 0; WayPoint* wayPoint = graph.GetWayPoint(i); ++i) {
        std::vector<int>& next = links.emplace_back();
        for (const auto& neighbour : wayPoint->ConnectedWayPoints) {
            const int index = graph.GetWayPointIndex(neighbour.Get());
            // A neighbour outside the graph has a negative index and is dropped, since Joined and
            // AverageLink use these values as subscripts.
            if (index >= 0) next.push_back(index);
        }
    }
    return links;
}

// The mean planar length of the graph's links; 0 without links.
float AverageLink(IPathGraph& graph, const std::vector<std::vector<int>>& links) {
    double sum = 0.0;
    int count = 0;
    for (std::size_t from = 0; from < links.size(); ++from) {
        const Vector3 a = graph.GetWayPoint(static_cast<int>(from))->transform().position();
        for (int to : links[from]) {
            // Each link counts as often as it is stored: a link of length 2 held by both ends and
            // a one-way link of length 5 average (2 + 2 + 5) / 3 = 3.
            sum += Vector3::Distance2D(a, graph.GetWayPoint(to)->transform().position());
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(sum / count) : 0.0f;
}

// Whether workers come to the object: a state of it takes taps (a state of
// an unknown kind is taken to).
bool WorkedAt(const StateController& controller) {
    for (IState* state : controller.States) {
        // A null entry also ends up as a null base and so counts as taking taps. A controller
        // without states falls through to false.
        auto* base = dynamic_cast<BaseState*>(state);
        if (base == nullptr || base->Interactable) return true;
    }
    return false;
}

// The graph's waypoint nearest to `position` on the map plane (the first of equals).
const WayPoint* NearestWayPoint(IPathGraph& graph, const Vector3& position) {
    const WayPoint* nearest = nullptr;
    float best = 0.0f;
    for (int i = 0; WayPoint* wayPoint = graph.GetWayPoint(i); ++i) {
        const float distance = Vector3::Distance2D(position, wayPoint->transform().position());
        // The null test lets the first waypoint set the distance to beat; a graph without
        // waypoints returns null.
        if (nearest == nullptr || distance < best) {
            nearest = wayPoint;
            best = distance;
        }
    }
    return nearest;
}

// Every resource type that designer data names ("ResourceType" members, at
// any depth, by number or name).
void NamedResourceTypes(const nlohmann::json& value, std::vector<EResourceType>& out) {
    if (value.is_array()) {
        for (const nlohmann::json& item : value) NamedResourceTypes(item, out);
        return;
    }
    if (!value.is_object()) return;
    for (const auto& [key, item] : value.items()) {
        if (key == "ResourceType") {
            std::optional<EResourceType> type;
            // The number is cast without a look at the enum's members; one that names no member
            // matches no resource asked for by a valid type.
            if (item.is_number_integer()) type = static_cast<EResourceType>(item.get<int>());
            if (item.is_string()) type = core::EnumFromName<EResourceType>(item.get<std::string>(), true);
            if (type) out.push_back(*type);
        }
        // Runs for the value of a ResourceType key too, as it may itself be an object or a list; a
        // plain number or string returns at once.
        NamedResourceTypes(item, out);
    }
}

// Whether `to` is reached from `from` without passing a waypoint marked in
// `closed` (the two ends may be marked).
bool Joined(const std::vector<std::vector<int>>& links, int from, int to, const std::vector<char>& closed) {
    // Breadth-first search over the stored link directions. With links 0-1-2 and 1 closed, 2 is
    // not reached from 0, but 1 is, because the destination is exempt from the mark.
    std::vector<char> seen(links.size(), 0);
    std::deque<int> open{from};
    seen[from] = 1;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        if (at == to) return true;
        for (int next : links[at]) {
            if (seen[next] || (closed[next] && next != to)) continue;
            // Marked when queued rather than when taken out, so an index enters the queue once at
            // most and loops in the graph come to an end.
            seen[next] = 1;
            open.push_back(next);
        }
    }
    return false;
}

}  // namespace

LevelContentCheck::LevelContentCheck(platform::signals::SignalBus& signalBus, IPathGraph& pathGraph,
                                     platform::engine::Scene levelScene, LevelSettingsManager* levelSettingsManager)
    : _signalBus(signalBus),
      _pathGraph(pathGraph),
      _levelScene(levelScene),
      _levelSettingsManager(levelSettingsManager) {}

void LevelContentCheck::Initialize() {
    // Check returns its full list before the first Report, so listeners that react to a problem do
    // so after the scene walk is over.
    for (const std::string& problem : Check()) Report(problem);
    CheckLevelSettings();
}

void LevelContentCheck::Dispose() {
    // Also called by the settings handlers: whichever answer comes first ends the wait for both.
    _settingsLoaded.Reset();
    _settingsFailed.Reset();
}

void LevelContentCheck::Report(const std::string& problem) {
    // Recorded before it is fired, so a listener that reads Problems already finds it there.
    _problems.push_back(problem);
    // Asked anew for each problem: if the only listener leaves after the first one, the rest are
    // logged.
    if (_signalBus.ListenerCount<app::LevelLoadFailedSignal>() > 0) {
        _signalBus.Fire(app::LevelLoadFailedSignal{problem});
    } else {
        core::LogSystem::Error("[LevelContentCheck] " + problem);
    }
}

bool LevelContentCheck::IsGivenOnLevel(EResourceType resource) {
    if (!_givenRead) {
        // A separate flag, not an empty _given, marks the scan as done; otherwise a level that
        // gives nothing would be walked again at every question.
        _givenRead = true;
        auto add = [this](const ResourceStacks& stacks) {
            for (const ResourceStack& stack : stacks) _given.push_back(stack.ResourceType);
        };
        for (SceneObject* root : _levelScene.GetRootGameObjects()) {
            for (platform::engine::Component* component :
                 root->GetComponentsInChildren<platform::engine::Component>(true)) {
                // A state tells what it gives; a controller answers for its current state alone.
                auto* provider = dynamic_cast<Game::Interfaces::IResourceProvider*>(component);
                if (provider != nullptr && dynamic_cast<IState*>(component) != nullptr) {
                    add(provider->GetProvidedResources());
                    add(provider->GetProvidedResourcesForDeadlockManager());
                }
                // Random sets, drops and the like are known from their designer
                // data alone before the level starts: any resource they name counts.
                platform::engine::FieldWriter fields;
                component->DescribeFields(fields);
                NamedResourceTypes(fields.result(), _given);
            }
        }
        if (_levelSettingsManager != nullptr) add(_levelSettingsManager->GetLevelSettings().ResourcesOnStart);
    }
    // _given may hold a type many times over; only membership is asked, so duplicates do no harm.
    return std::find(_given.begin(), _given.end(), resource) != _given.end();
}

std::string LevelContentCheck::SceneFile() const {
    const std::string file = app::ContentFileName(_levelScene.path());
    // The bare scene name stands in when the path yields no file name. It has no parent folder, so
    // ReportSettingsFaults then adds none.
    return file.empty() ? _levelScene.name() : file;
}

void LevelContentCheck::CheckLevelSettings() {
    // The settings manager is optional; without one there is no record to check, and the scene
    // problems stand alone.
    if (_levelSettingsManager == nullptr) return;
    if (!_levelSettingsManager->IsLoading()) {
        // The load is over, so its faults are read directly; an empty list reports nothing.
        ReportSettingsFaults(_levelSettingsManager->GetLoadFaults());
        return;
    }
    // The level loading reloads the record: its answer may come after the scene.
    if (_signalBus.IsDeclared<LevelSettingsInitializedSignal>()) {
        // A good load needs no report, it only ends the wait.
        _settingsLoaded = _signalBus.Subscribe<LevelSettingsInitializedSignal>([this] { Dispose(); });
    }
    if (_signalBus.IsDeclared<LevelSettingsLoadFailedSignal>()) {
        _settingsFailed = _signalBus.Subscribe<LevelSettingsLoadFailedSignal>(
            [this](const LevelSettingsLoadFailedSignal& signal) {
                Dispose();
                ReportSettingsFaults(signal.Faults);
            });
    }
}

void LevelContentCheck::ReportSettingsFaults(const std::vector<std::string>& faults) {
    const std::filesystem::path folder = std::filesystem::path(SceneFile()).parent_path();
    for (const std::string& fault : faults) {
        // A record no pack holds is named by its file alone: it belongs next to the scene.
        const auto colon = fault.find(": ");
        // "Level0Settings.json: missing" has no slash, and npos compares greater than the colon's
        // position, so it is bare; with the scene in packs/levels it becomes
        // "packs/levels/Level0Settings.json: missing". A slash after the colon belongs to the
        // message and does not count as a folder.
        const bool bare = colon != std::string::npos && fault.find('/') > colon;
        Report(bare && !folder.empty() ? (folder / fault).generic_string() : fault);
    }
}

std::vector<std::string> LevelContentCheck::Check() {
    std::vector<std::string> problems;
    const std::string prefix = SceneFile() + ": ";
    auto report = [&](const SceneObject& object, const std::string& what) {
        problems.push_back(prefix + PathOf(object) + ": " + what);
    };

    std::vector<WayPoint*> wayPoints;
    // Kept in scene order, which matters further down: the first matching home is the one the
    // tasks are measured against.
    std::vector<StateController*> interactables;
    for (SceneObject* root : _levelScene.GetRootGameObjects()) {
        for (WayPoint* wayPoint : root->GetComponentsInChildren<WayPoint>()) wayPoints.push_back(wayPoint);
        for (StateController* controller : root->GetComponentsInChildren<StateController>()) {
            interactables.push_back(controller);
        }
    }

    for (WayPoint* wayPoint : wayPoints) {
        // Usually done already by the graph; the call is idempotent.
        wayPoint->ResolveDesignerLinks();
        for (const std::string& name : wayPoint->MissingDesignerLinks()) {
            report(wayPoint->gameObject(), "links to the missing waypoint '" + name + "'");
        }
        const Vector3 position = wayPoint->transform().position();
        if (!IsSaneCoordinate(position.x) || !IsSaneCoordinate(position.y) || !IsSaneCoordinate(position.z)) {
            // One line gives all three coordinates even when a single one is off. The limit goes
            // through an integer because Number would print it as 1e+06.
            report(wayPoint->gameObject(), "its position (" + Number(position.x) + ", " + Number(position.y) + ", " +
                                               Number(position.z) + ") is outside ±" +
                                               std::to_string(static_cast<long long>(kMaxCoordinate)));
        }
    }

    // The worker homes on the graph, in scene order, and where they stand.
    std::vector<StateController*> homes;
    // Runs parallel to homes: entry h is the waypoint index of homes[h], so the two are only
    // pushed together.
    std::vector<int> homeWayPoints;
    const std::vector<std::vector<int>> links = Links(_pathGraph);
    std::vector<char> homeAt(links.size(), 0);
    for (StateController* controller : interactables) {
        if (!IsWorkerHome(&controller->gameObject())) continue;
        const int index = _pathGraph.GetWayPointIndex(controller->GetWayPoint());
        // A home off the graph can serve nobody and is left out here; the main loop reports it
        // like any other interactable without a waypoint.
        if (index < 0) continue;
        homes.push_back(controller);
        homeWayPoints.push_back(index);
        homeAt[index] = 1;
    }

    const float average = AverageLink(_pathGraph, links);
    for (StateController* controller : interactables) {
        const SceneObject& object = controller->gameObject();
        const auto& states = controller->States;
        const int count = static_cast<int>(states.size());
        // Tested first, so an empty controller gets this one message and not a second about its
        // start state. With 3 states, valid starts are 0 to 2.
        if (count == 0) {
            report(object, "has no states");
        } else if (controller->StartState < 0 || controller->StartState >= count) {
            report(object, "starts in state " + std::to_string(controller->StartState) + ", outside its " +
                               std::to_string(count) + " states");
        }
        for (int i = 0; i < count; ++i) {
            IState* state = states[i];
            SceneObject* stateObject = state != nullptr ? state->GetGameObject() : nullptr;
            // A null state and a state without an object are treated alike. The loop must move on,
            // because SwitchTargets takes the state by reference.
            if (stateObject == nullptr) {
                report(object, "state " + std::to_string(i) + " is missing");
                continue;
            }
            for (const auto& [field, target] : SwitchTargets(*state)) {
                if (target >= 0 && target < count) continue;
                // Filed under the state's own object, which holds the faulty field; the controller
                // is named at the end of the text.
                report(*stateObject, field + " switches to state " + std::to_string(target) + ", outside the " +
                                         std::to_string(count) + " states of " + PathOf(object));
            }
        }

        WayPoint* wayPoint = controller->GetWayPoint();
        const int index = _pathGraph.GetWayPointIndex(wayPoint);
        if (index < 0) {
            report(object, "stands on no waypoint of the walk graph");
            // Everything below needs a valid graph index, so an object without one stops here with
            // its state faults already listed.
            continue;
        }
        const bool home = IsWorkerHome(&object);
        // Placed off the graph, an object is attached to the nearest waypoint
        // without a word: workers would walk to a point far from it. A home
        // is measured from its own waypoint, anything else that workers come
        // to (one of its states takes taps) from the nearest.
        const WayPoint* nearest = home                   ? wayPoint
                                  : WorkedAt(*controller) ? NearestWayPoint(_pathGraph, object.transform().position())
                                                          : nullptr;
        const float distance = nearest != nullptr ? Vector3::Distance2D(object.transform().position(),
                                                                         nearest->transform().position())
                                                  : 0.0f;
        // An average of 0 (no links) or one spoilt by a waypoint at a non-finite position gives no
        // yardstick, so the test is skipped. With an average of 4, a distance of 4 passes and 5 is
        // reported. Objects that take no taps have distance 0 and pass.
        if (std::isfinite(average) && average > 0.0f && distance > average) {
            report(object, "stands " + Number(distance) + " from its nearest waypoint " +
                               PathOf(nearest->gameObject()) + ", farther than the walk graph's average link (" +
                               Number(average) + (home ? "): a worker home stands on a waypoint"
                                                       : "): an interactable stands by a waypoint"));
            continue;
        }
        // Homes are where the searches below start or end, so they are not tested for being
        // reached themselves.
        if (home) continue;
        bool reached = false;
        for (int home : homeWayPoints) {
            // Any home will do at this point, whatever its worker type; the matching one is
            // singled out further down.
            if (_pathGraph.GetPathStatus(home, index) != Path::EPathStatus::NotFound) {
                reached = true;
                break;
            }
        }
        if (!reached) {
            report(object, "no worker home reaches its waypoint " + PathOf(wayPoint->gameObject()) +
                               (homeWayPoints.empty() ? " (the level has no worker home on the walk graph)" : ""));
            continue;
        }

        // The way to the home the task manager checks may not pass another home.
        auto* target = dynamic_cast<ITaskTarget*>(controller);
        // An interactable that is no task target has no home to be checked against.
        if (target == nullptr) continue;
        const EWorkerType workerType = target->GetWorkerType();
        const ESubLevelType subLevel = target->GetSubLevelType();
        for (std::size_t h = 0; h < homes.size(); ++h) {
            auto* provider = dynamic_cast<IWorkerProviderBuilding*>(homes[h]);
            // The first home to pass all these tests decides: the loop breaks after it whether or
            // not a fault is found. If none passes, nothing is reported.
            if (provider == nullptr || !provider->IsProvideWorkers() || provider->GetProvidedWorkerType() != workerType ||
                homes[h]->GetSubLevelType() != subLevel) {
                continue;
            }
            const int home = homeWayPoints[h];
            // Take an object at 3, homes at 5 and 7 and links 3-5-7. If 7 is the matching home the
            // search fails, as 5 is closed; if it is 5, the search succeeds, as the destination
            // may be marked.
            if (home == index || Joined(links, index, home, homeAt)) break;
            // Searched only to name the home in the way; without a path the message simply leaves
            // the name out.
            const PathPtr path = _pathGraph.SearchPath(index, home, false);
            const SceneObject* inTheWay = nullptr;
            // Skips both ends, which are the object's own waypoint and the wanted home: of 3, 5, 7
            // only 5 is looked at. Writing i + 1 < size also keeps an empty path from wrapping the
            // unsigned size below zero.
            for (std::size_t i = 1; path != nullptr && i + 1 < path->WayPoints.size() && inTheWay == nullptr; ++i) {
                const int at = _pathGraph.GetWayPointIndex(path->WayPoints[i]);
                // The sign of the index is tested before it is used as a subscript. Should two
                // homes share the waypoint, the later one is named.
                for (std::size_t other = 0; other < homes.size() && at >= 0 && homeAt[at]; ++other) {
                    if (homeWayPoints[other] == at) inTheWay = &homes[other]->gameObject();
                }
            }
            report(object, "every way to " + PathOf(homes[h]->gameObject()) +
                               ", the worker home its tasks are checked against, passes the worker home " +
                               (inTheWay != nullptr ? PathOf(*inTheWay) + " " : std::string()) +
                               "on a waypoint between; a home never leaves the way, so its tasks are always refused");
            break;
        }
    }
    return problems;
}

}  // namespace level
