#include "online/packs/HintManager.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"

namespace online {

HintManager::HintManager(core::ILocalizationSystem& localizationSystem, platform::signals::SignalBus& signalBus)
    : _localizationSystem(localizationSystem), _signalBus(signalBus) {}

void HintManager::Initialize() {
    ReadHints();
    if (!_signalBus.IsDeclared<app::LocalizationChangedSignal>()) return;
    _localizationChanged = _signalBus.Subscribe<app::LocalizationChangedSignal>(
        [this](const app::LocalizationChangedSignal&) { ReadHints(); });
}

std::string HintManager::GetNextHint() {
    if (_hints.empty()) return {};
    const std::string& hint = _hints[_next % _hints.size()];
    ++_next;
    return hint;
}

void HintManager::ReadHints() {
    _hints.clear();
    // A key the tables lack comes back as itself.
    for (int i = 1;; ++i) {
        const std::string key = "ui.window.loadinglevel.hint" + std::to_string(i);
        std::string text = _localizationSystem._(key);
        if (text == key) {
            const std::string twin = key + "_android";
            text = _localizationSystem._(twin);
            if (text == twin) break;
        }
        _hints.push_back(std::move(text));
    }
}

}  // namespace online
