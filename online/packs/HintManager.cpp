#include "online/packs/HintManager.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"

namespace online {

HintManager::HintManager(core::ILocalizationSystem& localizationSystem, platform::signals::SignalBus& signalBus)
    : _localizationSystem(localizationSystem), _signalBus(signalBus) {
    ReadHints();
}

void HintManager::Initialize() {
    if (!_signalBus.IsDeclared<app::LocalizationChangedSignal>()) return;
    _localizationChanged = _signalBus.Subscribe<app::LocalizationChangedSignal>(
        [this](const app::LocalizationChangedSignal&) { ReadHints(); });
}

std::string HintManager::GetNextHint() {
    if (_hints.empty()) return {};
    // A rebuilt list shorter than the turn starts again at the first hint.
    if (_lastHint >= _hints.size()) _lastHint = 0;
    const std::string& hint = _hints[_lastHint];
    _lastHint = (_lastHint + 1) % _hints.size();
    return hint;
}

void HintManager::ReadHints() {
    _hints.clear();
    // Only the current language's table counts; the plain key wins over its twin.
    for (int i = 1;; ++i) {
        const std::string key = "ui.window.loadinglevel.hint" + std::to_string(i);
        const std::string twin = key + "_android";
        if (_localizationSystem.KeyExists(key)) {
            _hints.push_back(_localizationSystem._(key));
        } else if (_localizationSystem.KeyExists(twin)) {
            _hints.push_back(_localizationSystem._(twin));
        } else {
            break;
        }
    }
}

}  // namespace online
