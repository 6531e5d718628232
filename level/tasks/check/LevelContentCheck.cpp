#include "level/tasks/check/LevelContentCheck.h"

#include "app/states/LevelLoadFailedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseStateToNextState.h"
#include "level/interactables/states/base/IState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/tap/TapableSwitchState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/paths/WorkerHomeCheck.h"
#include "platform/engine/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <utility>

namespace level {

using platform::engine::SceneObject;

namespace {

std::string PathOf(const SceneObject& object) { return core::GameObjectExtensions::GetScenePath(object); }

// The state indices a state may switch its controller to, from its
// designer data, with the field that names each.
std::vector<std::pair<std::string, int>> SwitchTargets(IState& state) {
    std::vector<std::pair<std::string, int>> targets;
    if (auto* tap = dynamic_cast<TapableSwitchState*>(&state)) targets.emplace_back("NextState", tap->NextState);
    if (auto* next = dynamic_cast<BaseStateToNextState*>(&state); next != nullptr && next->_customNextState) {
        targets.emplace_back("_customNextStateNumber", next->_customNextStateNumber);
    }
    if (auto* repeat = dynamic_cast<RepeatState*>(&state)) {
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

}  // namespace

LevelContentCheck::LevelContentCheck(platform::signals::SignalBus& signalBus, IPathGraph& pathGraph,
                                     platform::engine::Scene levelScene)
    : _signalBus(signalBus), _pathGraph(pathGraph), _levelScene(levelScene) {}

void LevelContentCheck::Initialize() {
    _problems = Check();
    for (const std::string& problem : _problems) core::LogSystem::Error(problem);
    if (!_problems.empty()) _signalBus.TryFire(app::LevelLoadFailedSignal{_problems.front()});
}

std::vector<std::string> LevelContentCheck::Check() {
    std::vector<std::string> problems;
    const std::string prefix = "[LevelContentCheck] " + _levelScene.name() + ": ";
    auto report = [&](const SceneObject& object, const std::string& what) {
        problems.push_back(prefix + PathOf(object) + ": " + what);
    };

    std::vector<WayPoint*> wayPoints;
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
    }

    std::vector<int> homes;
    for (StateController* controller : interactables) {
        if (!IsWorkerHome(&controller->gameObject())) continue;
        const int index = _pathGraph.GetWayPointIndex(controller->GetWayPoint());
        if (index >= 0) homes.push_back(index);
    }

    for (StateController* controller : interactables) {
        const SceneObject& object = controller->gameObject();
        const auto& states = controller->States;
        const int count = static_cast<int>(states.size());
        if (count == 0) {
            report(object, "has no states");
        } else if (controller->StartState < 0 || controller->StartState >= count) {
            report(object, "starts in state " + std::to_string(controller->StartState) + ", outside its " +
                               std::to_string(count) + " states");
        }
        for (int i = 0; i < count; ++i) {
            IState* state = states[i];
            SceneObject* stateObject = state != nullptr ? state->GetGameObject() : nullptr;
            if (stateObject == nullptr) {
                report(object, "state " + std::to_string(i) + " is missing");
                continue;
            }
            for (const auto& [field, target] : SwitchTargets(*state)) {
                if (target >= 0 && target < count) continue;
                report(*stateObject, field + " switches to state " + std::to_string(target) + ", outside the " +
                                         std::to_string(count) + " states of " + PathOf(object));
            }
        }

        WayPoint* wayPoint = controller->GetWayPoint();
        const int index = _pathGraph.GetWayPointIndex(wayPoint);
        if (index < 0) {
            report(object, "stands on no waypoint of the walk graph");
            continue;
        }
        if (IsWorkerHome(&object)) continue;
        bool reached = false;
        for (int home : homes) {
            if (_pathGraph.GetPathStatus(home, index) != Path::EPathStatus::NotFound) {
                reached = true;
                break;
            }
        }
        if (!reached) {
            report(object, "no worker home reaches its waypoint " + PathOf(wayPoint->gameObject()) +
                               (homes.empty() ? " (the level has no worker home on the walk graph)" : ""));
        }
    }
    return problems;
}

}  // namespace level
