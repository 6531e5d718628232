/*
 * Runs the form that founds a clan, from typed characters to the paid result. Initialize fills the
 * form and hooks up two character filters, the create button and the level signal; Dispose undoes
 * these hooks. A click passes through OnCreateClick, which checks name length and coins and may
 * open the name window, and then CreateTeam, which reads the fields and sends the request. The
 * create button stays off along this path and is turned on again at each early exit or when the
 * request settles. Callbacks that use the form hold a weak copy of _alive and do nothing to it
 * once Dispose has run.
 */
#include "ui/menu/clans/join/MainMenuCreateView.h"

#include "analytics/core/EAnalyticsItemType.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/social/NameCharacterFilter.h"
#include "ui/windows/social/SetNameWindow.h"

#include <charconv>
#include <exception>
#include <limits>

namespace ui {

namespace {

// A whole number of the level field, or nothing (empty, not a number, too large).
std::optional<std::int64_t> CreateViewParseLevel(std::string_view text) {
    // from_chars stops at the first character that does not fit, so the end position is compared
    // too: "12" gives 12, while "12a", an empty text and a number beyond 64 bits give nothing.
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

// Dependencies passed by reference are required, those passed as pointers (log, localisation,
// analytics) may be null. All are kept as plain pointers that the form does not own, and they are
// null until this has run, which is why the methods below test them.
void MainMenuCreateView::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                   app::GameManager& gameManager, WindowManager& windowManager,
                                   MenuWindowManager& menuWindowManager, online::ClansManager& clansManager,
                                   app::LocalizationSystem* localizationSystem, meta::ICoinManager& coinManager,
                                   meta::IEconomicSystem& economicSystem, online::ProfileManager& profileManager,
                                   save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup* gameAnalytics) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _gameManager = &gameManager;
    _windowManager = &windowManager;
    _menuWindowManager = &menuWindowManager;
    _clansManager = &clansManager;
    _localizationSystem = localizationSystem;
    _coinManager = &coinManager;
    _economicSystem = &economicSystem;
    _profileManager = &profileManager;
    _saveManager = &saveManager;
    _gameAnalytics = gameAnalytics;
}

void MainMenuCreateView::Initialize() {
    RefreshLayout();
    if (UIButton2022* create = _createButton.Get()) _createClick = create->onClick().Add([this] { OnCreateClick(); });
    if (platform::ui::InputField* name = _teamNameInputField.Get()) {
        // The returned number identifies the filter for removal in Dispose; 0 stands for no
        // filter.
        _nameFilter = name->AddValidator(
            [this](const std::string& text, int index, char32_t added) { return OnValidateTeamName(text, index, added); });
    }
    if (platform::ui::InputField* level = _playerLevelInputField.Get()) {
        _levelFilter = level->AddValidator(
            [this](const std::string& text, int index, char32_t added) { return OnValidatePlayerLevel(text, index, added); });
    }
    // The level field follows the signal only if the bus has declared it by now; otherwise it is
    // refreshed by RefreshLayout and CreateTeam alone.
    if (_signalBus != nullptr && _signalBus->IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _levelSettingsUpdated =
            _signalBus->Subscribe<level::LevelSettingsUpdatedSignal>([this](const auto&) { UpdatePlayerLevel(); });
    }
    SetCreateInteractable(true);
}

void MainMenuCreateView::Dispose() {
    _createClick.Reset();
    if (platform::ui::InputField* name = _teamNameInputField.Get(); name != nullptr && _nameFilter != 0) {
        name->RemoveValidator(_nameFilter);
    }
    if (platform::ui::InputField* level = _playerLevelInputField.Get(); level != nullptr && _levelFilter != 0) {
        level->RemoveValidator(_levelFilter);
    }
    // Zeroed ids make a second Dispose, such as the one from OnDestroy, skip the removal.
    _nameFilter = 0;
    _levelFilter = 0;
    _levelSettingsUpdated.Reset();
    // A name window that ends later founds nothing; a confirmation still takes the coins.
    _alive.reset();
}

// Without an economy the price reads as 0.
std::int32_t MainMenuCreateView::CreatePrice() const {
    return _economicSystem != nullptr ? _economicSystem->CurrentEconomy().ClansSettings.CreatePrice : 0;
}

void MainMenuCreateView::RefreshLayout() {
    UpdatePlayerLevel();
    if (platform::ui::Text* price = _createPrice.Get()) price->SetText(std::to_string(CreatePrice()));
}

void MainMenuCreateView::UpdatePlayerLevel() {
    platform::ui::InputField* field = _playerLevelInputField.Get();
    if (field == nullptr) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // The stored level counts from 0 and the field from 1: a stored level of 4 shows as "5", and a
    // missing profile shows as "1". The call overwrites whatever the player has typed.
    const std::int32_t current = profile != nullptr ? profile->GetCurrentLevel() : 0;
    field->SetText(std::to_string(current + 1));
}

// The rule for a name's characters lies in the shared FilterNameCharacter. Without a clan service
// each character passes unchanged.
char32_t MainMenuCreateView::OnValidateTeamName(const std::string&, int, char32_t addedChar) {
    if (_clansManager == nullptr) return addedChar;
    return FilterNameCharacter(*_clansManager, _windowManager, addedChar);
}

// Returns the character to accept it, or 0 to drop it. Where the field's text is replaced by
// SetText, the typed character must be dropped as well, or it would be added to the replacement.
char32_t MainMenuCreateView::OnValidatePlayerLevel(const std::string& text, int, char32_t addedChar) {
    const int maxLevel = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    // Only the digits 0-9: the minimum level is read back as a decimal number.
    if (addedChar < U'0' || addedChar > U'9') {
        Toast("ui.common.error.locked_char");
        return 0;
    }
    platform::ui::InputField* field = _playerLevelInputField.Get();
    // A leading zero becomes the lowest level, 1, so the field never starts with 0 through typing.
    if (addedChar == U'0' && text.empty()) {
        if (field != nullptr) field->SetText("1");
        return 0;
    }
    // The cast loses nothing, as only '0' to '9' get this far. With a highest level of 50, "4" and
    // '2' give 42 and the digit is accepted; "5" and '1' give 51, so the field is set to "50" and
    // the digit is dropped.
    const std::optional<std::int64_t> typed = CreateViewParseLevel(text + static_cast<char>(addedChar));
    // A number too long to read is above the highest level too.
    if (!typed.has_value() || *typed > maxLevel) {
        if (field != nullptr) field->SetText(std::to_string(maxLevel));
        return 0;
    }
    return addedChar;
}

void MainMenuCreateView::OnCreateClick() {
    // Turned off before any check, so that a second click cannot start another request. Each
    // return below must therefore either turn it on again or hand over to CreateTeam, directly or
    // through the name window.
    SetCreateInteractable(false);
    const platform::ui::InputField* name = _teamNameInputField.Get();
    const int minimum = _clansManager != nullptr ? _clansManager->GetSettings().MinClanOrUserNameLength : 3;
    // A missing field counts as an empty name. The comparison is strict: with a minimum of 3, a
    // length of 2 is refused and 3 passes.
    if (SetNameWindow::Utf16Length(name != nullptr ? name->text() : std::string()) < minimum) {
        Toast("ui.common.error.min_name_length");
        PlayCancel();
        SetCreateInteractable(true);
        return;
    }
    // This only tests the balance; nothing is taken or reserved until the clan is confirmed.
    if (_coinManager == nullptr || !_coinManager->HasCount(CreatePrice())) {
        Toast("ui.common.error.coins.empty");
        PlayCancel();
        SetCreateInteractable(true);
        return;
    }
    if (_profileManager != nullptr && _profileManager->IsCustomName()) {
        CreateTeam();
        return;
    }
    if (_menuWindowManager == nullptr) {
        CreateTeam();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The callback ignores its bool. The weak flag is needed because the window can end after this
    // form was disposed.
    _menuWindowManager->Show<SetNameWindow>({SetNameWindow::WindowParams{[this, alive](bool) {
        if (!alive.expired()) CreateTeam();
    }}});
}

// Checks neither the name length nor the coins, so a caller must have done both, as OnCreateClick
// does.
void MainMenuCreateView::CreateTeam() {
    platform::ui::InputField* levelField = _playerLevelInputField.Get();
    // An emptied level field is filled with the player's own level before it is read.
    if (levelField != nullptr && levelField->text().empty()) UpdatePlayerLevel();
    std::optional<std::int64_t> minLevel = CreateViewParseLevel(levelField != nullptr ? levelField->text() : std::string());
    // The text is parsed as 64 bits but sent as 32: "3000000000" parses, yet exceeds 2147483647
    // and is replaced. With no level field the first parse gives nothing, UpdatePlayerLevel does
    // nothing, and the second parse reads "1".
    if (!minLevel.has_value() || *minLevel > std::numeric_limits<std::int32_t>::max()) {
        // Only code can put such a text there; the player's level stands in.
        UpdatePlayerLevel();
        minLevel = CreateViewParseLevel(levelField != nullptr ? levelField->text() : std::string("1"));
    }
    const platform::ui::InputField* nameField = _teamNameInputField.Get();
    const platform::ui::InputField* descriptionField = _teamDescriptionInputField.Get();
    const UIButtonMultiState* type = _teamType.Get();
    const std::string name = nameField != nullptr ? nameField->text() : std::string();
    const std::string description = descriptionField != nullptr ? descriptionField->text() : std::string();
    // State 0 of the switch means open, and a form without the switch founds an open clan.
    const bool isOpen = type == nullptr || type->CurrentStateIndex() == 0;
    const auto level = static_cast<std::int32_t>(minLevel.value_or(1));
    const std::string language = _localizationSystem != nullptr
                                     ? std::string(core::EnumExtensions::ToPelcorString(_localizationSystem->CurrentLocalization()))
                                     : std::string();
    if (_clansManager == nullptr) {
        SetCreateInteractable(true);
        return;
    }

    // The price agreed to at the click is what the confirmed clan costs; the
    // project's coins and analytics outlive this form.
    const std::int32_t price = CreatePrice();
    // Copied into locals so that the success callback captures neither this nor the life flag. It
    // can then take the coins and report the purchase after the form is gone, with the same price
    // for both.
    meta::ICoinManager* coins = _coinManager;
    analytics::IGameAnalyticsGroup* gameAnalytics = _gameAnalytics;
    std::weak_ptr<bool> alive = _alive;
    _clansManager->CreateTeam(name, language, isOpen, level, description)
        .Then([coins, gameAnalytics, price, name, isOpen, level](const online::TeamDescription&) {
            if (coins != nullptr) coins->Decrease(price);
            if (gameAnalytics != nullptr) {
                gameAnalytics->ItemPurchase(analytics::EAnalyticsItemType::ClanCreate, 1, static_cast<float>(price));
                gameAnalytics->CreateTeam(name, isOpen, level);
            }
        })
        .Catch([this, alive](std::exception_ptr error) {
            const std::string line = "[MainMenuCreateView] Error while create team: " + platform::promise::ErrorText(error);
            // A disposed form may not be touched, so the failure goes to the static log and
            // neither toast nor sound follows.
            if (alive.expired()) {
                core::LogSystem::Error(line);
                return;
            }
            if (_logSystem != nullptr) {
                _logSystem->LogError(line);
            } else {
                core::LogSystem::Error(line);
            }
            Toast("ui.common.error.unknown");
            PlayCancel();
        })
        .Finally([this, alive] {
            if (!alive.expired()) SetCreateInteractable(true);
        });
}

void MainMenuCreateView::SetCreateInteractable(bool interactable) {
    if (UIButton2022* create = _createButton.Get()) create->SetInteractable(interactable);
}

void MainMenuCreateView::Toast(const std::string& key) {
    if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({key});
}

void MainMenuCreateView::PlayCancel() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
}

void MainMenuCreateView::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_teamNameInputField", _teamNameInputField);
    fields.Field("_teamDescriptionInputField", _teamDescriptionInputField);
    fields.Field("_teamType", _teamType);
    fields.Field("_playerLevelInputField", _playerLevelInputField);
    fields.Field("_createPrice", _createPrice);
    fields.Field("_createButton", _createButton);
}

}  // namespace ui
