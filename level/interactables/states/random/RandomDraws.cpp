/*
 * Holds the draw and drop logic of the random restoreable states as free functions without state
 * of their own. Callers pass in the weights, the random source and the current stack.
 */
#include "level/interactables/states/random/RandomDraws.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/DropResources.h"
#include "platform/random/Random.h"

#include <algorithm>

namespace level::random_draws {

ResourceStack Choose(const std::vector<const RestoreablePlatformRandomState::RandomPair*>& pairs,
                     const std::function<int(const RestoreablePlatformRandomState::RandomPair&)>& weight,
                     platform::random::IRandomSource& random) {
    // The weight function runs twice for a pair, once for the total and once for the search, so it
    // must return the same value both times.
    if (pairs.empty()) return {};
    long long total = 0;
    for (const auto* pair : pairs) total += std::max(0, weight(*pair));
    // The total has to fit the int passed to Next. The sums are long long so that adding large
    // weights can't overflow before this check.
    if (total <= 0 || total > 0x7fffffff) return pairs.front()->ResourceStack;
    const int drawn = random.Next(static_cast<int>(total));
    long long sum = 0;
    for (const auto* pair : pairs) {
        const int w = std::max(0, weight(*pair));
        // Weights 2, 0 and 3 give a total of 5: draws 0 and 1 pick the first pair, draws 2 to 4
        // the third. A pair of weight 0 or less is never picked here.
        if (w > 0 && drawn < sum + w) return pair->ResourceStack;
        sum += w;
    }
    return pairs.front()->ResourceStack;
}

IWorker* FirstAssignedWorker(TaskManager* taskManager, StateController* controller) {
    if (taskManager == nullptr || controller == nullptr) return nullptr;
    auto task = taskManager->GetTaskForTarget(*controller);
    if (task == nullptr || task->GetAssignedWorkers().empty()) return nullptr;
    return task->GetAssignedWorkers().front();
}

WorkerSpeedMultiplier EnergyDrinkBoost(int seconds) {
    WorkerSpeedMultiplier boost;
    boost.type = WorkerSpeedMultiplierType::Movement;
    boost.multiplier = 1.5f;
    boost.id = "meta.energy_drink";
    boost.timeLimited = true;
    boost.time = static_cast<float>(seconds);
    return boost;
}

std::shared_ptr<DropResources> DropOfCurrent(const ResourceStack& current, bool isAdditionalResources,
                                             const std::vector<ResourceStack>& additionalResources) {
    auto drop = std::make_shared<DropResources>();
    // A meta resource leaves the stack list empty, but the caller still gets a drop object with
    // its flag set.
    if (!ResourceDescription::IsMetaResource(current.ResourceType)) {
        // Works on a copy, so the extra is not added to the state's own stack again on each call.
        // A stack of 5 with an extra of 3 drops 8, and only the first extra of the same type
        // counts.
        ResourceStack stack = current.Copy();
        if (isAdditionalResources) {
            for (const ResourceStack& extra : additionalResources) {
                if (extra.ResourceType == stack.ResourceType) {
                    stack.ResourceCount += extra.ResourceCount;
                    break;
                }
            }
        }
        drop->ResourceStacks.push_back(stack);
    }
    drop->AdditionalResources = isAdditionalResources;
    return drop;
}

}  // namespace level::random_draws
