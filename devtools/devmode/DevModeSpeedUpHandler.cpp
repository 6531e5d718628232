/*
 * Cycles the engine's time scale on each SpeedUp command and updates the label of the button that
 * sent it, if one is given.
 */
#include "devtools/devmode/DevModeSpeedUpHandler.h"

#include "core/text/TextForm.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"

#include <any>
#include <string>

namespace devtools {

void DevModeSpeedUpHandler::Initialize() {
    _listener.Listen(_signalBus, [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeSpeedUpHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != DevModeCommandSignal::ECommand::SpeedUp) return;
    // Wraps after the last entry: the index runs 1, 2, 3, 0, so the fourth command restores normal
    // speed.
    _speedIndex = (_speedIndex + 1) % static_cast<int>(_speeds.size());
    platform::engine::Time::SetTimeScale(CurrentSpeed());
    if (signal.Args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing; the argument
    // must be stored exactly as Component*.
    auto* const* button = std::any_cast<platform::engine::Component*>(&signal.Args.front());
    if (button == nullptr || *button == nullptr) return;
    if (auto* label = (*button)->gameObject().GetComponentInChildren<platform::ui::Text>(true)) {
        label->SetText("x" + core::ToText(CurrentSpeed()));
    }
}

}  // namespace devtools
