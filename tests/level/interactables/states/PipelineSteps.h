#pragma once
// A state's own worker pipeline, seen as the queue a worker would get: the
// steps are queued on a queue of their own that nothing ticks, and read back
// by their kind, head first. Tests state the exact sequence a worker runs.

#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/IAIFacade.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace states_test {

// The class name of a step without its namespaces.
inline std::string StepKind(const level::AITask& step) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(step).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : typeid(step).name();
    const auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

inline std::vector<std::string> StepKinds(const level::AIController& queue) {
    std::vector<std::string> kinds;
    for (int i = 0; i < queue.GetTaskCount(); ++i) kinds.push_back(StepKind(*queue.GetTask(i)));
    return kinds;
}

// Queues `state`'s pipeline for `worker` and answers the steps' kinds.
inline std::vector<std::string> PipelineSteps(level::BaseState& state, level::Task& task, level::IAIFacade& worker,
                                              bool primary, app::IGameStateSource& game, app::GamePauseManager& pause) {
    level::AIController queue(worker, game, pause);
    state.ProvisionCustomPipeline(queue, task, worker, primary);
    return StepKinds(queue);
}

}  // namespace states_test
