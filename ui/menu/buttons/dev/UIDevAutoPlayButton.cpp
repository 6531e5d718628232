/*
 * A press fires two commands whose order matters: the loop flag, then the start. The start command
 * carries no arguments, so the one-level choice has to be sent ahead of it.
 */
#include "ui/menu/buttons/dev/UIDevAutoPlayButton.h"

#include "devtools/DevModeCommandSignal.h"
#include "platform/engine/input/Input.h"
#include "platform/signals/SignalBus.h"

namespace ui {

void UIDevAutoPlayButton::OnButtonClick() {
    if (_signalBus == nullptr) return;
    using Command = devtools::DevModeCommandSignal::ECommand;
    const bool oneLevel = platform::engine::Input::GetKey(platform::engine::KeyCode::A);
    _signalBus->TryFire(devtools::DevModeCommandSignal{Command::AutoplayLoopLevel, {oneLevel}});
    _signalBus->TryFire(devtools::DevModeCommandSignal{Command::Autoplay, {}});
}

}  // namespace ui
