#pragma once
// A drag-and-drop step: from the level's droppable worker onto the drop
// target. A target that takes no dropped worker, or no such worker, is a
// content error.

#include "story/scripts/actions/steps/TutorialStepProvider.h"

namespace level {
class WorkerManager;
}

namespace story {

class TutorialDragAndDropFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _dropTargetGameObject;
    level::WorkerManager* _workerManager = nullptr;
};

}  // namespace story
