#pragma once
// A map object that records what AI steps tell it, and answers the task
// queries the steps make.

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <vector>

namespace ai_test {

class RecordingTarget : public platform::engine::Behaviour, public level::IInteractableTarget, public level::ITaskTarget {
public:
    std::vector<std::string> calls;
    int workerCount = 1;

    void OnInteractionStarted() override { calls.emplace_back("started"); }
    void OnInteractionProcessed(std::string_view eventName) override { calls.push_back("processed " + std::string(eventName)); }
    void OnInteractionFinished(int multiplier) override { calls.push_back("finished " + std::to_string(multiplier)); }
    void OnInteractionCancelled() override { calls.emplace_back("cancelled"); }
    bool IsLightAvailable() override { return true; }
    bool IsInteractable() override { return true; }
    bool IsAvailable() override { return true; }
    bool IsAvailableForDeadlockManager() override { return true; }
    bool IsInteractableOrWorking() override { return true; }
    bool IsInteractableOrWorkingForDeadlockManager() override { return true; }
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
    bool IsProvideCustomPipeline() override { return false; }
    void ProvisionCustomPipeline(level::AIController&, level::Task&, level::IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() override { return false; }
    void ProvisionCustomPostPipeline(level::AIController&, level::Task&, level::IAIFacade&, bool) override {}

    level::EWorkerType GetWorkerType() override { return {}; }
    level::EHandleType GetHandleType() override { return {}; }
    level::ESubLevelType GetSubLevelType() override { return {}; }
    std::int32_t GetWorkerCount() override { return workerCount; }
    level::ResourceStacks GetRequireResourceStack() override { return {}; }
    bool IsInputAvailable() override { return true; }
    std::string GetAchievementTag() override { return {}; }
};

}  // namespace ai_test
