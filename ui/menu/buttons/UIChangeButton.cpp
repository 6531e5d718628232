/*
 * Keeps a list of callbacks and runs them on pointer down, then again in each frame where the hold
 * timer reports a repeat.
 */
#include "ui/menu/buttons/UIChangeButton.h"

#include "platform/engine/host/Time.h"

#include <algorithm>

namespace ui {

int UIChangeButton::AddListener(Action action) {
    // Handles count up and are not reused after a removal, so an old handle cannot remove a newer
    // listener.
    const int handle = _nextHandle++;
    _internalActions.emplace_back(handle, std::move(action));
    return handle;
}

void UIChangeButton::RemoveListener(int handle) {
    std::erase_if(_internalActions, [handle](const auto& entry) { return entry.first == handle; });
}

void UIChangeButton::Invoke() {
    const auto actions = _internalActions;
    for (const auto& [handle, action] : actions) {
        // Calling an empty std::function would throw, so such entries are skipped.
        if (action) action();
    }
}

void UIChangeButton::OnPointerDown(const platform::ui::PointerEventData&) {
    Invoke();
    // The clock is read after the listeners have run, so the hold is timed from the end of the
    // first call.
    _hold.Press(platform::engine::Time::realtimeSinceStartup());
}

void UIChangeButton::OnPointerUp(const platform::ui::PointerEventData&) { _hold.Release(); }

void UIChangeButton::OnPointerExit(const platform::ui::PointerEventData&) { _hold.Release(); }

void UIChangeButton::Update() {
    if (_hold.Frame(platform::engine::Time::realtimeSinceStartup())) Invoke();
}

}  // namespace ui
