#pragma once
// The localisation installer asset (content/settings/LocalizationSystemInstaller.json):
//
//   {"DefaultLanguage": 1,
//    "LocalizationAssets": [{"Asset": "en", "DefaultSize": 36, "MissingChars": []}, ...]}
//
// Each Asset names a text file, content/texts/<Asset>.json (a plain file
// name: no folders). InstallBindings declares LocalizationChangedSignal, binds
// the default language and the loaded assets for LocalizationSystem only, and
// LocalizationSystem as a single instance to itself and its interfaces. An
// unreadable text file of the language the device selects fails the install
// with a DiException naming the file; that of another language is logged,
// naming the file, and the game goes on without that language.

#include "app/text/LocalizationSystem.h"
#include "core/enums/ELanguage.h"
#include "platform/di/SettingsInstaller.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct LocalizationAssetReference {
    std::string Asset;
    int DefaultSize = 0;
    std::vector<std::string> MissingChars;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LocalizationAssetReference, Asset, DefaultSize, MissingChars)

struct LocalizationSystemSettings {
    core::ELanguage DefaultLanguage = core::ELanguage::EN;
    std::vector<LocalizationAssetReference> LocalizationAssets;
};
PLATFORM_JSON_RECORD(LocalizationSystemSettings, DefaultLanguage, LocalizationAssets)

class LocalizationSystemInstaller : public platform::di::SettingsInstaller<LocalizationSystemSettings> {
public:
    LocalizationSystemInstaller() : SettingsInstaller("LocalizationSystemInstaller") {}
    explicit LocalizationSystemInstaller(LocalizationSystemSettings settings)
        : SettingsInstaller("LocalizationSystemInstaller", std::move(settings)) {}

    void InstallBindings() override;

    // The assets named by `settings`, read from <contentFolder>/texts/;
    // `systemLanguage` (the engine's name) tells which language is selected.
    static std::vector<LocalizationSystem::LocalizationAssetParams> LoadAssets(
        const LocalizationSystemSettings& settings, const std::filesystem::path& contentFolder,
        std::string_view systemLanguage);

private:
    std::vector<LocalizationSystem::LocalizationAssetParams> _assets;
};

}  // namespace app
