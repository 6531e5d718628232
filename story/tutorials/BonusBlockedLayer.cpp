/*
 * Moves and widens a layer when a bonus is unblocked, then restores it when its enclosing window
 * hides. Construct must run first, as it finds the rect and subscribes both handlers. The handlers
 * share one flag, which tells whether the saved position and size are waiting to be restored.
 */
#include "story/tutorials/BonusBlockedLayer.h"

#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/RectTransform.h"
#include "story/tutorials/TutorialSignals.h"
#include "ui/windows/base/IWindow.h"
#include "ui/windows/base/WindowSignals.h"

namespace story {

void BonusBlockedLayer::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _rectTransform = GetComponent<platform::ui::RectTransform>();
    if (signalBus.IsDeclared<BonusUnblockedSignal>()) {
        _unblocked = signalBus.Subscribe<BonusUnblockedSignal>([this](const BonusUnblockedSignal& s) { OnBonusUnblocked(s); });
    }
    if (signalBus.IsDeclared<ui::WindowHideSignal>()) {
        _hidden = signalBus.Subscribe<ui::WindowHideSignal>([this](const ui::WindowHideSignal& s) { OnWindowHide(s); });
    }
}

void BonusBlockedLayer::Dispose() {
    _unblocked.Reset();
    _hidden.Reset();
}

void BonusBlockedLayer::OnBonusUnblocked(const BonusUnblockedSignal& signal) {
    if (signal.Rect == nullptr || _rectTransform == nullptr) return;
    // Saved only on the first signal; a second one before the hide would otherwise store the
    // widened layout as the original.
    if (!_isBonusUnblocked) {
        const auto anchored = _rectTransform->anchoredPosition();
        _position = {anchored.x, anchored.y, 0};
        _size = _rectTransform->sizeDelta();
    }
    // A screen 1080 wide gives a width of 2160. The height stays as saved, and so does the y
    // below.
    _rectTransform->SetSizeDelta({2.0f * static_cast<float>(platform::engine::Screen::width()), _size.y});
    _rectTransform->SetAnchoredPosition({signal.Rect->anchoredPosition().x, _position.y});
    _isBonusUnblocked = true;
}

void BonusBlockedLayer::OnWindowHide(const ui::WindowHideSignal& signal) {
    if (!_isBonusUnblocked || _rectTransform == nullptr) return;
    // The tutorial window is the window this layer is under.
    auto* window = dynamic_cast<const platform::engine::Component*>(signal.Window);
    // The cast gives null for a null window or one that is not a component, and such hides are
    // ignored.
    if (window == nullptr || !gameObject().IsChildOf(window->gameObject())) return;
    _rectTransform->SetAnchoredPosition({_position.x, _position.y});
    _rectTransform->SetSizeDelta(_size);
    _isBonusUnblocked = false;
}

}  // namespace story
