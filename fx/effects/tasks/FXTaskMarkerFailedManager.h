#pragma once
// The failed-task markers: each failure signal gives its target a marker
// for 1 s of scaled time (a target that shows one keeps it and its time);
// a task created for the target removes it early. Each frame at most one
// expired marker is removed (the last expired in the order they were
// made); a removed marker fades out over 0.3 s, then goes back to the pool.
// While the developer command hides the interface no marker is made, and
// hiding returns the live ones at once. Disposing returns the live and the
// fading ones.

#include "fx/effects/PooledFadeOut.h"
#include "fx/effects/signs/FloatWrapper.h"
#include "fx/effects/tasks/FXTaskMarkerFailed.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SubscriptionToken.h"

#include <array>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace level {
struct TaskCreatedSignal;
}

namespace fx {

class FXTaskMarkerFailedManager : public platform::di::IInitializable,
                                  public platform::di::ITickable,
                                  public platform::di::IDisposable {
public:
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.3f;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<FXTaskMarkerFailed::Pool&, platform::signals::SignalBus&>;
    FXTaskMarkerFailedManager(FXTaskMarkerFailed::Pool& taskMarkerPool, platform::signals::SignalBus& signalBus);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void OnTaskFailed(level::ITaskTarget* target);
    void OnTaskCreated(const level::TaskCreatedSignal& signal);
    void CreateMarker(level::ITaskTarget* target);
    void RemoveMarker(level::ITaskTarget* target);
    void OnDevHideUI(bool hide);

    // The target's live marker, or nullptr.
    FXTaskMarkerFailed* GetMarker(const level::ITaskTarget* target) const;
    std::size_t Count() const { return _taskMarkers.size(); }

private:
    using MarkerEntry = std::pair<level::ITaskTarget*, platform::engine::ObjectRef<FXTaskMarkerFailed>>;
    using TimeoutEntry = std::pair<level::ITaskTarget*, FloatWrapper>;
    void ReturnAll();

    FXTaskMarkerFailed::Pool& _taskMarkerPool;
    platform::signals::SignalBus& _signalBus;
    // Both in the order the markers were made (a handful at most), holding
    // the same targets.
    std::vector<MarkerEntry> _taskMarkers;
    std::vector<TimeoutEntry> _taskMarkerTimeouts;
    PooledFadeOut<FXTaskMarkerFailed, platform::engine::SpriteRenderer, FXTaskMarkerFailed::Pool> _fadeOut;
    bool _devHideUI = false;
    std::array<platform::signals::SubscriptionToken, 6> _tokens;
};

}  // namespace fx
