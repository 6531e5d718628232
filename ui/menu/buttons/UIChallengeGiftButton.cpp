/*
 * Decides from the active save whether its object is shown, and keeps the caption in the current
 * language. Construct stores the services, hooks the press and the signals, then runs OnLocalize
 * and Initialize once by hand; from then on the signals call those two again. Neither keeps a
 * result in a field, so each run reads the save, the settings and the language afresh.
 */
#include "ui/menu/buttons/UIChallengeGiftButton.h"

#include "app/flow/GameManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

#include <string>

namespace ui {

void UIChallengeGiftButton::Construct(core::ILocalizationSystem* localizationSystem, app::GameManager* gameManager,
                                      MenuWindowManager*, platform::signals::SignalBus& signalBus,
                                      save::ISaveManager* saveManager) {
    // The pointers are stored before anything is hooked up, because the lambdas below capture this
    // and read them when they run.
    _localizationSystem = localizationSystem;
    _gameManager = gameManager;
    _signalBus = &signalBus;
    _saveManager = saveManager;
    if (platform::ui::Button* button = _button.Get()) {
        _clicks.push_back(button->onClick().Add([this] { OnChallengeGiftButton(); }));
        _clicks.push_back(button->onClick().Add([this] { PlayClickSound(_signalBus); }));
    }
    _subscriptions.push_back(
        ListenIfDeclared<app::LocalizationChangedSignal>(_signalBus, [this](const app::LocalizationChangedSignal&) { OnLocalize(); }));
    _subscriptions.push_back(
        ListenIfDeclared<save::ResetProgressSignal>(_signalBus, [this](const save::ResetProgressSignal&) { Initialize(); }));
    _subscriptions.push_back(
        ListenIfDeclared<save::SaveReloadSignal>(_signalBus, [this](const save::SaveReloadSignal&) { Initialize(); }));
    OnLocalize();
    Initialize();
}

void UIChallengeGiftButton::OnDestroy() {
    _subscriptions.clear();
    _clicks.clear();
}

void UIChallengeGiftButton::Initialize() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // With no active save or no game manager there is nothing to compare, so the object keeps the
    // active state it already had.
    if (profile == nullptr || _gameManager == nullptr) return;
    // Both limits are inclusive. Levels count from zero, so with a MaxLevel of 50 a stored level
    // of 49 hides the button and 50 lets the points decide.
    gameObject().SetActive(profile->GetCurrentLevel() >= _gameManager->GetGameSettings().MaxLevel &&
                           profile->GetCurrentChallengePoint() >= _gameManager->GetChallengeSettings().PointForGift);
}

void UIChallengeGiftButton::OnLocalize() {
    if (platform::ui::Text* text = _buttonText.Get()) {
        // Without a localization system the key itself becomes the caption.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_("ui.mainmenu.challenge_gift_button")
                                                     : std::string("ui.mainmenu.challenge_gift_button"));
    }
}

void UIChallengeGiftButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_button", _button);
    fields.Field("_buttonText", _buttonText);
}

}  // namespace ui
