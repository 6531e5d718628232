/*
 * Turns a click on a language item into a switch of the game's texts and a stored choice.
 * Initialize subscribes to the items, a click runs through OnLanguageItemClick, and MarkItems
 * paints the outcome over the whole list. Clicks and shows share the localization pointer that
 * Construct stores; while it is null, a click only moves the mark.
 */
#include "ui/windows/settings/LanguageChangeWindow.h"

#include "app/text/LocalizationSystem.h"
#include "core/text/EnumExtensions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/LanguageChangeItem.h"
#include "ui/windows/settings/SettingsWindow.h"

namespace ui {

void LanguageChangeWindow::Construct(MenuWindowManager& menuWindowManager,
                                     app::LocalizationSystem* localizationSystem) {
    _menuWindowManager = &menuWindowManager;
    _localization = localizationSystem;
    menuWindowManager.RegisterWindow(*this);
}

void LanguageChangeWindow::Initialize() {
    BaseWindow::Initialize();
    for (const auto& ref : _languageChangeItems) {
        LanguageChangeItem* item = ref.Get();
        if (item == nullptr) continue;
        // The language is copied into the callback at this point, so a click does not read the
        // item again. The tokens are gathered so that Dispose can drop them together.
        _clicks.push_back(item->onClick().Add([this, language = item->Language()] { OnLanguageItemClick(language); }));
    }
}

void LanguageChangeWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
}

void LanguageChangeWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // Read afresh at each show, so the mark follows the language in force even if the last pick
    // did not take.
    if (_localization != nullptr) MarkItems(_localization->CurrentLocalization());
}

void LanguageChangeWindow::OnLanguageItemClick(core::ELanguage language) {
    MarkItems(language);
    if (_localization == nullptr) return;
    _localization->SelectAsset(language);
    // Kept only when it took: a language without texts would not be chosen
    // at the next start either.
    if (_localization->CurrentLocalization() != language || _saveManager == nullptr) return;
    // With no active storage the switch still holds for the running game, but nothing is stored.
    if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
        profile->SetLocalizationAssetId(std::string(core::EnumExtensions::ToPelcorString(language)));
        _saveManager->Save(false);
    }
}

void LanguageChangeWindow::OnCloseClick() {
    BaseWindow::OnCloseClick();
    if (_menuWindowManager != nullptr) _menuWindowManager->Show<SettingsWindow>({});
}

void LanguageChangeWindow::MarkItems(core::ELanguage language) {
    for (const auto& ref : _languageChangeItems) {
        // Sets the unmatched items too, which is what puts out the former mark.
        if (LanguageChangeItem* item = ref.Get()) item->SetState(item->Language() == language);
    }
}

void LanguageChangeWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_languageChangeItems", _languageChangeItems);
}

}  // namespace ui
