#pragma once
// A bubble pointing at the Position object, opened once the pause lifts;
// with WorkerSpeaks its skin follows the worker of the last interaction
// (WorkerComicsContextSignal): 1 for the worker object "Worker0", else 2.
// Skipped (not clearing the skip flag) with the skip flag set or without a
// text; without a Position object it finishes.

#include "platform/signals/SubscriptionToken.h"
#include "story/comics/ComicsBubbleAction.h"

namespace level {
class IWorker;
}

namespace story {

class OpenComicsBubbleInPosition : public ComicsBubbleAction {
public:
    OpenComicsBubbleInPosition();
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;

protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _position;
    platform::fsm::FsmString _lockitId;
    platform::fsm::FsmEnum<BubbleAlign> _align;
    platform::fsm::FsmBool _workerSpeaks{false};
    level::IWorker* _speakingWorker = nullptr;
    platform::signals::SubscriptionToken _workerContext;
};

}  // namespace story
