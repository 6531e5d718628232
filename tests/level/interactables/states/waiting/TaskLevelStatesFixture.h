#pragma once
// The handlers' task level (tasks, workers, stock, homes on a line of
// waypoints) plus what the waiting, speed and tap-drop states hear and ask:
// a profile (level group D unless a test sets another), the goal icons and
// events, the farm-truck signals, and a log recorder.

#include "core/enums/GameLevelGroup.h"
#include "tests/support/FlyingGoalsRig.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace waiting_test {

using handlers_test::ProbeState;
using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;
using platform::engine::SceneObject;
using platform::engine::Vector3;

class TaskLevelStatesFixture : public handlers_test::HandlersFixture {
protected:
    TaskLevelStatesFixture() : logScope(log) { saveManager.profile.SetLevelGroup(core::GameLevelGroup::D); }

    // `more` adds bindings before the container is built.
    void BuildTaskLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        levelInstaller = std::make_unique<handlers_test::HandlersLevelInstaller>(input);
        BuildLevel([this, more](platform::di::DiContainer& c) {
            c.Install(*levelInstaller);
            c.DeclareSignal<level::GoalEventSignalPtr>();
            c.DeclareSignal<level::FarmTruckStateChangedSignal>();
            c.DeclareSignal<level::CheckFreeTruckSignal>();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
            flyingGoals.Install(c);
            if (more) more(c);
        });
    }

    // A worker stand-in, free unless a test says otherwise.
    tasks_test::FakeWorker& FakeWorker(level::EWorkerType type = level::EWorkerType::Worker) {
        auto& worker = SceneObject::Create("FakeWorker" + std::to_string(fakeWorkers++)).AddComponent<tasks_test::FakeWorker>();
        worker.type = type;
        Workers().RegisterWorker(worker);
        return worker;
    }

    static level::BaseState& StateAt(level::StateController& controller, int index) {
        return *dynamic_cast<level::BaseState*>(controller.States[static_cast<std::size_t>(index)]);
    }

    // Error lines that name the scene path and hold the text.
    int Errors(const std::string& path, const std::string& text) const {
        int found = 0;
        for (const auto& entry : log->entries) {
            if (entry.message.find(path) != std::string::npos && entry.message.find(text) != std::string::npos) ++found;
        }
        return found;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope;
    test_support::ProfileSaveManager saveManager;
    test_support::FlyingGoalsRig flyingGoals;
    fx::FXFlyingGoalManager& FlyingGoals() { return scene->Resolve<fx::FXFlyingGoalManager>(); }
    int fakeWorkers = 0;
};

}  // namespace waiting_test
