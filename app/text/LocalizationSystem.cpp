/*
 * Holds one hash table of texts per language and answers lookups from the current one, with the
 * default language as fallback. The constructor fills the tables, which then stay unchanged; after
 * that only the current language moves. SelectAsset is the one place that moves it and tells
 * listeners, and the start choice, the cheat and the step to the next language all go through it.
 * The services are held as pointers that may be null.
 */
#include "app/text/LocalizationSystem.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/EnumInfo.h"
#include "core/runtime/Exceptions.h"
#include "core/logging/LogSystem.h"
#include "core/text/StringExtensions.h"
#include "devtools/ICheatSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <any>
#include <utility>

namespace app {

namespace {

constexpr std::string_view kLanguageCheatId = "language_switch";

// The search resumes after the inserted text, so a replacement that contains the pattern cannot
// loop: "{0}" replaced by "{0}!" gives "{0}!" and stops. The pattern must not be empty; the one
// caller passes "{i}".
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

LocalizationSystem::LocalizationSystem(core::ELanguage defaultLanguage,
                                       const std::vector<LocalizationAssetParams>& assets,
                                       platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                                       devtools::ICheatSystem* cheatSystem, save::ISaveManager* saveManager)
    : LocalizationSystem(defaultLanguage, assets, &signalBus, logSystem, cheatSystem, saveManager) {}

LocalizationSystem::LocalizationSystem(core::ELanguage defaultLanguage,
                                       const std::vector<LocalizationAssetParams>& assets)
    : LocalizationSystem(defaultLanguage, assets, nullptr, nullptr, nullptr, nullptr) {}

LocalizationSystem::LocalizationSystem(core::ELanguage defaultLanguage,
                                       const std::vector<LocalizationAssetParams>& assets,
                                       platform::signals::SignalBus* signalBus, core::LogSystem* logSystem,
                                       devtools::ICheatSystem* cheatSystem, save::ISaveManager* saveManager)
    : _defaultLanguage(defaultLanguage),
      _signalBus(signalBus),
      _logSystem(logSystem),
      _cheatSystem(cheatSystem),
      _saveManager(saveManager) {
    for (const LocalizationAssetParams& params : assets) {
        const LocalizationAsset& asset = params.Asset;
        const core::ELanguage language = core::StringExtensions::FromPelcorString(asset.Id);
        // The check is on the parsed language, not on the Id's text, so two Ids that parse to the
        // same language would also count as a repeat.
        if (_parsedAssets.contains(language)) {
            throw core::ArgumentException("[LocalizationSystem] Language \"" + asset.Id + "\" is given twice");
        }
        Table table;
        // Lists of unequal length are cut to the shorter one: 3 keys with 2 values give 2 pairs,
        // and the third key is left out.
        const std::size_t pairs = std::min(asset.Keys.size(), asset.Values.size());
        table.reserve(pairs);
        for (std::size_t i = 0; i < pairs; ++i) {
            if (!table.emplace(asset.Keys[i], asset.Values[i]).second) {
                throw core::ArgumentException("[LocalizationSystem] Key \"" + asset.Keys[i] + "\" is given twice in \"" +
                                              asset.Id + "\"");
            }
        }
        _parsedAssets.emplace(language, std::move(table));
        _fontSizes.emplace(language, params.DefaultSize);
        _assetTitles.push_back(language);
    }
    if (!_assetTitles.empty()) _currentLanguage = _assetTitles.front();
}

void LocalizationSystem::Initialize() {
    if (_cheatSystem != nullptr) {
        devtools::Cheat cheat;
        cheat.Id = std::string(kLanguageCheatId);
        cheat.LocalKitId = "ui.windows.dev_menu.cheat.language";
        cheat.Switchable = true;
        for (core::ELanguage language : core::EnumValues<core::ELanguage>()) cheat.Arguments.emplace_back(language);
        // The action captures this, so Dispose must run before the system is destroyed. An
        // argument whose language has no table is harmless, since SelectAsset ignores it.
        cheat.Actions.emplace_back([this](const std::any& argument) { SelectAsset(std::any_cast<core::ELanguage>(argument)); });
        _cheatSystem->RegisterCheat(std::move(cheat));
    }
    // The chosen language may have no table. With only EN and FR assets, no stored pick and a
    // German device, SelectAsset(DE) does nothing, so no signal is fired and EN, the first asset,
    // stays current.
    SelectAsset(StartLanguage(platform::engine::Application::systemLanguage()));
}

core::ELanguage LocalizationSystem::StartLanguage(std::string_view systemLanguage) const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile != nullptr) {
        const std::string stored = profile->GetLocalizationAssetId("");
        // A code this build does not know (an older or newer release's, or
        // a damaged save) is no reason to fail the start.
        try {
            if (!stored.empty()) {
                const core::ELanguage language = core::StringExtensions::FromPelcorString(stored);
                if (_parsedAssets.contains(language)) return language;
            }
        } catch (const core::ArgumentException&) {
        }
    }
    return FromSystemLanguage(systemLanguage);
}

