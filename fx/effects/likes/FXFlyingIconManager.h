#pragma once
// Flying icons: a given picture that fades in while growing to 2, waits
// 0.2 s, flies from one screen point to another (each icon 0.1 s longer
// than the one before) and fades out; one starts every 0.12 s. An icon goes
// back to its pool once, when its sequence ends (endAction runs) or is
// killed (it does not); every running sequence is killed when the game
// leaves Victory. The show is a routine for the caller's runner. Main thread
// only.

#include "fx/effects/likes/FXFlyingIcon.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Sprite.h"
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

class FXFlyingIconManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<FXFlyingIcon::Pool&, ui::UIGlobalCanvas*, platform::signals::SignalBus&>;
    FXFlyingIconManager(FXFlyingIcon::Pool& itemPool, ui::UIGlobalCanvas* uiGlobalCanvas,
                        platform::signals::SignalBus& signalBus);
    ~FXFlyingIconManager() override;

    platform::routines::Routine Show(platform::engine::Vector3 startPosition, platform::engine::Vector3 endPosition,
                                     platform::engine::Sprite icon, int count, std::function<void()> endAction,
                                     std::function<void()> startAction = {}, bool isLike = true);

    void Dispose() override;

    int RunningSequences() const { return static_cast<int>(_sequences.size()); }
    int Flying() const { return static_cast<int>(_droppables.size()); }

private:
    struct Flight {
        platform::tween::Sequence sequence;
        platform::engine::ObjectRef<FXFlyingIcon> icon;
    };
    // Ends the flight of `sequence` once: out of the lists, the icon back in its pool.
    bool Finish(const platform::tween::Sequence& sequence);
    void KillAll();

    FXFlyingIcon::Pool& _itemPool;
    ui::UIGlobalCanvas* _uiGlobalCanvas;
    platform::signals::SignalBus& _signalBus;
    std::vector<platform::engine::ObjectRef<FXFlyingIcon>> _droppables;
    std::vector<Flight> _sequences;
    platform::signals::SubscriptionToken _gameStateToken;
};

}  // namespace fx
