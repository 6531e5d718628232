#pragma once
// Checks the downloaded content of a level scene once, before the level can
// start, so that a broken level goes back to the menu instead of opening
// unplayable.
//
// Protocol: bound by LevelContentCheckInstaller in the level scene's
// container. Initialize runs when that container starts: the scene's
// objects have been injected then (every interactable knows its waypoint
// and its states) but have not started. It walks the objects of the scene
// that are active in the hierarchy (templates under inactive holders are
// not played as they stand) and reports every problem it finds, each as an
// error "[LevelContentCheck] <scene>: <object path>: <what is wrong>":
// - a waypoint whose document links a neighbour name that is no sibling
//   waypoint (the other links still work);
// - an interactable (StateController) on no waypoint, or whose waypoint no
//   worker home reaches through the walk graph; a way that is only blocked
//   counts as reached, since obstacles are cleared during play;
// - a state controller without states, with its start state outside them,
//   with a missing state, or with a state that switches it to a state
//   index it does not have (the switch would do nothing and the object
//   would stand still).
// With at least one problem, LevelLoadFailedSignal is fired once with the
// first line. Goal definitions are GoalManager's to check.

#include "level/workers/paths/IPathGraph.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/Scene.h"

#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class LevelContentCheck : public platform::di::IInitializable {
public:
    static constexpr const char* kSceneId = "LevelContentCheckScene";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, IPathGraph&,
                                        platform::di::Id<"LevelContentCheckScene", platform::engine::Scene>>;
    LevelContentCheck(platform::signals::SignalBus& signalBus, IPathGraph& pathGraph,
                      platform::engine::Scene levelScene);

    void Initialize() override;

    // The lines reported by Initialize, in scene order.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> Check();

    platform::signals::SignalBus& _signalBus;
    IPathGraph& _pathGraph;
    platform::engine::Scene _levelScene;
    std::vector<std::string> _problems;
};

}  // namespace level