void LocalizationSystem::Dispose() {
    if (_cheatSystem != nullptr) _cheatSystem->UnregisterCheat(kLanguageCheatId);
}

core::ELanguage LocalizationSystem::FromSystemLanguage(std::string_view systemLanguage) const {
    return FromSystemLanguage(systemLanguage, _defaultLanguage);
}

core::ELanguage LocalizationSystem::FromSystemLanguage(std::string_view systemLanguage,
                                                       core::ELanguage defaultLanguage) {
    using core::ELanguage;
    struct Row {
        std::string_view name;
        ELanguage language;
    };
    static constexpr Row kRows[] = {
        {"Russian", ELanguage::RU},          {"English", ELanguage::EN},
        {"French", ELanguage::FR},           {"German", ELanguage::DE},
        {"Spanish", ELanguage::ES},          {"Portuguese", ELanguage::PTBR},
        {"Korean", ELanguage::KO},           {"Japanese", ELanguage::JA},
        {"Italian", ELanguage::IT},          {"Chinese", ELanguage::ZHS},
        {"ChineseSimplified", ELanguage::ZHS}, {"ChineseTraditional", ELanguage::ZHS},
    };
    // Names must match exactly, case included: "russian" finds no row and gives the default
    // language.
    for (const Row& row : kRows) {
        if (row.name == systemLanguage) return row.language;
    }
    return defaultLanguage;
}

void LocalizationSystem::SelectAsset(core::ELanguage language) {
    if (!_parsedAssets.contains(language)) return;
    // Set before the signal is fired, so listeners that read their texts again already get the new
    // language. Selecting the current language again still fires.
    _currentLanguage = language;
    if (_logSystem != nullptr) {
        _logSystem->LogInfo("[LocalizationSystem] Selected localization: " + core::EnumToString(language));
    }
    if (_signalBus != nullptr) _signalBus->Fire(LocalizationChangedSignal{});
}

void LocalizationSystem::SelectNextAsset() {
    const auto current = std::find(_assetTitles.begin(), _assetTitles.end(), _currentLanguage);
    // Without assets the current language is not in the list, and stepping on from the end would
    // be invalid. With EN, FR, DE the step from DE goes back to EN.
    if (current == _assetTitles.end()) return;
    const auto next = std::next(current) == _assetTitles.end() ? _assetTitles.begin() : std::next(current);
    SelectAsset(*next);
}

int LocalizationSystem::GetFontSize() const {
    const auto it = _fontSizes.find(_currentLanguage);
    return it == _fontSizes.end() ? 0 : it->second;
}

// Returns a pointer so that an empty text still counts as found, unlike a missing key. The pointer
// stays valid as long as the system, because the tables do not change after construction. TextHash
// lets the find take a string_view without building a string.
const std::string* LocalizationSystem::Find(std::string_view key) const {
    for (core::ELanguage language : {_currentLanguage, _defaultLanguage}) {
        const auto table = _parsedAssets.find(language);
        if (table == _parsedAssets.end()) continue;
        if (const auto text = table->second.find(key); text != table->second.end()) return &text->second;
    }
    return nullptr;
}

std::string LocalizationSystem::_(std::string_view key) const {
    if (const std::string* text = Find(key)) return *text;
    if (_logSystem != nullptr) {
        _logSystem->LogTrivial("[LocalizationSystem] Key: " + std::string(key) + " no found in localization");
    }
    return std::string(key);
}

std::string LocalizationSystem::_(std::string_view key, std::span<const std::string> args) const {
    std::string text = _(key);
    // "{0} of {1}" with "3" and "10" gives "3 of 10". Because the passes run in turn, an args[0]
    // that itself contains "{1}" has that part replaced by args[1]. Placeholders without an
    // argument stay in the text.
    for (std::size_t i = 0; i < args.size(); ++i) ReplaceAll(text, "{" + std::to_string(i) + "}", args[i]);
    return text;
}

std::string LocalizationSystem::_(int number, std::string_view key) const { return _(GetDeclension(number, key)); }

std::string LocalizationSystem::GetDeclension(int number, std::string_view key) {
    const int n = number % 100;
    // Must come before the last-digit test: 112 gives n = 12 and the plural form, though its last
    // digit 2 would pick "_genetiv". By contrast 21 gives the bare key and 22 gives "_genetiv".
    if (n >= 11 && n <= 19) return std::string(key) + "_plural";
    const int d = n % 10;
    if (d == 1) return std::string(key);
    if (d >= 2 && d <= 4) return std::string(key) + "_genetiv";
    return std::string(key) + "_plural";
}

// Can be false for a key that a lookup still resolves through the default language, so false does
// not mean the player would see the raw key.
bool LocalizationSystem::KeyExists(std::string_view key) const {
    const auto table = _parsedAssets.find(_currentLanguage);
    return table != _parsedAssets.end() && table->second.contains(key);
}

}  // namespace app
