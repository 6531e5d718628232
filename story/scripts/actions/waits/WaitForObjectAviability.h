#pragma once
// Waits until the level stock holds what the object consumes now and enough
// workers of its kind are registered; finishes at once when the object has
// an open task under way (no worker yet, or more than 0.1 s of work left).
// A test that fails (a missing component) finishes the wait.

#include "story/scripts/TutorialProviderAction.h"
#include "story/scripts/actions/waits/KeptComponent.h"
namespace level {
class IBalanceSettingsProvider;
class IResourceConsumer;
class ResourceManager;
class TaskManager;
class WorkerManager;
}  // namespace level

namespace story {

class WaitForObjectAviability : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _gameObject;
    level::ResourceManager* _resourceManager = nullptr;
    level::WorkerManager* _workerManager = nullptr;
    level::TaskManager* _taskManager = nullptr;
    KeptComponent<level::IResourceConsumer> _consumer;
    KeptComponent<level::IBalanceSettingsProvider> _balance;
};

}  // namespace story
