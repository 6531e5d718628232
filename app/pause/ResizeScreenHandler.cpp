/*
 * Polls the screen size, so several changes between two late ticks give one signal.
 */
#include "app/pause/ResizeScreenHandler.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/host/Screen.h"

namespace app {

ResizeScreenHandler::ResizeScreenHandler(platform::signals::SignalBus& signalBus)
    : _signalBus(signalBus), _currentSize(platform::engine::Screen::width(), platform::engine::Screen::height()) {}

void ResizeScreenHandler::LateTick() {
    const std::pair<int, int> size(platform::engine::Screen::width(), platform::engine::Screen::height());
    if (size == _currentSize) return;
    // Stored before firing, so a listener that throws does not cause the same change to be
    // announced again.
    _currentSize = size;
    _signalBus.Fire(ResizeScreenSignal{});
}

}  // namespace app
