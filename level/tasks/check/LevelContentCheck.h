#pragma once
// Checks the downloaded content of a level, its scene and its record, once
// before the level can start, so that a broken level goes back to the menu
// instead of opening unplayable, each fault said once and naming the file a
// designer edits.
//
// Protocol: bound by LevelContentCheckInstaller in the level scene's
// container. Initialize runs when that container starts: the scene's
// objects have been injected then (every interactable knows its waypoint
// and its states) but have not started. It walks the objects of the scene
// that are active in the hierarchy (templates under inactive holders are
// not played as they stand) and finds every problem, each as a line
// "<scene file>: <object path>: <what is wrong>", the file named under the
// content root (ContentFileName):
// - a waypoint whose document links a neighbour name that is no sibling
//   waypoint (the other links still work), or whose position is not finite
//   or beyond ±kMaxCoordinate;
// - an interactable (StateController) on no waypoint, or whose waypoint no
//   worker home reaches through the walk graph; a way that is only blocked
//   counts as reached, since obstacles are cleared during play;
// - an interactable whose every way to the home its tasks are checked
//   against (the first home of its worker type on its sub-level, as the
//   task manager takes it) passes the waypoint of another worker home:
//   homes never leave the way, so its tasks would be refused all level;
// - a worker home that stands farther from its waypoint than the graph's
//   links are long on average (it was placed off the graph and attached to
//   the nearest waypoint), and any other interactable that workers come to
//   (a state of it takes taps) standing that far from every waypoint;
// - a state controller without states, with its start state outside them,
//   with a missing state, or with a state that switches it to a state
//   index it does not have (the switch would do nothing and the object
//   would stand still).
// Then the level's record: when its load gave none (missing, unreadable,
// numbers out of range: LevelSettingsManager::GetLoadFaults) each fault is a
// problem too, "<settings file>: <what>"; a load still running is waited
// for (until Dispose). A record missing from every pack is named next to the
// scene ("packs/levels/Level0Settings.json"). Goal definitions are
// GoalManager's to check; it asks this check (ILevelResourceSources) which
// resources the level gives at all.
//
// Each problem is fired as LevelLoadFailedSignal where someone hears it (the
// level loading logs it and goes back to the menu), else logged as an error
// "[LevelContentCheck] <problem>".

#include "level/tasks/goals/ILevelResourceSources.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class LevelSettingsManager;

class LevelContentCheck : public platform::di::IInitializable,
                          public platform::di::IDisposable,
                          public ILevelResourceSources {
public:
    static constexpr const char* kSceneId = "LevelContentCheckScene";
    static constexpr float kMaxCoordinate = 1e6f;

    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable, ILevelResourceSources>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, IPathGraph&,
                                        platform::di::Id<"LevelContentCheckScene", platform::engine::Scene>,
                                        LevelSettingsManager*>;
    LevelContentCheck(platform::signals::SignalBus& signalBus, IPathGraph& pathGraph,
                      platform::engine::Scene levelScene, LevelSettingsManager* levelSettingsManager = nullptr);

    void Initialize() override;
    void Dispose() override;

    // The problems found so far, in the order reported.
    const std::vector<std::string>& Problems() const { return _problems; }
    // Any state of an object of the scene (inactive ones and templates below
    // inactive holders included: they may come into play) or the record's
    // start stock; read from the scene once, on the first question.
    bool IsGivenOnLevel(EResourceType resource) override;

private:
    std::vector<std::string> Check();
    void CheckLevelSettings();
    void ReportSettingsFaults(const std::vector<std::string>& faults);
    void Report(const std::string& problem);
    std::string SceneFile() const;

    platform::signals::SignalBus& _signalBus;
    IPathGraph& _pathGraph;
    platform::engine::Scene _levelScene;
    LevelSettingsManager* _levelSettingsManager;
    std::vector<std::string> _problems;
    std::vector<EResourceType> _given;
    bool _givenRead = false;
    platform::signals::SubscriptionToken _settingsLoaded;
    platform::signals::SubscriptionToken _settingsFailed;
};

}  // namespace level
