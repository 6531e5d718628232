/*
 * Runs a stored action repeatedly in a coroutine that shares two flags with its updater through a
 * reference-counted source. Start makes a fresh source and gives the loop a token on it; Stop sets
 * the cancel flag, which the loop polls, while the token's destructor sets the ended flag, which
 * IsActive reads. The loops are free functions that own their action and token, so an updater can
 * be destroyed while its action runs. Non-persistent updaters are also listed in one static
 * registry, which Collect works through.
 */
#include "app/async/AsyncUpdaters.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/context/EngineContext.h"
#include "platform/log/Debug.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"

namespace app {

using platform::routines::NextFrame;
using platform::routines::Routine;
using platform::routines::WaitForSeconds;

namespace {

// Runs the action; an exception is logged (the updater's kind as context)
// and gives false.
bool RunGuarded(const BaseAsyncUpdater::Action& action, const char* kind) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        platform::log::Debug::LogException(std::current_exception(), kind);
        return false;
    }
}

// Coroutines with no updater behind them: they hold only their own share of
// the action and the token.
Routine EveryFrameLoop(BaseAsyncUpdater::SharedAction action, BaseAsyncUpdater::CancellationToken token,
                       const char* kind) {
    while (!token.IsCancellationRequested()) {
        if (!RunGuarded(*action, kind)) co_return;
        // Checked again because the action may have called Stop; the loop then ends without
        // another wait.
        if (token.IsCancellationRequested()) co_return;
        co_await NextFrame();
    }
}

Routine IntervalLoop(BaseAsyncUpdater::SharedAction action, BaseAsyncUpdater::CancellationToken token,
                     const char* kind, float interval,
                     float startDelay) {
    // With a delay of 2 and an interval of 5 the action runs at about 2, 7 and 12 seconds. Without
    // a delay the first run happens inside Start.
    if (startDelay > 0.0f) co_await WaitForSeconds(startDelay);
    while (!token.IsCancellationRequested()) {
        if (!RunGuarded(*action, kind)) co_return;
        if (token.IsCancellationRequested()) co_return;
        co_await WaitForSeconds(interval);
    }
}

}  // namespace

BaseAsyncUpdater::CancellationToken::~CancellationToken() {
    // A moved-from token has a null source, so passing the token along does not mark the loop as
    // ended; only the last holder does.
    if (_source) _source->LoopEnded = true;
}

BaseAsyncUpdater::BaseAsyncUpdater(Action updateAction, bool persistent) : _persistent(persistent) {
    // Rejected before the registry is touched, so a failed construction leaves no pointer in it.
    if (!updateAction) throw std::invalid_argument("An asynchronous updater needs an action");
    _updateAction = std::make_shared<const Action>(std::move(updateAction));
    if (!_persistent) {
        auto& all = AllAsyncUpdaters();
        if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    }
}

BaseAsyncUpdater::~BaseAsyncUpdater() {
    Stop();
    auto& all = AllAsyncUpdaters();
    // Finds nothing for a persistent updater or after Collect, and then erases an empty range.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<BaseAsyncUpdater*>& BaseAsyncUpdater::AllAsyncUpdaters() {
    static std::vector<BaseAsyncUpdater*> updaters;
    return updaters;
}

bool BaseAsyncUpdater::IsActive() const { return _taskCancelToken != nullptr && !_taskCancelToken->LoopEnded; }

void BaseAsyncUpdater::Start() {
    Stop();
    EngineContext& host = EngineContext::Instance();
    auto source = std::make_shared<CancellationToken::Source>();
    // Stored before the loop starts, because the action first runs inside StartRoutine and a Stop
    // called from it must find this source.
    _taskCancelToken = source;
    platform::routines::RoutineHandle routine =
        platform::routines::StartRoutine(host, AsyncUpdate(_updateAction, CancellationToken(source)));
    // The first run of the action may have stopped, restarted or destroyed
    // this updater; all of them cancel `source`, and `this` is not touched.
    if (source->IsCancellationRequested) return;
    _routine = routine;
}

void BaseAsyncUpdater::Stop() {
    if (_taskCancelToken == nullptr) return;
    _taskCancelToken->IsCancellationRequested = true;
    _taskCancelToken.reset();
    // During the first run _routine is still empty, as Start has not stored the handle yet, so the
    // flag alone ends that loop.
    platform::routines::StopRoutine(std::exchange(_routine, {}));
}

void BaseAsyncUpdater::Update() {
    // Our own share: the action may destroy this updater.
    const SharedAction action = _updateAction;
    RunGuarded(*action, Kind());
}

void BaseAsyncUpdater::Collect() {
    // Stop calls no outside code, so the registry cannot change meanwhile.
    for (BaseAsyncUpdater* updater : AllAsyncUpdaters()) updater->Stop();
    AllAsyncUpdaters().clear();
}

EveryFrameAsyncUpdater::EveryFrameAsyncUpdater(Action updateAction, bool persistent)
    : BaseAsyncUpdater(std::move(updateAction), persistent) {}

Routine EveryFrameAsyncUpdater::AsyncUpdate(SharedAction action, CancellationToken cancellationToken) {
    return EveryFrameLoop(std::move(action), std::move(cancellationToken), Kind());
}

IntervalAsyncUpdater::IntervalAsyncUpdater(Action updateAction, float interval, bool persistent, float startDelay)
    : BaseAsyncUpdater(std::move(updateAction), persistent), _interval(interval), _startDelay(startDelay) {
    // The base is already built and perhaps registered here; throwing runs its destructor, which
    // takes it out of the registry again.
    if (std::isnan(interval) || std::isnan(startDelay)) {
        throw std::invalid_argument("IntervalAsyncUpdater: the interval and the start delay must be numbers");
    }
}

Routine IntervalAsyncUpdater::AsyncUpdate(SharedAction action, CancellationToken cancellationToken) {
    return IntervalLoop(std::move(action), std::move(cancellationToken), Kind(), _interval, _startDelay);
}

}  // namespace app
