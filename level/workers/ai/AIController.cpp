#include "level/workers/ai/AIController.h"

#include "app/pause/GamePauseManager.h"
#include "app/flow/IGameStateSource.h"
#include "level/workers/worker/IAIFacade.h"

#include <limits>

namespace level {

AIController::~AIController() {
    // Head first, as the steps were queued.
    while (!_queue.empty()) _queue.pop_front();
}

void AIController::PushTask(std::unique_ptr<AITask> task) {
    if (task) _queue.push_back(std::move(task));
}

void AIController::Tick() {
    if (_gamePauseManager.IsPaused() && _gameManager.GetCurrentState() != save::GameState::Victory &&
        !_aiFacade.GetMovementController().IsBetweenSubLevel()) {
        return;
    }
    struct Depth {
        AIController& self;
        explicit Depth(AIController& c) : self(c) { ++self._tickDepth; }
        ~Depth() {
            if (--self._tickDepth == 0) self._removedDuringTick.clear();
        }
    } depth(*this);

    while (!_queue.empty()) {
        AITask* task = _queue.front().get();
        if (!task->IsRunning()) {
            task->Start(_aiFacade);
            // Start may have reset the queue; the removed step is done.
            if (_queue.empty() || _queue.front().get() != task) continue;
        }
        if (!task->Tick(_aiFacade)) return;
        if (_queue.empty() || _queue.front().get() != task) {
            // The step reset the queue during its tick and was stopped by
            // it; the steps pushed since then stay.
            continue;
        }
        std::unique_ptr<AITask> finished = _queue.pop_front();
        finished->Stop(_aiFacade);
    }
}

void AIController::Reset() {
    while (!_queue.empty()) {
        std::unique_ptr<AITask> task = _queue.pop_front();
        if (task->IsRunning()) task->Stop(_aiFacade);
        if (_tickDepth > 0) _removedDuringTick.push_back(std::move(task));
    }
}

float AIController::GetLastTimeCurrentTask() const {
    if (_queue.empty()) return std::numeric_limits<float>::max();
    float sum = 0.0f;
    for (std::size_t i = 0; i < _queue.size(); ++i) sum += _queue[i]->LastTime();
    return sum;
}

void AIController::SendEvent(std::string_view ev) {
    if (!_queue.empty()) _queue.front()->SendEvent(ev);
}

}  // namespace level
