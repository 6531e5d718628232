#pragma once
// A worker as tasks, buildings, bonuses and the worker registry see it. A map
// object counts as a worker when one of its components implements this
// (the worker's WorkerFacade). Main thread only.

#include "level/tasks/records/EResourceType.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/WorkerMemo.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::engine {
class SceneObject;
struct Sprite;
}  // namespace platform::engine

namespace level {

class Task;
class IWorkerProviderBuilding;
class WorkerSkinSettings;
struct IconStack;
enum class WorkerSkinType : std::int32_t;

class IWorker {
public:
    virtual ~IWorker() = default;

    virtual EWorkerType GetWorkerType() const = 0;
    virtual EWorkerState GetWorkerState() const = 0;
    virtual ESubLevelType GetSubLevelType() const = 0;
    virtual void SetSubLevelType(ESubLevelType subLevel) = 0;
    virtual void RunTask(const std::shared_ptr<Task>& task) = 0;
    // The target may be gone by the time the worker walks there.
    virtual void StartExitSequence(platform::engine::SceneObject* exitTarget, float delay) = 0;
    virtual void GoToSpawnPoint(const platform::engine::Vector3& position) = 0;
    // Cancels with the free signal, then goes home after 1 second.
    virtual void CancelTask() = 0;
    virtual std::shared_ptr<Task> GetCurrentTask() const = 0;
    // Seconds the queued AI steps still need; the largest float when none.
    virtual float GetLastTimeCurrentTask() const = 0;
    virtual float GetSpeed() const = 0;
    virtual platform::engine::SceneObject& GetGameObject() const = 0;
    virtual const IconStack* GetIconStack() const = 0;
    // nullptr without a skin (or without an icon for the worker's index).
    virtual const platform::engine::Sprite* GetIcon() const = 0;
    virtual bool IsWorkerBlocked() const = 0;
    virtual bool IsWorkerInBuilding() const = 0;
    virtual void WorkerEnter(IWorkerProviderBuilding* home) = 0;
    virtual void WorkerExit() = 0;
    virtual bool IsContainsResources() const = 0;
    virtual bool IsContainsResources(EResourceType resourceType) const = 0;
    virtual void UpdateWorkerSkins(const std::shared_ptr<const WorkerSkinSettings>& simple,
                                   const std::shared_ptr<const WorkerSkinSettings>& super) = 0;
    virtual void SetSkin(WorkerSkinType skinType) = 0;
    // Empty without a skin (or without a name for the worker's index).
    virtual std::string GetSkinName() const = 0;
    virtual void ResetContainsResources() = 0;
    virtual bool AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) = 0;
    virtual bool RemoveSpeedMultiplier(const WorkerSpeedMultiplierPredicate& predicate) = 0;
    virtual float GetMovementMultiplier() const = 0;
    virtual float GetInteractMultiplier() const = 0;
    virtual std::vector<WorkerSpeedMultiplier>& GetAllSpeedMultipliers() = 0;

    // The managers' answers about this worker (see WorkerMemo).
    WorkerMemo& Memo() const { return _memo; }

    // Advances whenever any worker's GetSubLevelType answer changes (an
    // implementation whose answer changes calls NoteSubLevelChanged): lists of
    // workers by sub-level stand while it reads the same.
    static std::uint64_t SubLevelChanges() { return s_subLevelChanges; }

protected:
    static void NoteSubLevelChanged() { ++s_subLevelChanges; }

private:
    mutable WorkerMemo _memo;
    inline static std::uint64_t s_subLevelChanges = 0;
};

}  // namespace level
