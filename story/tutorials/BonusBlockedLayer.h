#pragma once
// The layer of the tutorial window that opens up over a bonus slot: on
// BonusUnblockedSignal it widens to twice the screen's width and moves to
// the slot's x; when the tutorial window (the window it is under) hides,
// it goes back to its own place and size. Other windows' hides are ignored.

#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class RectTransform;
}
namespace ui {
struct WindowHideSignal;
}

namespace story {

struct BonusUnblockedSignal;

class BonusBlockedLayer : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    void Construct(platform::signals::SignalBus& signalBus);
    void Dispose() override;
    bool IsBonusUnblocked() const { return _isBonusUnblocked; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnBonusUnblocked(const BonusUnblockedSignal& signal);
    void OnWindowHide(const ui::WindowHideSignal& signal);

    platform::signals::SignalBus* _signalBus = nullptr;
    platform::ui::RectTransform* _rectTransform = nullptr;
    bool _isBonusUnblocked = false;
    platform::engine::Vector3 _position;
    platform::engine::Vector2 _size;
    platform::signals::SubscriptionToken _unblocked;
    platform::signals::SubscriptionToken _hidden;
};

}  // namespace story
