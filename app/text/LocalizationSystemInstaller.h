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
// unreadable text file fails the install with a DiException naming the file.

#include "app/text/LocalizationSystem.h"
#include "core/enums/ELanguage.h"
#include "platform/di/SettingsInstaller.h"

#include <filesystem>
#include <string>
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

    // The assets named by `settings`, read from <contentFolder>/texts/.
    static std::vector<LocalizationSystem::LocalizationAssetParams> LoadAssets(
        const LocalizationSystemSettings& settings, const std::filesystem::path& contentFolder);

private:
    std::vector<LocalizationSystem::LocalizationAssetParams> _assets;
};

}  // namespace app
