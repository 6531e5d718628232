#pragma once
// The looping booster aura over map objects. Stand-in until the effects
// subsystem draws it: Show and Hide keep the set of objects that carry an
// aura and count the calls, so callers can be checked; HideAll is what the
// end of a level (GameOver, Victory) does.

#include <algorithm>
#include <vector>

namespace level {
class IFXSettingsProvider;
}

namespace fx {

class FXBoosterAuraManager {
public:
    void Show(level::IFXSettingsProvider& provider) {
        ++_showCalls;
        if (!IsShown(provider)) _shown.push_back(&provider);
    }
    void Hide(level::IFXSettingsProvider& provider) {
        ++_hideCalls;
        std::erase(_shown, &provider);
    }
    void HideAll() { _shown.clear(); }
    bool IsShown(const level::IFXSettingsProvider& provider) const {
        return std::find(_shown.begin(), _shown.end(), &provider) != _shown.end();
    }
    int ShowCalls() const { return _showCalls; }
    int HideCalls() const { return _hideCalls; }

private:
    std::vector<level::IFXSettingsProvider*> _shown;
    int _showCalls = 0;
    int _hideCalls = 0;
};

}  // namespace fx
