/*
 * Prepares a pooled reward icon for each spawn and restores it on return. Construct finds the
 * parts once, Reinitialize fills them from the Settings of the spawn, and Despawned undoes what a
 * flight or a hidden count changed. The image and text may be missing, in which case their steps
 * are skipped.
 */
#include "fx/effects/rewards/FXDroppableItem.h"

#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "core/time/TimeSpan.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace fx {

namespace {
// A float as the default number format writes it: 5 is "5", 2.5 is "2.5".
std::string PlainNumber(float value) {
    char buffer[32];
    // Seven significant digits are kept, so 1234567 stays whole while 12345678 becomes
    // "1.234568e+07". The longest result is far shorter than the buffer.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}
}  // namespace

void FXDroppableItem::Construct(core::ILocalizationSystem* localizationSystem) {
    _localizationSystem = localizationSystem;
    _icon = gameObject().GetComponentInChildren<platform::ui::Image>(true);
    _text = gameObject().GetComponentInChildren<platform::ui::Text>(true);
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _canvasGroup->SetAlpha(0.0f);
}

std::string FXDroppableItem::CountText(const Settings& settings, const core::ILocalizationSystem* localizationSystem) {
    switch (settings.CountFormat) {
        case FXDroppableItemCountFormat::PlusCount: return "+" + PlainNumber(settings.Count);
        case FXDroppableItemCountFormat::XCount: return "x" + PlainNumber(settings.Count);
        case FXDroppableItemCountFormat::Time: {
            // Without localization the seconds appear as a bare number, so 90 gives "90".
            if (localizationSystem == nullptr) return PlainNumber(settings.Count);
            // Multiplying in double before the cast keeps fractions of a second: 1.5 becomes one
            // and a half times kTicksPerSecond. Infinity and NaN have no integer value, and
            // casting them is undefined, so they count as 0 ticks.
            const auto ticks = std::isfinite(settings.Count)
                                   ? static_cast<std::int64_t>(static_cast<double>(settings.Count) *
                                                               core::timespan::kTicksPerSecond)
                                   : 0;
            return core::FormatHelper::FormatGenericCountDown(*localizationSystem, core::TimeSpan(ticks));
        }
    }
    return PlainNumber(settings.Count);
}

void FXDroppableItem::Reinitialize(platform::engine::Vector3 position, Settings settings) {
    transform().SetPosition(position);
    // Flights scale the icon, so each spawn starts again from full size and full alpha.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1.0f);
    if (_icon != nullptr) _icon->SetSpriteData(settings.Icon);
    if (_text != nullptr) {
        _text->SetText(CountText(settings, _localizationSystem));
        _text->gameObject().SetActive(settings.ShowCount);
    }
}

void FXDroppableItem::Despawned() {
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Reinitialize may have switched the label off for a spawn without a count.
    if (_text != nullptr) _text->gameObject().SetActive(true);
}

}  // namespace fx
