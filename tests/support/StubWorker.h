/*
 * Getters return constants and orders have empty bodies, so no answer ever follows from an order:
 * after RunTask the worker still reads Free with a null task. A test that needs the two to agree
 * overrides both sides in its double. The multiplier list is the one piece of state in the base,
 * and ObjectWorker adds a reference to a scene object.
 */
#pragma once
// An IWorker that answers neutrally (a free Worker on the main level, no
// skin, no multipliers) and ignores orders: doubles override only what their
// tests read. The scene object is left to the double's own component.

#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support {

class StubWorker : public level::IWorker {
public:
    level::EWorkerType GetWorkerType() const override { return level::EWorkerType::Worker; }
    level::EWorkerState GetWorkerState() const override { return level::EWorkerState::Free; }
    level::ESubLevelType GetSubLevelType() const override { return level::ESubLevelType::Main; }
    void SetSubLevelType(level::ESubLevelType) override {}
    void RunTask(const std::shared_ptr<level::Task>&) override {}
    void StartExitSequence(platform::engine::SceneObject*, float) override {}
    void GoToSpawnPoint(const platform::engine::Vector3&) override {}
    void CancelTask() override {}
    // An empty pointer, in keeping with the Free state above; a double that reports a busy state
    // should override this as well.
    std::shared_ptr<level::Task> GetCurrentTask() const override { return nullptr; }
    float GetLastTimeCurrentTask() const override { return 0.0f; }
    float GetSpeed() const override { return 1.0f; }
    const level::IconStack* GetIconStack() const override { return nullptr; }
    const platform::engine::Sprite* GetIcon() const override { return nullptr; }
    bool IsWorkerBlocked() const override { return false; }
    bool IsWorkerInBuilding() const override { return false; }
    void WorkerEnter(level::IWorkerProviderBuilding*) override {}
    void WorkerExit() override {}
    bool IsContainsResources() const override { return false; }
    bool IsContainsResources(level::EResourceType) const override { return false; }
    void UpdateWorkerSkins(const std::shared_ptr<const level::WorkerSkinSettings>&,
                           const std::shared_ptr<const level::WorkerSkinSettings>&) override {}
    void SetSkin(level::WorkerSkinType) override {}
    std::string GetSkinName() const override { return {}; }
    void ResetContainsResources() override {}
    // Returns false and stores nothing, so the list below stays empty unless a test writes to it
    // directly.
    bool AddSpeedMultiplier(const level::WorkerSpeedMultiplier&) override { return false; }
    bool RemoveSpeedMultiplier(const level::WorkerSpeedMultiplierPredicate&) override { return false; }
    // Fixed at 1, whatever the list holds, so scaling by it changes nothing: 3.0 * 1.0 stays 3.0.
    float GetMovementMultiplier() const override { return 1.0f; }
    float GetInteractMultiplier() const override { return 1.0f; }
    // The interface wants a mutable reference, so a real member has to back it; a temporary would
    // dangle.
    std::vector<level::WorkerSpeedMultiplier>& GetAllSpeedMultipliers() override { return _multipliers; }

private:
    std::vector<level::WorkerSpeedMultiplier> _multipliers;
};

// The stub worker standing at a scene object, for effects placed on it.
class ObjectWorker final : public StubWorker {
public:
    explicit ObjectWorker(platform::engine::SceneObject& object) : object(object) {}
    platform::engine::SceneObject& GetGameObject() const override { return object; }
    // Not owned: the object has to outlive this worker. Being a reference, it also lets the const
    // getter return a mutable object.
    platform::engine::SceneObject& object;
};

}  // namespace test_support
