#pragma once
// Waits until enough workers of the object's kind are there: registered in
// Multiclick mode, free (home or idle) in Normal mode. No balance provider:
// finishes at once.

#include "story/scripts/TutorialProviderAction.h"
#include "story/scripts/actions/waits/KeptComponent.h"
namespace level {
class IBalanceSettingsProvider;
class TaskManager;
class WorkerManager;
}  // namespace level

namespace story {

class WaitWorkerForObject : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _gameObject;
    level::WorkerManager* _workerManager = nullptr;
    level::TaskManager* _taskManager = nullptr;
    KeptComponent<level::IBalanceSettingsProvider> _balance;
};

}  // namespace story
