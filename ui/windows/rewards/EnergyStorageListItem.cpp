/*
 * Turns one stored pack of lives into a reusable list row. The services and the button press are
 * wired once in Construct; each spawn then passes a pack to Reinitialize, which undoes what the
 * previous use left on the row and writes the texts. A press checks for full lives, hands the
 * pack's id to the storage manager and starts three tweens that collapse the row. Those tweens and
 * the language subscription outlast single calls, so Reinitialize and Despawned have to end them
 * before the row serves another pack.
 */
#include "ui/windows/rewards/EnergyStorageListItem.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/UIButtonPressHandler.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"

#include <array>
#include <string_view>

namespace ui {

namespace {

// Shared by the scale, height and fade tweens: the fade's completion deactivates the row, so equal
// lengths let the row reach zero height before it disappears.
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

// The enum value is used directly as the index, so the names must stay in the order of
// ESourceType. Value 3 gives "ui.energystorage.user.source"; a value of 12 or more gives
// "ui.energystorage.unknown.source", and a negative one does too, since the cast to size_t makes
// it huge.
std::string EnergyStorageSourceKey(meta::EnergyStorage::ESourceType type) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "levelchest", "starchest", "adchest",        "user", "initial", "superadchest",
        "challengechest", "eventchest", "resourceschest", "dailyreward", "mail", "promochest"};
    const auto index = static_cast<std::size_t>(type);
    const std::string_view name = index < kNames.size() ? kNames[index] : std::string_view("unknown");
    return "ui.energystorage." + std::string(name) + ".source";
}

void EnergyStorageListItem::Construct(meta::IEnergyManager* energyManager, WindowManager& windowManager,
                                      meta::IEnergyStorageManager* energyStorageManager,
                                      core::ILocalizationSystem* localizationSystem,
                                      platform::signals::SignalBus& signalBus) {
    _energyManager = energyManager;
    _windowManager = &windowManager;
    _energyStorageManager = energyStorageManager;
    _localizationSystem = localizationSystem;
    _signalBus = &signalBus;
    // The full size is recorded here, before a press can shrink the row; Reinitialize restores it
    // on each spawn. Reading it later could capture a height of 0.
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_rectTransform != nullptr) _initSize = _rectTransform->sizeDelta();
    _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    if (platform::ui::Button* button = _receiveButton.Get()) {
        auto* handler = button->gameObject().GetComponent<UIButtonPressHandler>();
        if (handler == nullptr) handler = &button->gameObject().AddComponent<UIButtonPressHandler>();
        _press = handler->OnPress().Add([this] { OnReceiveClick(); });
    }
}

// The kills come before the resets, one for each target that OnReceiveClick animates (transform,
// rect, canvas group). A collapse still running from the previous pack would otherwise keep
// writing over the restored scale, size and alpha.
void EnergyStorageListItem::Reinitialize(meta::EnergyStorage life) {
    platform::tween::Kill(&transform());
    if (_rectTransform != nullptr) {
        platform::tween::Kill(_rectTransform);
        _rectTransform->SetSizeDelta(_initSize);
    }
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_canvasGroup != nullptr) {
        platform::tween::Kill(_canvasGroup);
        _canvasGroup->SetAlpha(1.0f);
    }
    // The pack has to be stored before Localize runs, because the source and amount captions are
    // built from it.
    _life = std::move(life);
    Localize();
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        // Assigning the token replaces the one from an earlier spawn, so the row holds one
        // language subscription at a time.
        _localizationChanged = _signalBus->Subscribe<app::LocalizationChangedSignal>([this](const auto&) { Localize(); });
    }
}

void EnergyStorageListItem::Despawned() { _localizationChanged = {}; }

// Runs on spawn and again at each language change, so it rebuilds the texts from _life alone.
// Labels that are not set are skipped one by one.
void EnergyStorageListItem::Localize() {
    if (_localizationSystem == nullptr) return;
    if (auto* caption = _receiveButtonText.Get()) caption->SetText(_localizationSystem->_("ui.energystorage.get"));
    if (auto* source = _sourceText.Get()) {
        // A player's name (a pack from a clan mate) enters the caption as plain text.
        const std::string name[] = {platform::ui::RichText::Escape(_life.SourceName)};
        source->SetText(_localizationSystem->_(EnergyStorageSourceKey(_life.SourceType), name));
    }
    if (auto* amount = _reasonText.Get()) {
        const std::string count[] = {std::to_string(_life.Count)};
        amount->SetText(_localizationSystem->_("ui.energystorage.energy", count));
    }
}

// A row without a button counts as off.
bool EnergyStorageListItem::IsToggledOn() const {
    const platform::ui::Button* button = _receiveButton.Get();
    return button != nullptr && button->interactable();
}

void EnergyStorageListItem::Toggle(bool on) {
    if (platform::ui::Button* button = _receiveButton.Get()) button->SetInteractable(on);
}

float EnergyStorageListItem::Alpha() const { return _canvasGroup != nullptr ? _canvasGroup->alpha() : 1.0f; }

// The click sound plays even when the press is then refused. The full-lives check must come before
// ConsumeEnergy, because a consumed pack is not put back here.
void EnergyStorageListItem::OnReceiveClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    if (_energyManager == nullptr || _energyStorageManager == nullptr) return;
    if (_energyManager->IsFull()) {
        if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.lifes.full");
        return;
    }
    // A pack already gone consumes nothing; the row still shrinks away.
    _energyStorageManager->ConsumeEnergy(_life.Id);
    platform::tween::DOScaleY(transform(), 0.0f, kShrinkSeconds);
    if (_rectTransform != nullptr) {
        // Scaling leaves sizeDelta untouched, so the height is brought to 0 separately while the
        // width keeps its current value.
        platform::tween::DOSizeDelta(*_rectTransform, {_rectTransform->sizeDelta().x, 0.0f}, kShrinkSeconds);
    }
    if (_canvasGroup != nullptr) {
        // The row may be destroyed during the half second of the fade, so the completion goes
        // through an ObjectRef and does nothing when the row is gone.
        platform::engine::ObjectRef<EnergyStorageListItem> self(this);
        platform::tween::DOFade(*_canvasGroup, 0.0f, kShrinkSeconds).OnComplete([self] {
            if (EnergyStorageListItem* item = self.Get()) item->gameObject().SetActive(false);
        });
    }
}

// Both callbacks capture this, so their tokens are released before the row goes away.
void EnergyStorageListItem::OnDestroy() {
    _press.Reset();
    _localizationChanged = {};
}

void EnergyStorageListItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_reasonText", _reasonText);
    fields.Field("_receiveButton", _receiveButton);
    fields.Field("_receiveButtonText", _receiveButtonText);
    fields.Field("_sourceText", _sourceText);
}

}  // namespace ui
