/*
 * Runs the form that founds a clan, from typing to payment. The validators filter the text as it
 * is typed, the arrows change the type and level kept in the form, and a click on create checks
 * name and coins, then goes on to Create directly or by way of the name window. Create sends the
 * request, and its answer charges the coins or makes the button usable again. Dialogs and requests
 * can end after the form is gone, so their callbacks check the _alive token before they touch it.
 */
#include "ui/menu/clanstab/CreateList.h"

#include "analytics/core/EAnalyticsItemType.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "ui/menu/clanstab/ClansTabLanguage.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/buttons/UIChangeButton.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"

#include <exception>

namespace ui {

namespace {

// Cuts ASCII white space at both ends and keeps it inside: for "  Ab c " first is 2 and last is 5,
// so 4 characters, "Ab c", remain. A text of blanks only gives an empty string.
std::string CreateListTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Runs after the injection of ContentList, whose signal bus is used here without a check. Each
// control is optional: a reference that isn't set just gets no listener.
void CreateList::Construct(WindowManager* windowManager, app::GameManager* gameManager, meta::ICoinManager* coinManager,
                           MenuWindowManager* menuWindowManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                           meta::IEconomicSystem* economicSystem) {
    _windowManager = windowManager;
    _gameManager = gameManager;
    _coinManager = coinManager;
    _menuWindowManager = menuWindowManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _economicSystem = economicSystem;
    if (_signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
    Localize();
    if (platform::ui::Button* create = _createButton.Get()) _createClick = create->onClick().Add([this] { OnCreateClick(); });
    // There are only two types, so both arrows do the same: they flip it.
    if (platform::ui::Button* left = _typeLeft.Get()) _leftClick = left->onClick().Add([this] { NextType(); });
    if (platform::ui::Button* right = _typeRight.Get()) _rightClick = right->onClick().Add([this] { NextType(); });
    // The change buttons and the validators hand out plain numbers, not tokens that let go by
    // themselves, so OnDestroy has to give these back by hand.
    if (UIChangeButton* down = _levelDown.Get()) _downListener = down->AddListener([this] { DecreaseLevel(); });
    if (UIChangeButton* up = _levelUp.Get()) _upListener = up->AddListener([this] { IncreaseLevel(); });
    if (platform::ui::InputField* name = _nameInput.Get()) {
        _nameValidator = name->AddValidator(
            [this](const std::string& text, int index, char32_t added) { return OnValidateInput(text, index, added); });
    }
    if (platform::ui::InputField* description = _descriptionInput.Get()) {
        _descriptionValidator = description->AddValidator([this](const std::string& text, int index, char32_t added) {
            return OnValidateDescriptionInput(text, index, added);
        });
    }
    ChangeType(_isOpenType);
    if (platform::ui::Text* price = _priceText.Get()) price->SetText(std::to_string(CreatePrice()));
    // Starts at the hidden size so that the first Show grows from 0.2 to 1 like the later ones.
    transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

// Reads the current economy at each call, so the value isn't kept in the form. Without an economic
// system the price is 0.
std::int32_t CreateList::CreatePrice() const {
    return _economicSystem != nullptr ? _economicSystem->CurrentEconomy().ClansSettings.CreatePrice : 0;
}

// Rewrites the texts from their keys, at injection and again when the language changes. The type's
// text depends on the form's state, so it is chosen anew here; text typed by the player isn't
// touched.
void CreateList::Localize() {
    if (_localizationSystem == nullptr) return;
    const core::ILocalizationSystem& texts = *_localizationSystem;
    auto set = [](platform::ui::Text* text, std::string value) {
        if (text != nullptr) text->SetText(std::move(value));
    };
    set(_nameLabel.Get(), texts._("ui.tabs.clans.name_label"));
    set(_namePlaceholder.Get(), texts._("ui.tabs.clans.searchinput"));
    set(_descriptionLabel.Get(), texts._("ui.tabs.clans.description_label"));
    set(_descriptionPlaceholder.Get(), texts._("ui.tabs.clans.description"));
    set(_typeLabel.Get(), texts._("ui.tabs.clans.type_label"));
    set(_typeValue.Get(), texts._(_isOpenType ? "ui.tabs.clans.type_open" : "ui.tabs.clans.type_close"));
    set(_levelLabel.Get(), texts._("ui.tabs.clans.level_label"));
    set(_createLabel.Get(), texts._("ui.tabs.clans.create"));
    ShowLevel();
}

void CreateList::Show() {
    gameObject().SetActive(true);
    // Brings a tween still running on the transform to its end first, so that two of them don't
    // drive the scale at once.
    platform::tween::Complete(transform());
    platform::tween::DOScale(transform(), 1.0f, kScaleSeconds);
    SetCreateInteractable(true);
}

void CreateList::Hide() {
    ContentList::Hide();
    // Puts the small size back so that the next Show has something to grow from.
    transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

void CreateList::ChangeType(bool open) {
    _isOpenType = open;
    if (platform::ui::Text* value = _typeValue.Get(); value != nullptr && _localizationSystem != nullptr) {
        value->SetText(_localizationSystem->_(open ? "ui.tabs.clans.type_open" : "ui.tabs.clans.type_close"));
    }
}

void CreateList::NextType() { ChangeType(!_isOpenType); }

void CreateList::ShowLevel() {
    if (platform::ui::Text* value = _levelValue.Get()) value->SetText(std::to_string(_minLevel));
}

// Steps up by one, then applies two limits: the game's highest level cuts the value silently, the
// player's own level takes the step back with a message. At level 5 the value can reach 6; the
// next step makes 7, which is more than 5 + 1, so it returns to 6.
void CreateList::IncreaseLevel() {
    ++_minLevel;
    // Without a game manager the new value is its own limit, so only the check on the player's
    // level remains.
    const int maxLevel = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : _minLevel;
    if (_minLevel > maxLevel) _minLevel = maxLevel;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // With no active profile the player counts as level 0, which allows a minimum of 0 or 1.
    const int current = profile != nullptr ? profile->GetCurrentLevel() : 0;
    if (_minLevel > current + 1) {
        --_minLevel;
        Toast("ui.tabs.clans.level_error");
    }
    ShowLevel();
}

void CreateList::DecreaseLevel() {
    // The floor is 0; a further step down leaves the value there without a message.
    if (_minLevel > 0) --_minLevel;
    ShowLevel();
}

// Returns the character to accept it and 0 to refuse it. A 0 coming in is handed back without a
// message, and without a clans manager there is no rule to check, so everything passes.
char32_t CreateList::OnValidateInput(const std::string&, int, char32_t added) {
    if (added == 0 || _clansManager == nullptr) return added;
    // The clan rule takes a single UTF-16 unit. A character above 0xFFFF, such as most emoji,
    // doesn't fit in one and is refused before the cast could cut it into a different character.
    if (added <= 0xFFFF && _clansManager->IsMatchChar(static_cast<char16_t>(added))) return added;
    Toast("ui.tabs.clans.locked_char");
    return 0;
}

// Works like the name's check, but asks the rule for descriptions.
char32_t CreateList::OnValidateDescriptionInput(const std::string&, int, char32_t added) {
    if (added == 0 || _clansManager == nullptr) return added;
    if (added <= 0xFFFF && _clansManager->IsMatchDescriptionChar(static_cast<char16_t>(added))) return added;
    Toast("ui.tabs.clans.locked_char");
    return 0;
}

// The checks run in a fixed order, name, coins, then the player's own name, and the first that
// fails ends the click with nothing sent.
void CreateList::OnCreateClick() {
    platform::ui::InputField* nameInput = _nameInput.Get();
    const std::string name = CreateListTrim(nameInput != nullptr ? nameInput->text() : std::string());
    // The trimmed name goes back into the field, so the player sees the name that is checked and
    // sent.
    if (nameInput != nullptr) nameInput->SetText(name);
    // The fallback of 3 counts only without a clans manager. With a minimum of 3, " Ab " is
    // trimmed to 2 characters and refused.
    const int minimum = _clansManager != nullptr ? _clansManager->GetSettings().MinClanOrUserNameLength : 3;
    if (SetNameWindow::Utf16Length(name) < minimum) {
        Sound(true);
        Toast("ui.tabs.clans.empty_input");
        return;
    }
    // A missing wallet counts as too few coins. This only checks; nothing is taken until the clan
    // is confirmed.
    if (_coinManager == nullptr || !_coinManager->HasCount(CreatePrice())) {
        Sound(true);
        if (_windowManager != nullptr) {
            // The button's callback holds the window manager and not the form, since the dialog
            // may still be open when the form is gone.
            WindowManager* windows = _windowManager;
            GenericDialogWindow::WindowParams params;
            params.HeaderText = "ui.common.error";
            params.DescriptionText = "ui.common.error.no_coins";
            params.LocalizeText = true;
            params.AllowCloseButton = true;
            params.Buttons.push_back(DialogButton("ui.common.ok", GenericDialogWindow::ButtonState::Green,
                                                  [windows] { windows->Show<PremiumMarketWindow>(); }));
            _windowManager->Show<GenericDialogWindow>({params});
        }
        return;
    }
    const platform::ui::InputField* descriptionInput = _descriptionInput.Get();
    // The description is sent as typed: it is neither trimmed nor checked for length here.
    const std::string description = descriptionInput != nullptr ? descriptionInput->text() : std::string();
    Sound(false);
    // Without a profile manager the player's name counts as generated and the name window opens.
    // Without a menu window manager there is no window to ask with, so the clan is founded at
    // once.
    if ((_profileManager != nullptr && _profileManager->IsCustomName()) || _menuWindowManager == nullptr) {
        Create(name, description);
        return;
    }
    // The name checked here is the one founded, whatever the field holds when the window closes.
    std::weak_ptr<bool> alive = _alive;
    _menuWindowManager->Show<SetNameWindow>({SetNameWindow::WindowParams{[this, alive, name, description](bool changed) {
        // Closing the window without a new name founds nothing, and the create button stays usable
        // because Create hasn't run.
        if (changed && !alive.expired()) Create(name, description);
    }}});
}

// Sends the request and returns at once; the rest happens in the two callbacks. After a success
// the button stays off until the next Show.
void CreateList::Create(const std::string& name, const std::string& description) {
    SetCreateInteractable(false);
    if (_clansManager == nullptr) return;
    const std::string language = ClansTabLanguage(_localizationSystem);
    // Type and level are copied so that the analytics report what was sent, even if the player
    // changes the form while the request runs.
    const bool isOpen = _isOpenType;
    const int minLevel = _minLevel;
    std::weak_ptr<bool> alive = _alive;
    // The wallet and the analytics outlive the page: a confirmation after it still pays.
    meta::ICoinManager* coins = _coinManager;
    analytics::IGameAnalyticsGroup* gameAnalytics = _gameAnalyticsGroup;
    meta::IEconomicSystem* economy = _economicSystem;
    WindowManager* windows = _windowManager;
    platform::signals::SignalBus* bus = _signalBus;
    _clansManager->CreateTeam(name, language, isOpen, minLevel, description)
        .Then([this, alive, coins, gameAnalytics, economy, name, isOpen, minLevel](const online::TeamDescription& team) {
            // An answer with an empty id means no clan was made: no coins are taken and nothing is
            // reported.
            if (team.id.empty()) {
                if (!alive.expired()) SetCreateInteractable(true);
                return;
            }
            // Read once for both uses below, so the reported price and the coins taken are the
            // same number.
            const std::int32_t price = economy != nullptr ? economy->CurrentEconomy().ClansSettings.CreatePrice : 0;
            if (gameAnalytics != nullptr) {
                gameAnalytics->ItemPurchase(analytics::EAnalyticsItemType::ClanCreate, 1, static_cast<float>(price));
            }
            if (coins != nullptr) coins->Decrease(price);
            if (gameAnalytics != nullptr) gameAnalytics->CreateTeam(name, isOpen, minLevel);
        })
        .Catch([this, alive, windows, bus](std::exception_ptr error) {
            core::LogSystem::Debug("[CreateList] Can't create the clan: " + platform::promise::ErrorText(error));
            // The player gets a general message; the error's own text goes only to the log.
            // Windows and sounds work through captured pointers, so the failure is also shown when
            // the form is gone.
            if (windows != nullptr) ShowOkDialog(*windows, "ui.common.error", "ui.common.error.unknown");
            if (bus != nullptr) bus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
            if (!alive.expired()) SetCreateInteractable(true);
        });
}

void CreateList::SetCreateInteractable(bool on) {
    if (platform::ui::Button* create = _createButton.Get()) create->SetInteractable(on);
}

void CreateList::Toast(const char* key) {
    if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::string(key)});
}

void CreateList::Sound(bool cancel) {
    _signalBus->TryFire(fx::UIAudioPlaySignal{cancel ? fx::AudioUIHandler::EUIAudioClip::BonusCancel
                                                     : fx::AudioUIHandler::EUIAudioClip::ButtonClick});
}

// Dropping _alive comes first: from then on the weak pointers held by open windows and running
// requests are expired, and their callbacks leave the form alone.
void CreateList::OnDestroy() {
    _alive.reset();
    _localized.Reset();
    _createClick.Reset();
    _leftClick.Reset();
    _rightClick.Reset();
    if (UIChangeButton* down = _levelDown.Get()) down->RemoveListener(_downListener);
    if (UIChangeButton* up = _levelUp.Get()) up->RemoveListener(_upListener);
    // A number of 0 means that no validator was added, so there is none to remove.
    if (platform::ui::InputField* name = _nameInput.Get(); name != nullptr && _nameValidator != 0) {
        name->RemoveValidator(_nameValidator);
    }
    if (platform::ui::InputField* description = _descriptionInput.Get();
        description != nullptr && _descriptionValidator != 0) {
        description->RemoveValidator(_descriptionValidator);
    }
}

// The strings are the keys under which the visitor meets each reference, so they are separate from
// the members' names: renaming a member doesn't require a new key, but changing a key affects
// whatever looks fields up by it.
void CreateList::DescribeFields(platform::engine::FieldVisitor& fields) {
    ContentList::DescribeFields(fields);
    fields.Field("_nameLabel", _nameLabel);
    fields.Field("_descriptionLabel", _descriptionLabel);
    fields.Field("_typeLabel", _typeLabel);
    fields.Field("_levelLabel", _levelLabel);
    fields.Field("_namePlaceholder", _namePlaceholder);
    fields.Field("_descriptionPlaceholder", _descriptionPlaceholder);
    fields.Field("_typeValue", _typeValue);
    fields.Field("_levelValue", _levelValue);
    fields.Field("_createLabel", _createLabel);
    fields.Field("_priceText", _priceText);
    fields.Field("_nameInput", _nameInput);
    fields.Field("_descriptionInput", _descriptionInput);
    fields.Field("_createButton", _createButton);
    fields.Field("_levelDown", _levelDown);
    fields.Field("_levelUp", _levelUp);
    fields.Field("_typeLeft", _typeLeft);
    fields.Field("_typeRight", _typeRight);
}

}  // namespace ui
