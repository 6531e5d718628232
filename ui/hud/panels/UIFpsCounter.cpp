/*
 * Writes frame rate, frame time and memory use into three labels each time the profiler reports a
 * measurement. Construct registers the callbacks and hides the object; after that, the developer
 * signals switch it on and off through its active flag. The profiler callback stays registered
 * while the object is hidden and returns early then, so showing it again needs no new
 * registration.
 */
#include "ui/hud/panels/UIFpsCounter.h"

#include "devtools/DevHideUISignal.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"

#include <cmath>
#include <cstdio>

namespace ui {

namespace {

// Halves go to the even neighbour (the default rounding mode).
int RoundEven(float value) { return std::isfinite(value) ? static_cast<int>(std::nearbyint(value)) : 0; }

// Wraps the value in a rich-text colour tag. The '#' is added here, so the colour must come
// without it.
std::string Coloured(const std::string& color, const std::string& value) {
    return "<color=#" + color + ">" + value + "</color>";
}

// snprintf cuts off what does not fit in the 32 bytes and still ends the text with a zero.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

// The signal bus must outlive this call only, but the profiler manager's callback and the signal
// handlers capture this, so their tokens are kept until OnDestroy.
void UIFpsCounter::Construct(platform::signals::SignalBus& signalBus, devtools::ProfilerManager* profilerManager) {
    _signalBus = &signalBus;
    _profilerManager = profilerManager;
    if (_profilerManager != nullptr) _profilerToken = _profilerManager->onProfilerUpdated().Add([this] { OnProfilerUpdated(); });
    gameObject().SetActive(false);
    if (_signalBus->IsDeclared<devtools::DevModeChangedSignal>()) {
        _devModeToken = _signalBus->Subscribe<devtools::DevModeChangedSignal>(
            [this](const devtools::DevModeChangedSignal& signal) { OnDevModeChanged(signal); });
    }
    if (_signalBus->IsDeclared<devtools::DevHideUISignal>()) {
        _devHideUIToken = _signalBus->Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

void UIFpsCounter::OnDestroy() {
    _profilerToken.Reset();
    _devModeToken.Reset();
    _devHideUIToken.Reset();
}

void UIFpsCounter::OnDevModeChanged(const devtools::DevModeChangedSignal& signal) { gameObject().SetActive(signal.Flag); }

void UIFpsCounter::OnDevHideUI(bool hide) { gameObject().SetActive(!hide); }

// Both bounds are exclusive: 36 is green, 35 and 26 are yellow, 25 is red. The result refers to a
// member string and is valid as long as the counter is.
const std::string& UIFpsCounter::GetFpsColor(int fps) const {
    if (fps > 35) return _greenColor;
    if (fps > 25) return _yellowColor;
    return _redColor;
}

// Lower is better here, so the tests run the other way: 19.9 is green, 20 is yellow, 35 is red.
const std::string& UIFpsCounter::GetTimeColor(float milliseconds) const {
    if (milliseconds < 20) return _greenColor;
    if (milliseconds < 35) return _yellowColor;
    return _redColor;
}

void UIFpsCounter::OnProfilerUpdated() {
    if (!gameObject().activeInHierarchy()) return;
    using devtools::ProfilerManager;
    if (platform::ui::Text* text = _fpsText.Get()) {
        std::string line = "Fps: ";
        const float rates[] = {ProfilerManager::MinFPS, ProfilerManager::FPS, ProfilerManager::MaxFPS};
        for (int i = 0; i < 3; ++i) {
            // Rounded before the colour is chosen, so colour and printed number agree: 35.4 prints
            // 35 in yellow, 35.6 prints 36 in green.
            const int fps = RoundEven(rates[i]);
            if (i > 0) line += "/";
            line += Coloured(GetFpsColor(fps), std::to_string(fps));
        }
        text->SetText(std::move(line));
    }
    if (platform::ui::Text* text = _timeText.Get()) {
        // deltaTime is in seconds, so 0.016 becomes 16.0 ms. This is the latest frame alone, not a
        // mean over the measurement.
        const float frame = platform::engine::Time::deltaTime() * 1000.0f;
        // The average is rounded to whole milliseconds before it is printed with one decimal, so
        // 16.7 shows as "17.0".
        const float average = static_cast<float>(RoundEven(ProfilerManager::AvgTime()));
        text->SetText("Time (ms): " + Coloured(GetTimeColor(frame), OneDecimal(frame)) + "/" +
                      Coloured(GetTimeColor(average), OneDecimal(average)));
    }
    if (platform::ui::Text* text = _memoryText.Get()) {
        // The suffixes tell the figures apart: r for reserved, a for allocated, m for managed
        // memory.
        text->SetText("Memory (mb): " + std::to_string(ProfilerManager::GetMemoryReserved()) + "r/" +
                      std::to_string(ProfilerManager::GetMemoryAllocated()) + "a/" +
                      std::to_string(ProfilerManager::GetManagedMemory()) + "m");
    }
}

void UIFpsCounter::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_fpsText", _fpsText);
    fields.Field("_timeText", _timeText);
    fields.Field("_memoryText", _memoryText);
    fields.Field("_redColor", _redColor);
    fields.Field("_yellowColor", _yellowColor);
    fields.Field("_greenColor", _greenColor);
}

}  // namespace ui
