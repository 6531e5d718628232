#pragma once
// Turns dotted text keys into the player's language.
//
// Protocol: built from the language assets (one table per language, in asset
// order; the first asset's language is current, RU when there is none).
// Initialize (the container's hook) registers the "language_switch" cheat when
// a cheat registry is present and selects the start language: the one whose
// code the active profile keeps under "localization" (the language window's
// last pick) when it has texts, else that of the device's system language
// (the default language for one it does not know); Dispose removes the cheat.
// SelectAsset itself stores nothing: the cheat's switch lasts one run.
//
// Lookup: the current language's table, then the default language's, then
// the key itself (logged at Trivial when a log is present). SelectAsset of a
// language without a table changes nothing, logs nothing and fires nothing;
// otherwise it logs the choice and fires LocalizationChangedSignal when a log
// and a bus are present. The boot scene's instance has neither: it looks up
// the same way, silently. Main thread only.

#include "app/text/LocalizationAsset.h"
#include "core/text/ILocalizationSystem.h"
#include "core/enums/ELanguage.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {
class LogSystem;
}
namespace devtools {
class ICheatSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace app {

class LocalizationSystem : public core::ILocalizationSystem,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable {
public:
    struct LocalizationAssetParams {
        LocalizationAsset Asset;
        // The language's default font size.
        int DefaultSize = 0;
        // Designer data for the font tools; the running system does not read it.
        std::vector<std::string> MissingChars;
        bool MissingIsNotEmpty() const { return !MissingChars.empty(); }
    };

    using Interfaces =
        platform::di::Interfaces<core::ILocalizationSystem, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<core::ELanguage, const std::vector<LocalizationAssetParams>&,
                                        platform::signals::SignalBus&, core::LogSystem*, devtools::ICheatSystem*,
                                        save::ISaveManager*>;

    // Throws core::ArgumentException for an asset Id that is no language code
    // ("[StringExtensions] Unknown language " + the code), for a language
    // given twice, and for a key given twice in one asset.
    LocalizationSystem(core::ELanguage defaultLanguage, const std::vector<LocalizationAssetParams>& assets,
                       platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                       devtools::ICheatSystem* cheatSystem, save::ISaveManager* saveManager = nullptr);
    // The boot scene's instance: no log, no bus, no cheats.
    LocalizationSystem(core::ELanguage defaultLanguage, const std::vector<LocalizationAssetParams>& assets);

    void Initialize() override;
    void Dispose() override;

    std::string _(std::string_view key) const override;
    // Every "{i}" replaced by args[i], for i = 0, 1, ... in turn, each on the
    // result of the one before.
    std::string _(std::string_view key, std::span<const std::string> args) const override;
    std::string _(std::string_view key, std::initializer_list<std::string> args) const {
        return _(key, std::span<const std::string>(args.begin(), args.size()));
    }
    // The counted form of the key for the number (see GetDeclension), looked
    // up like any key.
    std::string _(int number, std::string_view key) const;

    // n = number % 100 (sign kept): 11..19 -> key + "_plural"; else by
    // d = n % 10: 1 -> key, 2..4 -> key + "_genetiv", anything else (0, 5..9,
    // negative) -> key + "_plural".
    static std::string GetDeclension(int number, std::string_view key);

    // Whether the current language's table holds the key (the default
    // language is not consulted).
    bool KeyExists(std::string_view key) const override;

    void SelectAsset(core::ELanguage language);
    // The language after the current one in asset order, wrapping.
    void SelectNextAsset();

    core::ELanguage CurrentLocalization() const { return _currentLanguage; }
    core::ELanguage GetDefaultAssetId() const { return _defaultLanguage; }
    // DefaultSize of the current language; 0 when it has no table.
    int GetFontSize() const;

    // The engine's system language name ("Russian", "ChineseSimplified", ...)
    // as a game language; the default language for any other.
    core::ELanguage FromSystemLanguage(std::string_view systemLanguage) const;
    static core::ELanguage FromSystemLanguage(std::string_view systemLanguage, core::ELanguage defaultLanguage);

    // What Initialize selects: the stored language when its code names a
    // language with texts; otherwise (no profile, empty or unknown code, a
    // language not shipped) FromSystemLanguage(systemLanguage).
    core::ELanguage StartLanguage(std::string_view systemLanguage) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    LocalizationSystem(core::ELanguage defaultLanguage, const std::vector<LocalizationAssetParams>& assets,
                       platform::signals::SignalBus* signalBus, core::LogSystem* logSystem,
                       devtools::ICheatSystem* cheatSystem, save::ISaveManager* saveManager);
    const std::string* Find(std::string_view key) const;

    std::map<core::ELanguage, Table> _parsedAssets;
    std::map<core::ELanguage, int> _fontSizes;
    std::vector<core::ELanguage> _assetTitles;
    core::ELanguage _defaultLanguage;
    core::ELanguage _currentLanguage = core::ELanguage::RU;
    platform::signals::SignalBus* _signalBus;
    core::LogSystem* _logSystem;
    devtools::ICheatSystem* _cheatSystem;
    save::ISaveManager* _saveManager;
};

}  // namespace app
