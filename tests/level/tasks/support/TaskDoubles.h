/*
 * Lets a test steer the task system through plain public fields: the interface getters return what
 * the fields hold, and the calls that matter are written back into fields the test can check. The
 * worker moves between states as tasks are run, cancelled or finished, while the target keeps its
 * cost in two places that must agree. The doubles are scene behaviours, so they can sit on scene
 * objects, and a target can also read its fields from scene data. The drop target and the path
 * blocker are small variations for dragging and for blocked ways.
 */
#pragma once
// Test doubles of the worker and the map object that the task system drives:
// a worker that takes tasks and reports a state and a remaining time, and a
// target that answers its cost, worker needs and task rules from fields.

#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/StubWorker.h"
#include "tests/support/StubInteractableTarget.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tasks_test {

// RunTask makes the worker busy, CancelTask and Finish make it free again. These calls change the
// worker's own fields and nothing else: no signal is fired and the task is not told, so a test
// that needs others to hear of the change has to fire the signal itself.
class FakeWorker : public platform::engine::Behaviour, public test_support::StubWorker {
public:
    level::EWorkerType type = level::EWorkerType::Worker;
    level::EWorkerState state = level::EWorkerState::InBuilding;
    // With this default a busy worker lies beyond an ordinary prediction window, so
    // PathTaskWorkers::GetPriorityWorker passes it over. A test lowers the value to let a busy
    // worker be chosen.
    float remaining = std::numeric_limits<float>::max();
    bool blocked = false;
    float interactMultiplier = 1.0f;
    // Keeps each task handed to RunTask in call order, repeats and cancelled ones included. The
    // shared pointers also keep those tasks alive for later checks.
    std::vector<std::shared_ptr<level::Task>> ran;
    int cancels = 0;
    std::shared_ptr<level::Task> current;
    std::vector<level::WorkerSpeedMultiplier> multipliers;
    level::ESubLevelType subLevel = level::ESubLevelType::Main;

    level::EWorkerType GetWorkerType() const override { return type; }
    level::EWorkerState GetWorkerState() const override { return state; }
    level::ESubLevelType GetSubLevelType() const override { return subLevel; }
    void SetSubLevelType(level::ESubLevelType value) override {
        // The new value is stored before the base is notified, so a reader reacting to the note
        // already sees the new sublevel.
        subLevel = value;
        NoteSubLevelChanged();
    }
    void RunTask(const std::shared_ptr<level::Task>& task) override {
        ran.push_back(task);
        current = task;
        state = level::EWorkerState::Busy;
    }
    void CancelTask() override {
        // Counts the call even when no task is current. Unlike Finish, it leaves the remaining
        // time as the test set it.
        ++cancels;
        current = nullptr;
        state = level::EWorkerState::Free;
    }
    std::shared_ptr<level::Task> GetCurrentTask() const override { return current; }
    float GetLastTimeCurrentTask() const override { return remaining; }
    platform::engine::SceneObject& GetGameObject() const override { return gameObject(); }
    bool IsWorkerBlocked() const override { return blocked; }
    bool IsWorkerInBuilding() const override { return state == level::EWorkerState::InBuilding; }
    bool AddSpeedMultiplier(const level::WorkerSpeedMultiplier& multiplier) override {
        // Accepts every multiplier, duplicates included, and does not apply it to a speed; the
        // list is only a record.
        multipliers.push_back(multiplier);
        return true;
    }
    float GetInteractMultiplier() const override { return interactMultiplier; }
    std::vector<level::WorkerSpeedMultiplier>& GetAllSpeedMultipliers() override { return multipliers; }

    // The work ended: the worker is free again and leaves the task to its fate.
    void Finish() {
        current = nullptr;
        state = level::EWorkerState::Free;
        // Back to the default, so a short time set for the finished task does not carry over to
        // the next one.
        remaining = std::numeric_limits<float>::max();
    }
};

