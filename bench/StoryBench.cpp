// The level script bridge on a busy level: the injection walk over the
// level script and 300 interactables' machines, and one frame of those
// machines (no allocation expected).

#include "bench/BenchAllocations.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachine.h"
#include "story/scripts/FsmWalks.h"
#include "story/scripts/ScriptActions.h"
#include "tests/support/HostFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::fsm::StateMachine;
using platform::fsm::StateMachineDocument;

// A level script of every kind of game action, in a few states.
constexpr const char* kScript = R"({"states": [
  {"name": "Setup", "actions": [{"type": "ActivateGoal", "GoalTag": "g"}, {"type": "StopLevelTimer", "Stop": true},
    {"type": "CheckTutorialVisible", "TutorialId": "level_2_intro"}, {"type": "AnimationLoop"},
    {"type": "BonusCountChange", "BonusType": "QuickResources", "Count": 2}],
   "transitions": {"ON_GAME_STARTED": "Talk"}},
  {"name": "Talk", "actions": [{"type": "OpenComicsBubbleOnWorker", "WorkerType": "Worker", "LockitId": "a"},
    {"type": "ComicsBubbleWait", "seconds": 1}, {"type": "OpenComicsBubbleInPosition", "LockitId": "b"}],
   "transitions": {"FINISHED": "Tell"}},
  {"name": "Tell", "actions": [{"type": "OpenDialogue", "DialogueId": "d"}, {"type": "FirstAviabilityObject"},
    {"type": "FSMForceTaskCancel"}, {"type": "SendTutorialAnalyticsEvent", "TutorialId": "level_2_intro"}],
   "transitions": {"FINISHED": "End"}},
  {"name": "End", "actions": [{"type": "SetTutorialVisible", "TutorialId": "level_2_intro"},
    {"type": "UpdateOutlineAction"}, {"type": "FSMGoalEventCompleted", "GoalEvent": "e"},
    {"type": "CheckBoosterRework"}, {"type": "StopLevelTimer"}]}]})";

// An interactable's reactions: waits and events, no game action.
constexpr const char* kInteractable = R"({"states": [
  {"name": "Idle", "actions": [{"type": "Wait", "seconds": 1000}],
   "transitions": {"ON_INTERACTION_FINISHED": "Busy", "STATE_CHANGED": "Idle"}},
  {"name": "Busy", "actions": [{"type": "Wait", "seconds": 0.5}, {"type": "SendEvent", "event": "DONE"}],
   "transitions": {"FINISHED": "Idle"}}]})";

// Builds one script machine and 300 interactable machines, 301 in all, and starts every one, so
// both benches below begin from started machines and pay nothing for parsing or construction in
// their timed loops.
struct BusyLevel {
    BusyLevel() {
        story::RegisterScriptActions(registry);
        container.Build();
        machines.push_back(std::make_unique<StateMachine>(StateMachineDocument::ParseText(kScript, "script"), registry));
        // Parsed once before the loop: the 300 machines are built from this one document, though
        // each is a StateMachine of its own.
        const auto interactable = StateMachineDocument::ParseText(kInteractable, "interactable");
        for (int i = 0; i < 300; ++i) machines.push_back(std::make_unique<StateMachine>(interactable, registry));
        for (auto& machine : machines) machine->Start();
    }

    // Members are destroyed in reverse order: the machines go first, while the registry they were
    // built with and the container they were injected from still exist, and the host goes last.
    // Keep machines at the end.
    test_support::HostHarness host;
    platform::fsm::ActionRegistry registry;
    platform::di::DiContainer container;
    std::vector<std::unique_ptr<StateMachine>> machines;
};

// The level is built once, so from the second pass on the walk runs over machines that have been
// injected before; a pass is 301 InjectMachine calls.
void BM_StoryInjectionWalkBusyLevel(benchmark::State& state) {
    BusyLevel level;
    for (auto _ : state) {
        for (auto& machine : level.machines) story::InjectMachine(*machine, level.container);
    }
}
BENCHMARK(BM_StoryInjectionWalkBusyLevel)->Unit(benchmark::kMicrosecond);

void BM_StoryFrameBusyLevel(benchmark::State& state) {
    BusyLevel level;
    // Injection comes before the first frame and outside the timed loop, so the figure holds
    // updates alone.
    for (auto& machine : level.machines) story::InjectMachine(*machine, level.container);
    auto frame = [&level] {
        // The step is tiny so that the interactables stay in their wait: at 0.0001 s a frame, 1000
        // seconds take about ten million frames.
        for (auto& machine : level.machines) machine->Update(0.0001f);
    };
    for (auto _ : state) frame();
    // Runs after the timed loop with the same lambda, so the count covers the very work that was
    // timed, past the first frames.
    bench_pairs::CountAllocations(state, 100, frame);
}
BENCHMARK(BM_StoryFrameBusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
