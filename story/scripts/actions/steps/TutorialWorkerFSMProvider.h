#pragma once
// A step on the level's first worker of WorkerType; none is a content error.

#include "story/scripts/actions/steps/TutorialStepProvider.h"
#include "level/workers/worker/EWorkerType.h"
namespace level {
class WorkerManager;
}

namespace story {

class TutorialWorkerFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmEnum<level::EWorkerType> _workerType{EnumNames<level::EWorkerType>(), level::EWorkerType::Worker};
    platform::fsm::FsmInt _arrow{0};
    level::WorkerManager* _workerManager = nullptr;
};

}  // namespace story
