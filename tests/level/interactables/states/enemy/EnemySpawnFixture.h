/*
 * Gives the enemy spawner tests a level in which a throw can be followed from start to release.
 * Build must run first: it declares the extra signals and attaches the recorders that the tests
 * read. A test then passes the maker from Spawner to the level, which yields a state with its own
 * skeleton, and steps frames. The enemy that comes out is examined through small lookups that pass
 * null along, so an absent enemy can be reported by an assertion. Error lines are collected from
 * construction on, because the log handler is a member and not part of Build.
 */
#pragma once
// A level for the enemy spawners: the state-family level plus the spawn and
// path signals, an enemy template (an interactable with a probe state and a
// recorder of the point it is sent to) and spawner states built with a
// throw animation ("throw", 1 s, event "spawn" at 0.5 s; "idle", 2 s) on a
// child of the state's object.

#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/registry/SpawnedEnemyData.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scene/Template.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "tests/support/LogRecorder.h"
#include "ui/hud/bars/producing/ProducingSignals.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace states_test {

// Where a thrown enemy was sent.
class TargetRecorder : public platform::engine::Behaviour, public level::IMovingProvider {
public:
    // Keeps just the last point. The optional stays empty until the first call, so a test can tell
    // "not sent yet" from "sent to the origin".
    void SetTargetPoint(const Vector3& point) override { target = point; }
    std::optional<Vector3> target;
};

// Base of the spawner test classes. It does not build the level in its constructor, so a test can
// still prepare things before it calls Build.
class EnemySpawnFixture : public StateFamilyFixture {
protected:
    EnemySpawnFixture() {
        // The enemy template names this component by string, so the type has to be registered
        // before the template is instantiated. The check skips the registration when the host
        // already knows the name.
        if (!host().Components().Contains("TargetRecorder")) host().Components().Register<TargetRecorder>("TargetRecorder");
    }

    void Build() {
        // The signals are declared while the container is being set up, ahead of the spawners that
        // a test makes after Build returns.
        BuildFamilyLevel([](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<level::SpawnEnemySignal>();
            c.Bus().DeclareSignal<ui::ProducingStartSignal>();
            c.Bus().DeclareSignal<ui::ProducingStopSignal>();
            c.Bus().DeclareSignal<ui::ProducingSpeedChangedSignal>();
        });
        // Recording starts after the level is built, so the lists hold only what is fired from
        // here on. A test that makes its spawner after Build also catches the signals of the
        // spawner's entry.
        starts = Record<ui::RoundBarStartSignal>();
        stops = Record<ui::RoundBarStopSignal>();
        spawns = Record<level::SpawnEnemySignal>();
    }

    static platform::engine::Template Enemy() {
        // The probe sits on a child named "walk" and not on the root, while the controller and the
        // recorder are on the root. That is why the lookups below start from the enemy object
        // itself.
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Enemy",
            "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, {"type": "StateController"},
                           {"type": "TargetRecorder"}],
            "children": [{"name": "walk", "components": [{"type": "ProbeState"}]}]}]})",
                                                 "enemy");
    }
    static std::shared_ptr<platform::anim::SkeletonDataAsset> ThrowData() {
        // "jump" is shorter than the throw and has no events, so a release that waits for "spawn"
        // would not come from it. It serves the case where the enemy is released when the
        // animation completes.
        return platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(nlohmann::json::parse(
            R"({"animations": {"throw": {"duration": 1, "events": [{"time": 0.5, "name": "spawn"}]},
                               "idle": {"duration": 2}, "jump": {"duration": 0.4}}})")));
    }

    // A state of kind T on an object with a skeletal animation child named `view`.
    template <class T>
    static std::function<level::BaseState&(SceneObject&)> Spawner(std::function<void(T&, SceneObject&)> setup) {
        return [setup](SceneObject& object) -> level::BaseState& {
            // The skeleton child is added before the state, and setup runs last, so both exist
            // when a test changes the fields. For an object "Den_state0" the child is
            // "Den_state0_view".
            AddSkeleton(object, object.name() + "_view");
            auto& state = object.AddComponent<T>();
            if (setup) setup(state, object);
            return state;
        };
    }
    static platform::anim::SkeletonAnimation& AddSkeleton(SceneObject& under, const std::string& name) {
        auto& view = SceneObject::Create(name);
        view.transform().SetParent(&under.transform());
        auto& skeleton = view.AddComponent<platform::anim::SkeletonAnimation>();
        skeleton.SetSkeletonDataAsset(ThrowData());
        return skeleton;
    }
    static std::string Playing(platform::anim::SkeletonAnimation& skeleton) {
        // An animation state that does not exist yet and an empty track 0 both give an empty
        // string, so a comparison with a clip name fails instead of dereferencing null.
        auto* entry = skeleton.animationState() != nullptr ? skeleton.animationState()->GetCurrent(0) : nullptr;
        return entry != nullptr ? entry->animationName() : std::string();
    }

    static level::StateController* ControllerOf(SceneObject* enemy) {
        return enemy != nullptr ? enemy->GetComponent<level::StateController>() : nullptr;
    }
    static TargetRecorder* MoverOf(SceneObject* enemy) {
        return enemy != nullptr ? enemy->GetComponent<TargetRecorder>() : nullptr;
    }
    static ProbeState* EnemyProbe(SceneObject* enemy) {
        auto* controller = ControllerOf(enemy);
        // Null has three sources here: no enemy, no controller on it, or a current state that is
        // not a probe. dynamic_cast of a null pointer is null as well.
        return controller != nullptr ? dynamic_cast<ProbeState*>(controller->CurrentState()) : nullptr;
    }

    std::shared_ptr<level::Task> TaskOn(level::StateController& target) {
        // The task is only built, not announced. A test fires the created and removed signals
        // itself and so decides exactly when the spawner hears of them.
        return std::make_shared<level::Task>(target, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        // Builds a new list on each call, in the order of logging, and leaves out every entry that
        // is not of type Error.
        for (const auto& entry : log->entries) {
            if (entry.type == platform::log::LogType::Error) lines.push_back(entry.message);
        }
        return lines;
    }

    // Null until Build assigns them. Each list is shared with its recorder, so it keeps growing
    // while the test runs.
    std::shared_ptr<std::vector<ui::RoundBarStartSignal>> starts;
    std::shared_ptr<std::vector<ui::RoundBarStopSignal>> stops;
    std::shared_ptr<std::vector<level::SpawnEnemySignal>> spawns;
    // Must stay declared before logScope: members are initialised in declaration order, and the
    // scope takes this pointer. Destruction runs the other way, so the scope ends before the
    // fixture lets go of the log.
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
};

}  // namespace states_test
