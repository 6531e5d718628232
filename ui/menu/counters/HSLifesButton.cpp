/*
 * Draws the lives counter from the energy manager's current state. UpdateState picks one of three
 * layouts (infinite, full, refilling) and sets the visibility of the objects each one concerns;
 * ShowTimer writes the countdown. Creation, the energy signal and the frame update all lead to
 * UpdateState, so it has to be cheap to repeat: _shownCount and _shownSeconds remember what was
 * last written and let it skip unchanged texts.
 */
#include "ui/menu/counters/HSLifesButton.h"

#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/LifeStorageWindow.h"

#include <chrono>
#include <cmath>

namespace ui {

namespace {

template <class T>
void ShowObjectOf(const platform::engine::ObjectRef<T>& ref, bool shown) {
    if (T* component = ref.Get()) {
        // Touches the object only when its state differs, since this runs for several objects in
        // every frame.
        if (component->gameObject().activeSelf() != shown) component->gameObject().SetActive(shown);
    }
}

}  // namespace

void HSLifesButton::Construct(meta::IEnergyManager* energyManager, core::ILocalizationSystem* localizationSystem) {
    _energyManager = energyManager;
    _localizationSystem = localizationSystem;
}

void HSLifesButton::OnCreated() {
    HomeScreenButton::OnCreated();
    UpdateState();
    _flyIn.Register(_signalBus, transform().position(), [this] { DoShake(); });
    if (_signalBus != nullptr && _signalBus->IsDeclared<save::EnergyCountChangedSignal>()) {
        _energyChanged =
            _signalBus->Subscribe<save::EnergyCountChangedSignal>([this](const auto&) { UpdateState(); });
    }
}

void HSLifesButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    _energyChanged = {};
    _flyIn.Unregister();
}

// The countdown moves on without any signal, so it has to be polled.
void HSLifesButton::Update() { UpdateState(); }

void HSLifesButton::ShowTimer(std::int64_t seconds) {
    ShowObjectOf(_lifesTimer, true);
    // Without localization the method leaves before _shownSeconds is stored, so the text is still
    // written once localization is there.
    if (seconds == _shownSeconds || _localizationSystem == nullptr) return;
    _shownSeconds = seconds;
    if (platform::ui::Text* text = _lifesTimer.Get()) {
        text->SetText(core::FormatHelper::FormatGenericCountDown(
            *_localizationSystem, std::chrono::duration_cast<core::TimeSpan>(std::chrono::seconds(seconds))));
    }
}

void HSLifesButton::UpdateState() {
    if (_energyManager == nullptr) return;
    // Whole seconds, rounded down and never negative: 59.9 gives 59, and -0.4 is floored to -1 and
    // then raised to 0. The text therefore changes at most once a second while the time runs down.
    const std::int64_t seconds =
        static_cast<std::int64_t>(std::max(0.0f, std::floor(_energyManager->TimeToRestore())));
    // Tested before the count and the full state, so infinite lives win over both. The count text
    // is left alone while hidden and is compared again once the infinite period is over.
    if (_energyManager->IsInfinity()) {
        ShowObjectOf(_lifesValue, false);
        ShowTimer(seconds);
        ShowObjectOf(_lifesFull, false);
        ShowObjectOf(_lifesAddIcon, false);
        return;
    }
    const std::int64_t count = _energyManager->GetCurrentEnergy();
    if (count != _shownCount) {
        _shownCount = count;
        if (platform::ui::Text* text = _lifesValue.Get()) text->SetText(std::to_string(count));
    }
    ShowObjectOf(_lifesValue, true);
    if (_energyManager->IsFull()) {
        ShowObjectOf(_lifesFull, true);
        // Hiding keeps both the timer's text and _shownSeconds, so the two still agree when the
        // timer is shown again.
        ShowObjectOf(_lifesTimer, false);
        ShowObjectOf(_lifesAddIcon, false);
        return;
    }
    ShowTimer(seconds);
    ShowObjectOf(_lifesAddIcon, true);
    ShowObjectOf(_lifesFull, false);
}

void HSLifesButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<LifeStorageWindow>();
}

void HSLifesButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    fields.Field("_lifesValue", _lifesValue);
    fields.Field("_lifesTimer", _lifesTimer);
    fields.Field("_lifesAddIcon", _lifesAddIcon);
    fields.Field("_lifesFull", _lifesFull);
}

}  // namespace ui
