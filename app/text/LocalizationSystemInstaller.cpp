/*
 * Loads the text assets that the settings name and hands them to the container for
 * LocalizationSystem. InstallBindings finds the running Host, which supplies the content folder
 * and the device language, and LoadAssets turns these into a list kept in _assets. Loading comes
 * before the first binding, so a failed load throws before this installer has bound anything.
 */
#include "app/text/LocalizationSystemInstaller.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/StringExtensions.h"
#include "devtools/ICheatSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace app {

namespace {

bool IsPlainFileName(std::string_view name) {
    // The explicit length 3 makes the NUL character part of the forbidden set; without it the view
    // would end before the NUL. "en" passes, while "../en" fails on its slash.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// A code that makes the parser throw counts as no match, so a broken asset whose name is no
// language code is skipped instead of failing the install.
bool IsLanguage(const std::string& code, core::ELanguage language) {
    try {
        return core::StringExtensions::FromPelcorString(code) == language;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::vector<LocalizationSystem::LocalizationAssetParams> LocalizationSystemInstaller::LoadAssets(
    const LocalizationSystemSettings& settings, const std::filesystem::path& contentFolder,
    std::string_view systemLanguage) {
    // Worked out before the loop because it decides, for each unreadable file, between throwing
    // and skipping.
    const core::ELanguage selected = LocalizationSystem::FromSystemLanguage(systemLanguage, settings.DefaultLanguage);
    std::vector<LocalizationSystem::LocalizationAssetParams> assets;
    for (const LocalizationAssetReference& reference : settings.LocalizationAssets) {
        if (!IsPlainFileName(reference.Asset)) {
            throw platform::di::DiException("installer \"LocalizationSystemInstaller\": text asset \"" + reference.Asset +
                                            "\" is not a plain file name");
        }
        LocalizationSystem::LocalizationAssetParams params;
        try {
            params.Asset = LocalizationAsset::LoadFile(contentFolder / "texts" / (reference.Asset + ".json"));
        } catch (const platform::json::JsonError& error) {
            if (IsLanguage(reference.Asset, selected)) {
                throw platform::di::DiException(std::string("installer \"LocalizationSystemInstaller\": ") +
                                                error.what());
            }
            // Another language than the player's: the game can do without it.
            core::LogSystem::Error(std::string("[LocalizationSystem] ") + error.what() +
                                   "; going on without the language \"" + reference.Asset + "\"");
            // Skipping leaves the result shorter than the settings list, so positions in the two
            // need not correspond.
            continue;
        }
        params.DefaultSize = reference.DefaultSize;
        params.MissingChars = reference.MissingChars;
        assets.push_back(std::move(params));
    }
    return assets;
}

void LocalizationSystemInstaller::InstallBindings() {
    // The container's own host wins; the current one is only the fallback.
    platform::engine::Host* host = Container().host() != nullptr ? Container().host() : platform::engine::Host::TryCurrent();
    if (host == nullptr) throw platform::di::DiException("installer \"LocalizationSystemInstaller\": no Host to find the texts with");
    _assets = LoadAssets(Settings(), host->Application().streamingAssetsPath, host->Application().systemLanguage);

    Container().DeclareSignal<LocalizationChangedSignal>();
    Container().BindInstance(Settings().DefaultLanguage).WhenInjectedInto<LocalizationSystem>();
    Container().BindInstance(_assets).WhenInjectedInto<LocalizationSystem>();
    Container().BindInterfacesAndSelfTo<LocalizationSystem>().AsSingle();
}

}  // namespace app
