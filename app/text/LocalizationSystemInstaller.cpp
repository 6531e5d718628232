#include "app/text/LocalizationSystemInstaller.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Host.h"

namespace app {

namespace {

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::vector<LocalizationSystem::LocalizationAssetParams> LocalizationSystemInstaller::LoadAssets(
    const LocalizationSystemSettings& settings, const std::filesystem::path& contentFolder) {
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
            throw platform::di::DiException(std::string("installer \"LocalizationSystemInstaller\": ") + error.what());
        }
        params.DefaultSize = reference.DefaultSize;
        params.MissingChars = reference.MissingChars;
        assets.push_back(std::move(params));
    }
    return assets;
}

void LocalizationSystemInstaller::InstallBindings() {
    platform::engine::Host* host = Container().host() != nullptr ? Container().host() : platform::engine::Host::TryCurrent();
    if (host == nullptr) throw platform::di::DiException("installer \"LocalizationSystemInstaller\": no Host to find the texts with");
    _assets = LoadAssets(Settings(), host->Application().streamingAssetsPath);

    Container().DeclareSignal<LocalizationChangedSignal>();
    Container().BindInstance(Settings().DefaultLanguage).WhenInjectedInto<LocalizationSystem>();
    Container().BindInstance(_assets).WhenInjectedInto<LocalizationSystem>();
    Container().BindInterfacesAndSelfTo<LocalizationSystem>().AsSingle();
}

}  // namespace app