// Holds the answers the task system asks of a map object. Tests change the fields directly, except
// for the cost, which goes through SetCost so that the balance settings follow.
class FakeTarget : public platform::engine::Behaviour,
                   public level::ITaskTarget,
                   public test_support::StubInteractableTarget,
                   public level::ITaskStateProvider,
                   public level::IBalanceSettingsProvider {
public:
    level::EWorkerType workerType = level::EWorkerType::Worker;
    level::EHandleType handleType = level::EHandleType::Tap;
    int workerCount = 1;
    level::ResourceStacks cost;
    // GetBalanceSettings hands out this same object, so a later SetCost also shows through a
    // pointer obtained earlier.
    std::shared_ptr<level::BalanceSettings> balance = std::make_shared<level::BalanceSettings>();
    bool lit = true;
    bool interactable = true;
    bool checkPath = true;
    // Two separate switches: this one says whether the target has a check of its own, the next one
    // is the answer that check gives. Setting only the answer to false leaves the first question
    // answered with no.
    bool ownCheck = false;
    bool ownCheckResult = true;
    level::ECancelCommandType cancelType = level::ECancelCommandType::Task;
    int interactionsStarted = 0;
    std::function<void()> onInteractionStarted;

    // ITaskTarget
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
    level::EWorkerType GetWorkerType() override { return workerType; }
    level::EHandleType GetHandleType() override { return handleType; }
    level::ESubLevelType GetSubLevelType() override { return level::ESubLevelType::Main; }
    std::int32_t GetWorkerCount() override { return workerCount; }
    level::ResourceStacks GetRequireResourceStack() override { return cost; }
    bool IsInputAvailable() override { return true; }
    std::string GetAchievementTag() override { return "fake"; }

    // IInteractableTarget: the rest answers neutrally.
    void OnInteractionStarted() override {
        // The count goes up before the hook runs, so a hook that reads it sees the current
        // interaction included. An unset hook is skipped, since calling an empty std::function
        // throws.
        ++interactionsStarted;
        if (onInteractionStarted) onInteractionStarted();
    }
    bool IsLightAvailable() override { return lit; }
    bool IsInteractable() override { return interactable; }

    // ITaskStateProvider
    bool IsAllWorkersAtOnce() override { return true; }
    level::ECancelCommandType GetCancelType() override { return cancelType; }
    bool IsCheckPathToTarget() override { return checkPath; }
    bool IsCheckCustomAbilityCreateTask() override { return ownCheck; }
    bool CheckCustomAbilityCreateTask() override { return ownCheckResult; }

    // IBalanceSettingsProvider
    std::shared_ptr<const level::BalanceSettings> GetBalanceSettings() override { return balance; }

    // "WorkerCount", "CheckPath", and "Cost" and "Give" as [count, type number] pairs.
    void ReadFields(const nlohmann::json& fields) override {
        platform::engine::ReadField(fields, "WorkerCount", workerCount);
        platform::engine::ReadField(fields, "CheckPath", checkPath);
        // The cost is replaced even when the data has no "Cost": the target then has an empty
        // cost. Both copies are written here, as in SetCost.
        cost = Stacks(fields, "Cost");
        balance->Cost = cost;
        balance->Give = Stacks(fields, "Give");
    }

    void SetCost(level::ResourceStacks stacks) {
        // Copy first, move second: the other way round, cost would be taken from a vector already
        // moved from.
        cost = stacks;
        balance->Cost = std::move(stacks);
    }

private:
    // A missing name gives an empty list. A value of [[3, 1], [2, 0]] gives two stacks, 3 of type
    // number 1 and 2 of type number 0, in that order. An entry with fewer than two elements makes
    // at() throw, and the type number is cast without a range check.
    static level::ResourceStacks Stacks(const nlohmann::json& fields, const char* name) {
        level::ResourceStacks stacks;
        if (!fields.contains(name)) return stacks;
        for (const auto& pair : fields.at(name)) {
            stacks.emplace_back(pair.at(0).get<int>(), static_cast<level::EResourceType>(pair.at(1).get<int>()));
        }
        return stacks;
    }
};

class FakeDropTarget : public FakeTarget, public level::IDroppableTarget {
public:
    // Set in the constructor body, after the base has given the field its Tap default. ReadFields
    // does not touch it, so it also holds for targets loaded from a scene.
    FakeDropTarget() { handleType = level::EHandleType::DragAndDrop; }
    bool IsDroppableState() const override { return true; }
};

// An object standing on the walk graph that will or will not clear the way.
class FakeBlocker : public platform::engine::Behaviour, public level::IPathBlockedProvider {
public:
    // One flag answers both questions, so a test cannot make the two answers differ.
    bool willUnblock = true;
    bool IsPathWillUnblocked() override { return willUnblock; }
    bool IsPathWillBeUnlockedDuringGameplay() override { return willUnblock; }
};

}  // namespace tasks_test
