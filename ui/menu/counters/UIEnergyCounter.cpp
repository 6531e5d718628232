/*
 * Draws the lives state held by the energy manager, splitting the work by how often it changes.
 * UpdateCount runs at injection and on each change signal, and sets the count text and which
 * objects are visible. UpdateTimer runs every frame and rewrites the countdown only when its whole
 * second or its mode differs from the remembered one. Both read the manager afresh, so the
 * signal's payload is ignored.
 */
#include "ui/menu/counters/UIEnergyCounter.h"

#include "app/text/LocalizationSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"

#include <array>
#include <cmath>

namespace ui {

namespace {

// Compares with the object's own active flag, not that of its parents, and skips the switch when
// nothing would change, since this is reached every frame.
void EnergyCounterShow(platform::engine::SceneObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

// Switches the whole object that carries the component; an empty reference is passed over.
template <class T>
void EnergyCounterShowOf(const platform::engine::ObjectRef<T>& ref, bool shown) {
    if (T* component = ref.Get()) EnergyCounterShow(&component->gameObject(), shown);
}

// With twoDigits, 5 becomes "05" and 12 stays "12"; the leading part of a clock is written without
// padding.
void EnergyCounterAppendNumber(std::string& out, std::int64_t value, bool twoDigits) {
    if (twoDigits && value < 10) out.push_back('0');
    out += std::to_string(value);
}

}  // namespace

void UIEnergyCounter::Construct(platform::signals::SignalBus& signalBus, meta::IEnergyManager& energyManager,
                                core::ILocalizationSystem* localizationSystem) {
    _energyManager = &energyManager;
    _localizationSystem = localizationSystem;
    UpdateCount();
    if (signalBus.IsDeclared<save::EnergyCountChangedSignal>()) {
        _energyChanged =
            signalBus.Subscribe<save::EnergyCountChangedSignal>([this](const auto&) { UpdateCount(); });
    }
}

void UIEnergyCounter::UpdateCount() {
    if (_energyManager == nullptr) return;
    const std::int32_t count = _energyManager->GetCurrentEnergy();
    const std::int32_t maximum = _energyManager->GetMaximumEnergy();
    // The remembered values start at -1, so a first real count is always written. The text is kept
    // current even while infinite lives hide it, so it is right when they end.
    if (count != _shownCount || maximum != _shownMaximum) {
        _shownCount = count;
        _shownMaximum = maximum;
        if (platform::ui::Text* text = _count.Get()) {
            text->SetText(std::to_string(count) + "/" + std::to_string(maximum));
        }
    }
    const bool infinite = _energyManager->IsInfinity();
    EnergyCounterShowOf(_count, !infinite);
    EnergyCounterShowOf(_infinity, infinite);
    // Infinite lives need the countdown even when the count is full, so they override IsFull.
    const bool timerShown = !_energyManager->IsFull() || infinite;
    EnergyCounterShow(_timerBackground.Get(), timerShown);
    EnergyCounterShowOf(_timer, timerShown);
}

void UIEnergyCounter::UpdateTimer() {
    if (_energyManager == nullptr) return;
    const bool infinite = _energyManager->IsInfinity();
    // Full and finite lives have nothing to count down; the visibility then stays as UpdateCount
    // left it.
    if (_energyManager->IsFull() && !infinite) return;
    const float t = _energyManager->TimeToRestore();
    // Tests the untruncated time: at 0.5 seconds the timer is still visible and reads zero, and it
    // hides once the time reaches 0.
    EnergyCounterShow(_timerBackground.Get(), t > 0);
    EnergyCounterShowOf(_timer, t > 0);
    const auto seconds = static_cast<std::int64_t>(std::trunc(t));
    const Shown mode = infinite ? Shown::Infinity : Shown::Restore;
    // The mode is compared as well because the same second reads differently in each: 5400 gives
    // "30:00" inside the restore text but "1:30:00" for infinite lives.
    if (mode == _shownTimer && seconds == _shownSeconds) return;
    _shownTimer = mode;
    _shownSeconds = seconds;
    if (platform::ui::Text* text = _timer.Get()) {
        text->SetText(infinite ? InfinityText(_localizationSystem, seconds) : RestoreText(_localizationSystem, seconds));
    }
}

std::string UIEnergyCounter::RestoreText(const core::ILocalizationSystem* localizationSystem, std::int64_t seconds) {
    std::string clock;
    EnergyCounterAppendNumber(clock, (seconds / 60) % 60, false);
    clock.push_back(':');
    EnergyCounterAppendNumber(clock, seconds % 60, true);
    // Without a localization system the bare clock is returned, for example "1:05" for 65 seconds.
    if (localizationSystem == nullptr) return clock;
    const std::array<std::string, 1> args{std::move(clock)};
    return localizationSystem->_("ui.energy.timer", args);
}

std::string UIEnergyCounter::InfinityText(const core::ILocalizationSystem* localizationSystem, std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    std::string out;
    // Strictly more than 24 whole hours: 89999 seconds still gives "24:59:59", while 90000 is 25
    // hours and gives 1 day, the remainder being dropped.
    if (hours > 24) {
        const std::int64_t days = hours / 24;
        // The day count selects the key of the matching word form; the key itself is printed when
        // there is no localization system.
        const std::string key = app::LocalizationSystem::GetDeclension(static_cast<int>(days), "ui.universal.day");
        out = std::to_string(days);
        out.push_back(' ');
        out += localizationSystem != nullptr ? localizationSystem->_(key) : key;
        return out;
    }
    if (hours >= 1) {
        EnergyCounterAppendNumber(out, hours, false);
        out.push_back(':');
        EnergyCounterAppendNumber(out, (seconds / 60) % 60, true);
    } else {
        EnergyCounterAppendNumber(out, (seconds / 60) % 60, false);
    }
    out.push_back(':');
    EnergyCounterAppendNumber(out, seconds % 60, true);
    return out;
}

platform::engine::Vector3 UIEnergyCounter::GetPosition() { return transform().position(); }

void UIEnergyCounter::OnDestroy() { _energyChanged = {}; }

void UIEnergyCounter::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_count", _count);
    fields.Field("_timer", _timer);
    fields.Field("_infinity", _infinity);
    fields.Field("_timerBackground", _timerBackground);
}

}  // namespace ui
