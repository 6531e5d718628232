#pragma once
// The cancel signs over workers: on CancelTaskSignal a worker gets a new
// sign for 0.5 s of scaled time (a sign it still shows is removed first);
// each frame at most one expired sign is removed, the last expired one in
// the order the signs were made. A removed sign fades out over 0.2 s and
// then goes back to the pool. Disposing returns the live and the fading
// signs at once.

#include "fx/effects/PooledFadeOut.h"
#include "fx/effects/signs/FXCancelTask.h"
#include "fx/effects/signs/FloatWrapper.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/graphics/Image.h"

#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace fx {

struct CancelTaskSignal;

class FXCancelTaskManager : public platform::di::IInitializable,
                            public platform::di::ITickable,
                            public platform::di::IDisposable {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.2f;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<FXCancelTask::Pool&, platform::signals::SignalBus&>;
    FXCancelTaskManager(FXCancelTask::Pool& cancelTaskPool, platform::signals::SignalBus& signalBus);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void OnCancelTask(const CancelTaskSignal& signal);
    void CreateMarker(level::IWorker* worker);
    void RemoveMarker(level::IWorker* worker);

    // The worker's live sign, or nullptr.
    FXCancelTask* GetMarker(const level::IWorker* worker) const;
    std::size_t Count() const { return _cancelTasks.size(); }

private:
    using MarkerEntry = std::pair<level::IWorker*, platform::engine::ObjectRef<FXCancelTask>>;
    using TimeoutEntry = std::pair<level::IWorker*, FloatWrapper>;

    FXCancelTask::Pool& _cancelTaskPool;
    platform::signals::SignalBus& _signalBus;
    // Both in the order the signs were made (a handful at most), holding the
    // same workers.
    std::vector<MarkerEntry> _cancelTasks;
    std::vector<TimeoutEntry> _cancelTaskTimeouts;
    PooledFadeOut<FXCancelTask, platform::ui::Image, FXCancelTask::Pool> _fadeOut;
    platform::signals::SubscriptionToken _token;
};

}  // namespace fx
