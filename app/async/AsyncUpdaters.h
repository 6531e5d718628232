#pragma once
// Repeating an action on the process-wide host (EngineContext): every frame,
// or every few seconds of scaled game time.
//
// Protocol:
// - Construction keeps the action; a non-persistent updater joins the
//   class-wide registry, once, and leaves it when destroyed.
// - Start stops a running loop, then starts a new one on EngineContext's
//   instance (created on first use, so a live Host is needed). The loop runs
//   at once, up to its first wait, and is then resumed in the routine phase.
//   Start twice leaves one loop.
// - Stop cancels the loop; the cancellation is seen before the next run of
//   the action, also when the action itself stops (or destroys) its updater.
//   The destructor stops. Collect stops every registered updater and empties
//   the registry; persistent ones are not affected.
// - An exception from the action is logged through Debug::LogException (with
//   the updater's kind as context) and ends that loop: the updater is then
//   inactive until the next Start. Update runs the action once now, with the
//   same logging; nothing escapes to the caller.
// - IsActive: started, not stopped, and the loop still runs (it also ends
//   with the host object).
// Main thread only. The loop holds its own share of the action, so it never
// touches a destroyed updater.

#include <functional>
#include <memory>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace app {

class BaseAsyncUpdater {
public:
    using Action = std::function<void()>;
    using SharedAction = std::shared_ptr<const Action>;

    // What Stop cancels and the loop reads before each run of the action. The
    // loop's frame owns its token; when the frame is freed (the loop ended,
    // was stopped, or never started) the token marks the loop as ended.
    class CancellationToken {
    public:
        CancellationToken(CancellationToken&& other) noexcept : _source(std::move(other._source)) {}
        CancellationToken& operator=(CancellationToken&&) = delete;
        ~CancellationToken();

        bool IsCancellationRequested() const { return _source->IsCancellationRequested; }

    private:
        friend class BaseAsyncUpdater;
        struct Source {
            bool IsCancellationRequested = false;
            bool LoopEnded = false;
        };
        explicit CancellationToken(std::shared_ptr<Source> source) : _source(std::move(source)) {}

        std::shared_ptr<Source> _source;
    };

    // std::invalid_argument for an empty action.
    BaseAsyncUpdater(Action updateAction, bool persistent);
    virtual ~BaseAsyncUpdater();
    BaseAsyncUpdater(const BaseAsyncUpdater&) = delete;
    BaseAsyncUpdater& operator=(const BaseAsyncUpdater&) = delete;

    bool IsActive() const;
    void Start();
    void Stop();
    void Update();

    static void Collect();

protected:
    // The loop: runs the action until the token is cancelled. It must not
    // use the updater after its first suspension (the updater may be gone).
    virtual platform::routines::Routine AsyncUpdate(SharedAction action, CancellationToken cancellationToken) = 0;
    // The context of logged exceptions.
    virtual const char* Kind() const = 0;

private:
    static std::vector<BaseAsyncUpdater*>& AllAsyncUpdaters();

    SharedAction _updateAction;
    std::shared_ptr<CancellationToken::Source> _taskCancelToken;
    platform::routines::RoutineHandle _routine;
    bool _persistent;
};

// Each frame: the action, then wait for the next frame.
class EveryFrameAsyncUpdater final : public BaseAsyncUpdater {
public:
    EveryFrameAsyncUpdater(Action updateAction, bool persistent);
    ~EveryFrameAsyncUpdater() override = default;

protected:
    platform::routines::Routine AsyncUpdate(SharedAction action, CancellationToken cancellationToken) override;
    const char* Kind() const override { return "EveryFrameAsyncUpdater"; }
};

// Waits startDelay seconds first when it is above 0, then runs the action
// and waits `interval` seconds, until cancelled (an interval of 0 or below
// waits one frame). Seconds of scaled game time.
class IntervalAsyncUpdater final : public BaseAsyncUpdater {
public:
    // std::invalid_argument for a NaN interval or start delay.
    IntervalAsyncUpdater(Action updateAction, float interval, bool persistent, float startDelay = 0.0f);
    ~IntervalAsyncUpdater() override = default;

protected:
    platform::routines::Routine AsyncUpdate(SharedAction action, CancellationToken cancellationToken) override;
    const char* Kind() const override { return "IntervalAsyncUpdater"; }

private:
    float _interval;
    float _startDelay;
};

}  // namespace app
