#pragma once
// A worker's first-in first-out queue of AI steps, ticked every frame by the
// worker's container.
//
// Tick: while the game is paused nothing runs, except in Victory and while
// the worker passes between sub-levels. Otherwise the head is started when
// it is not running and ticked; a finished head is removed and then stopped,
// and the next head runs in the same frame. A step that resets the queue
// from its own Start or Tick leaves the new steps in place: only a head that
// is still the ticked step is removed (so a reset never loses the steps
// pushed after it).

#include "level/workers/ai/AITask.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app

namespace level {

class IAIFacade;

class AIController : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable>;
    using Inject = platform::di::Inject<IAIFacade&, app::IGameStateSource&, app::GamePauseManager&>;
    AIController(IAIFacade& aiFacade, app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager)
        : _aiFacade(aiFacade), _gameManager(gameManager), _gamePauseManager(gamePauseManager) {}
    ~AIController() override;

    void PushTask(std::unique_ptr<AITask> task);
    void Tick() override;
    // Empties the queue head first; running steps are stopped, the others dropped.
    void Reset();
    // Sum of LastTime over the queue; the largest float when it is empty.
    float GetLastTimeCurrentTask() const;
    AITask* GetCurrentTask() const { return _queue.empty() ? nullptr : _queue.front().get(); }
    int GetTaskCount() const { return static_cast<int>(_queue.size()); }
    // The queued step at `index`, head first; null outside the queue. Read
    // only: lets tools and tests see a pipeline without running it.
    const AITask* GetTask(int index) const {
        return index >= 0 && index < GetTaskCount() ? _queue[static_cast<std::size_t>(index)].get() : nullptr;
    }
    void SendEvent(std::string_view ev);

private:
    IAIFacade& _aiFacade;
    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;
    // The queue as a ring over kept slots: a deque would take and free a
    // block of the heap every few dozen steps.
    class StepRing {
    public:
        bool empty() const { return _count == 0; }
        std::size_t size() const { return _count; }
        const std::unique_ptr<AITask>& operator[](std::size_t index) const {
            return _slots[(_head + index) & (_slots.size() - 1)];
        }
        const std::unique_ptr<AITask>& front() const { return _slots[_head]; }
        void push_back(std::unique_ptr<AITask> step) {
            if (_count == _slots.size()) Grow();
            _slots[(_head + _count) & (_slots.size() - 1)] = std::move(step);
            ++_count;
        }
        std::unique_ptr<AITask> pop_front() {
            std::unique_ptr<AITask> step = std::move(_slots[_head]);
            _head = (_head + 1) & (_slots.size() - 1);
            --_count;
            return step;
        }

    private:
        void Grow() {
            std::vector<std::unique_ptr<AITask>> slots(_slots.empty() ? 16 : _slots.size() * 2);
            for (std::size_t i = 0; i < _count; ++i) slots[i] = std::move(_slots[(_head + i) & (_slots.size() - 1)]);
            _slots = std::move(slots);
            _head = 0;
        }
        std::vector<std::unique_ptr<AITask>> _slots;  // a power of two in size
        std::size_t _head = 0;
        std::size_t _count = 0;
    };
    StepRing _queue;
    // Steps removed by a Reset during Tick stay alive until the pass ends:
    // the step being run may be among them.
    std::vector<std::unique_ptr<AITask>> _removedDuringTick;
    int _tickDepth = 0;
};

}  // namespace level
