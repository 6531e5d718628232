/*
 * Shows one bonus as a slot and turns taps into a start request or a purchase window. SetState
 * switches the child objects and stores the state that Update and OnButtonClick later act on; the
 * panel sets it from outside, and a tap moves Ready to Active from within. The slot is reused:
 * Construct wires it, Reinitialize binds a bonus and Despawned lets it go. The bonus is borrowed
 * and may be null between uses, hence the many tests for it.
 */
#include "ui/hud/panels/BonusPanelItem.h"

#include "app/flow/GameManager.h"
#include "app/input/InputSignals.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BonusBoosterWindow.h"

#include <cmath>

CORE_ENUM_MEMBERS(ui::BonusPanelItemState, Locked, Empty, Ready, Active)

namespace ui {

void BonusPanelItem::Construct(platform::signals::SignalBus& signalBus, WindowManager* windowManager,
                               app::GameManager* gameManager, meta::IBonusManager* bonusManager) {
    _signalBus = &signalBus;
    _windowManager = windowManager;
    _gameManager = gameManager;
    _bonusManager = bonusManager;
    ListenToButton();
    ToggleFx(false);
    // No bonus is bound yet, so this only puts the child objects into a defined condition.
    SetState(BonusPanelItemState::Empty);
}

void BonusPanelItem::ListenToButton() {
    UIButton2022* button = _button.Get();
    // Called from both Construct and Reinitialize. Comparing the address of the click list keeps a
    // reused slot from adding a second listener, which would handle each tap twice, and still
    // picks up a button that was missing earlier.
    if (button == nullptr || &button->onClick() == _listenedList) return;
    _listenedList = &button->onClick();
    _clickToken = button->onClick().Add([this] { OnButtonClick(); });
}

// Binds the bonus but does not choose a state, so the caller must follow with one, as SpawnItems
// does through UpdateItemState.
void BonusPanelItem::Reinitialize(platform::engine::SceneObject* parent, meta::IBonus* bonus) {
    ListenToButton();
    gameObject().SetParent(parent, false);
    _bonus = bonus;
    if (platform::ui::Image* icon = _iconImage.Get(); icon != nullptr && _bonusManager != nullptr && bonus != nullptr) {
        icon->SetSprite(_bonusManager->GetBriefingIcon(bonus->Settings().Type));
    }
    SetObjectActive(_countState.Get(), true);
    ShowStock();
    // Undoes any hiding from an earlier use of the slot.
    SetVisible(true);
    SetInteractable(true);
    ToggleFx(false);
}

void BonusPanelItem::Despawned() {
    // Leaving Active stops the effects, hides the overlay and ends the countdown in Update, so
    // none of it carries over to the next bonus.
    SetState(BonusPanelItemState::Ready);
    _bonus = nullptr;
}

void BonusPanelItem::OnDestroy() {
    // The click listener captures this slot and must not outlive it.
    _clickToken.Reset();
    _listenedList = nullptr;
    _bonus = nullptr;
}

// Caps the label's length: 99 reads "99", while 100 and above read "99+".
std::string BonusPanelItem::CountText(int count) { return count > 99 ? "99+" : std::to_string(count); }

void BonusPanelItem::ShowStock() {
    if (platform::ui::Text* text = _countText.Get(); text != nullptr && _bonus != nullptr) {
        text->SetText(CountText(_bonus->Settings().CountBonus));
    }
}

void BonusPanelItem::SetState(BonusPanelItemState state) {
    platform::ui::Text* text = _countText.Get();
    // White is restored on every call, so the timer colour set further down lasts only while a
    // timed bonus is active.
    if (text != nullptr) text->SetColor(platform::engine::Color::white());
    const bool timed = _bonus != nullptr && _bonus->IsTimed();
    SetObjectActive(_lockState.Get(), state == BonusPanelItemState::Locked);
    SetObjectActive(_buyState.Get(), state == BonusPanelItemState::Empty);
    SetObjectActive(_countState.Get(), state == BonusPanelItemState::Ready || state == BonusPanelItemState::Active);
    platform::ui::Image* overlay = _foregroundImage.Get();
    // True only with a bonus bound, since timed already requires one; the fill amount below can
    // therefore use the pointer without another test.
    const bool showOverlay = state == BonusPanelItemState::Active && timed;
    if (overlay != nullptr) {
        SetObjectActive(&overlay->gameObject(), showOverlay);
        if (showOverlay) overlay->SetFillAmount(_bonus->GetNormalLastTime());
    }
    // For a timed active bonus this count is brief, because Update replaces it with the remaining
    // time.
    if (state == BonusPanelItemState::Ready || state == BonusPanelItemState::Active) ShowStock();
    if (showOverlay && text != nullptr) text->SetColor(_timerTextColor);
    ToggleFx(state == BonusPanelItemState::Active);
    _currentState = state;
}

void BonusPanelItem::Update() {
    // An active bonus that is not timed keeps showing its stock.
    if (_currentState != BonusPanelItemState::Active || _bonus == nullptr || !_bonus->IsTimed()) return;
    if (platform::ui::Image* overlay = _foregroundImage.Get()) overlay->SetFillAmount(_bonus->GetNormalLastTime());
    // Halves go to the even neighbour (the default rounding mode).
    if (platform::ui::Text* text = _countText.Get()) {
        // So 2.5 reads "2", 3.5 reads "4" and 0.4 already reads "0".
        text->SetText(std::to_string(static_cast<int>(std::nearbyint(_bonus->GetLastTime()))));
    }
}

void BonusPanelItem::ToggleFx(bool active) {
    for (const auto& effect : _particleEffects) {
        platform::engine::ParticleSystem* particles = effect.Get();
        if (particles == nullptr) continue;
        if (active) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

void BonusPanelItem::OnButtonClick() {
    // These tests come before any side effect, so a tap on a locked or running slot neither starts
    // the level nor sends a signal.
    if (_currentState == BonusPanelItemState::Locked || _currentState == BonusPanelItemState::Active) return;
    if (_bonus == nullptr) return;
    if (_gameManager != nullptr) {
        const save::GameState state = _gameManager->GetCurrentState();
        if (state == save::GameState::GameOver || state == save::GameState::Victory) return;
        // A bonus tap starts the level as a first tap on the map does.
        if (state == save::GameState::PreGameplay) _gameManager->ChangeState(save::GameState::Gameplay);
    }
    // Sent for Ready and Empty slots alike, before either acts on the tap.
    if (_signalBus != nullptr) _signalBus->TryFire(app::WorkerDropedSignal{});
    const core::BonusType type = _bonus->Settings().Type;
    if (_currentState == BonusPanelItemState::Ready) {
        // Set before the signal is fired: a refresh triggered by the start then has the last word,
        // and a further tap meanwhile is ignored.
        SetState(BonusPanelItemState::Active);
        if (_signalBus != nullptr) _signalBus->Fire(meta::StartBonusSignal{type});
    } else if (_currentState == BonusPanelItemState::Empty && _windowManager != nullptr) {
        // The slot stays Empty here; a later refresh by the panel picks up a changed count.
        BonusBoosterWindow::WindowParams params;
        params.IsBonus = true;
        params.WindowState = BonusBoosterWindow::EWindowState::Buy;
        params.BonusType = type;
        _windowManager->Show<BonusBoosterWindow>({params});
    }
}

bool BonusPanelItem::Visible() const { return gameObject().activeSelf(); }

void BonusPanelItem::SetVisible(bool visible) { gameObject().SetActive(visible); }

bool BonusPanelItem::Interactable() const {
    const UIButton2022* button = _button.Get();
    // A slot without a button reads as not interactable.
    return button != nullptr && button->Interactable();
}

void BonusPanelItem::SetInteractable(bool interactable) {
    if (UIButton2022* button = _button.Get()) button->SetInteractable(interactable);
}

void BonusPanelItem::SetObjectActive(platform::engine::SceneObject* object, bool active) {
    // Accepts null so that SetState can pass references that are not assigned.
    if (object != nullptr) object->SetActive(active);
}

void BonusPanelItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_foregroundImage", _foregroundImage);
    fields.Field("_iconImage", _iconImage);
    fields.Field("_lockState", _lockState);
    fields.Field("_buyState", _buyState);
    fields.Field("_countState", _countState);
    fields.Field("_countText", _countText);
    fields.Field("_timerTextColor", _timerTextColor);
    fields.Field("_button", _button);
    fields.Field("_particleEffects", _particleEffects);
}

}  // namespace ui
