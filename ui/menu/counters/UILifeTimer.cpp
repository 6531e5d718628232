/*
 * Alternates between a countdown text and a "full" text, driven by the seconds passed to SetTimer.
 * Construct makes just the countdown active, and SwapText later flips both, so Construct has to
 * come before the first SetTimer. The object measures no time itself.
 */
#include "ui/menu/counters/UILifeTimer.h"

#include "app/text/LocalizationChangedSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ui {

namespace {

// The sign goes before the padding, so -5 becomes "-05"; numbers above 99 keep all their digits.
void LifeTimerAppendTwoDigits(std::string& out, std::int64_t value) {
    if (value < 0) out.push_back('-');
    const std::int64_t magnitude = std::llabs(value);
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
}

bool LifeTimerShown(const platform::engine::ObjectRef<platform::ui::Text>& text) {
    const platform::ui::Text* component = text.Get();
    return component != nullptr && component->gameObject().activeSelf();
}

void LifeTimerShow(const platform::engine::ObjectRef<platform::ui::Text>& text, bool shown) {
    if (platform::ui::Text* component = text.Get()) component->gameObject().SetActive(shown);
}

}  // namespace

void UILifeTimer::Construct(core::ILocalizationSystem* localizationSystem, platform::signals::SignalBus& signalBus) {
    _localizationSystem = localizationSystem;
    LifeTimerShow(_timer, true);
    LifeTimerShow(_full, false);
    if (signalBus.IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged = signalBus.Subscribe<app::LocalizationChangedSignal>([](const auto&) {});
    }
}

void UILifeTimer::SetTimer(double time) {
    if (time > 0) {
        // Swaps only when the countdown is hidden, so repeated calls just rewrite the number. The
        // test is on the raw time: 0.4 still shows the countdown, as "00:00".
        if (!LifeTimerShown(_timer)) SwapText();
        if (platform::ui::Text* text = _timer.Get()) text->SetText(TimeToString(time));
    } else if (!LifeTimerShown(_full)) {
        SwapText();
    }
}

// Flips each text from its own state, so it exchanges them only while exactly one is active. Were
// both active, both would end up hidden.
void UILifeTimer::SwapText() {
    const bool timer = LifeTimerShown(_timer);
    const bool full = LifeTimerShown(_full);
    LifeTimerShow(_timer, !timer);
    LifeTimerShow(_full, !full);
}

std::string UILifeTimer::TimeToString(double time) {
    const auto whole = static_cast<std::int64_t>(std::trunc(time));
    const std::int64_t hours = whole / 3600;
    // Takes the hours off and truncates what remains: 3725.9 gives 1 hour and a rest of 125, hence
    // "01:02:05".
    const auto rest = static_cast<std::int64_t>(std::trunc(time - static_cast<double>(hours * 3600)));
    std::string out;
    // The hours part is left out when zero, so 59.5 reads "00:59".
    if (hours != 0) {
        LifeTimerAppendTwoDigits(out, hours);
        out.push_back(':');
    }
    LifeTimerAppendTwoDigits(out, rest / 60);
    out.push_back(':');
    LifeTimerAppendTwoDigits(out, rest % 60);
    return out;
}

void UILifeTimer::OnDestroy() { _localizationChanged = {}; }

void UILifeTimer::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_timer", _timer);
    fields.Field("_full", _full);
}

void UILifeTimerInstaller::InstallBindings() {
    Container().Bind<UILifeTimer>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
}

}  // namespace ui
