/*
 * Formats seconds as clock text and rewrites the label only when the whole second changes. The
 * other SetTime overloads convert to seconds and end in the double one.
 */
#include "ui/menu/tabs/UITimePanel.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"

#include <cmath>

namespace ui {

// Negative input reads 00:00 and fractions are cut off. For 36610.9, h is 10 and r is 610, giving
// m = 10 and s = 10: "10:10:10".
std::string UITimePanel::TimeText(double seconds) {
    const double t = std::max(0.0, seconds);
    const long long h = static_cast<long long>(t) / 3600;
    const long long r = static_cast<long long>(t - 3600.0 * static_cast<double>(h));
    const long long m = r / 60;
    const long long s = r % 60;
    std::string text;
    if (h != 0) text += std::to_string(h) + ":";
    text += (r < 600 ? "0" : "") + std::to_string(m) + ":";
    text += (s < 10 ? "0" : "") + std::to_string(s);
    return text;
}

void UITimePanel::Awake() {
    _text = gameObject().GetComponentInChildren<platform::ui::Text>(true);
    SetTime(10, 53, 16);
}

void UITimePanel::Update() { SetTime(static_cast<double>(platform::engine::Time::realtimeSinceStartupAsDouble())); }

void UITimePanel::SetTime(int hours, int minutes, int seconds) {
    SetTime(static_cast<double>(hours) * 3600.0 + minutes * 60.0 + seconds);
}

void UITimePanel::SetTime(int minutes, int seconds) { SetTime(0, minutes, seconds); }

void UITimePanel::SetTime(double seconds) {
    const long long whole = static_cast<long long>(std::max(0.0, seconds));
    // Update calls this every frame, so equal seconds return early. The initial -1 matches no
    // clamped value, so even 0 gets written.
    if (whole == _shownSeconds) return;
    _shownSeconds = whole;
    if (platform::ui::Text* text = _text.Get()) text->SetText(TimeText(seconds));
}

}  // namespace ui
