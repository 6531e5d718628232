#pragma once
// A bubble over the Index-th worker of WorkerType on the current sub-level
// (over the first such worker's home when Index lies beyond them), opened
// once the pause lifts; skipped in Victory or GameOver, with the skip flag
// set or without a text for LockitId. A run's last worker action clears the
// skip flag when it skips or exits.

#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/ObjectRef.h"
#include "story/comics/ComicsBubbleAction.h"

namespace story {

class OpenComicsBubbleOnWorker : public ComicsBubbleAction {
public:
    OpenComicsBubbleOnWorker();
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;

    static constexpr float kUpRightWorkerOffset = 2.2f;
    static constexpr float kUpRightHomeOffset = 1.2f;

protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    void Skip();

    platform::fsm::FsmEnum<level::EWorkerType> _workerType;
    platform::fsm::FsmInt _index{0};
    platform::fsm::FsmString _lockitId;
    platform::fsm::FsmEnum<BubbleAlign> _align;
    platform::fsm::FsmEnum<level::EComicsAnim> _animation;
    app::IGameStateSource* _gameManager = nullptr;
    platform::engine::ObjectRef<level::WorkerFacade> _facade;
};

}  // namespace story
