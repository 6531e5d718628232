#pragma once
// The win stars. Show rises stars from world positions, one every 0.12 s,
// along a bent path to a gather point in the lower left of the screen
// (0.2 x width, 0.3 x height, fixed when the manager is made), growing to 3
// on the way; they stay there until the game leaves Victory, when every
// shown star returns and every running path stops. SpawnCustom lends a star
// of the second pool to a widget that animates it and gives it back with
// CustomDespawn. Positions are screen coordinates of the overlay canvas.
// Main thread only.

#include "fx/effects/winstars/FXWinStar.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace ui {
class UIGlobalCanvas;
}

namespace fx {

class FXWinStarManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<FXWinStar::Pool&, FXWinStar::PoolSecond&, ui::UIGlobalCanvas*,
                                        platform::signals::SignalBus&>;
    FXWinStarManager(FXWinStar::Pool& winStarPool, FXWinStar::PoolSecond& winStarPoolSecond,
                     ui::UIGlobalCanvas* uiGlobalCanvas, platform::signals::SignalBus& signalBus);
    ~FXWinStarManager() override;

    FXWinStar* SpawnCustom(platform::engine::Vector3 startPosition);
    void CustomDespawn(FXWinStar* fxWinStar);
    // The star show, for the caller's routine runner; startAction runs once per star.
    platform::routines::Routine Show(std::vector<platform::engine::Vector3> startPosition, std::function<void()> startAction);
    // Waits one frame; a step the win sequence may take after the show.
    platform::routines::Routine Continue(int starCount, std::function<void()> endAction);

    void Dispose() override;

    platform::engine::Vector3 GatherPoint() const { return _point; }
    int RunningPaths() const { return static_cast<int>(_sequences.size()); }

private:
    void OnLeaveVictory();

    FXWinStar::Pool& _winStarPool;
    FXWinStar::PoolSecond& _winStarPoolSecond;
    ui::UIGlobalCanvas* _uiGlobalCanvas;
    platform::signals::SignalBus& _signalBus;
    platform::engine::Vector3 _point;
    std::vector<platform::tween::Sequence> _sequences;
    std::vector<platform::engine::ObjectRef<FXWinStar>> _droppable;
    platform::signals::SubscriptionToken _gameStateToken;
};

}  // namespace fx
