#pragma once
// Runs the tap count bars: a start shows the state's bar unless it has one
// (a second start changes nothing), an update fills the taps made, a stop
// returns it. No per-frame work; the bars stay through the level's end
// until their states stop them (or the state is gone).

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/workers/TapableBar.h"
#include "ui/hud/bars/workers/TapableBarSignals.h"

namespace platform::signals {
class SignalBus;
}

namespace ui {

class TapableBarManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<TapableBar::Pool&, platform::signals::SignalBus&>;
    using Bars = BarSet<platform::engine::ObjectRef<level::BaseState>, TapableBar, TapableBar::Pool>;

    TapableBarManager(TapableBar::Pool& pool, platform::signals::SignalBus& signalBus)
        : _currentBars(pool), _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override;

    TapableBar* BarOf(const level::BaseState* state);
    std::size_t BarCount() const { return _currentBars.Count(); }

private:
    void OnTapableBarStarted(const TapableBarStartedSignal& signal);
    void OnTapableBarStoped(const TapableBarStopedSignal& signal);
    void OnTapableBarUpdated(const TapableBarUpdatedSignal& signal);

    Bars _currentBars;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace ui
