#pragma once
// The local stand-in of the remote asset system: level packs are folders
// under content/packs/, each holding scene documents named after their key
// (content/packs/<pack>/<key>.json). A lookup lists the key's documents in
// the order of the pack folders' names and completes at once; a key that is
// no plain name (empty, with a path separator, a ".." or a NUL) fails the
// lookup. A scene load is the engine's asynchronous load of the document
// (its progress, done when the engine's operation is; a failed build fails
// the handle). Local packs have no dependencies to download.

#include "online/packs/IRemoteAssetSystem.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/Scenes.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace online {

class LocalPackAssetSystem : public IRemoteAssetSystem {
public:
    explicit LocalPackAssetSystem(std::filesystem::path packsFolder) : _packsFolder(std::move(packsFolder)) {}

    const std::filesystem::path& packsFolder() const { return _packsFolder; }

    static bool IsPlainKey(const std::string& key) {
        return !key.empty() && key != "." && key.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
               key.find("..") == std::string::npos;
    }

    platform::promise::Promise<void> InitializeAsync() override { return platform::promise::Promise<void>::Resolved(); }

    AssetHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key) override {
        using Handle = AssetHandle<std::vector<ResourceLocation>>;
        if (!IsPlainKey(key)) {
            return Handle::Failed(std::make_exception_ptr(
                std::invalid_argument("[LocalPackAssetSystem] scene key is no plain name: \"" + key + "\"")));
        }
        std::vector<ResourceLocation> found;
        std::error_code error;
        std::vector<std::filesystem::path> packs;
        for (const auto& entry : std::filesystem::directory_iterator(_packsFolder, error)) {
            if (entry.is_directory(error)) packs.push_back(entry.path());
        }
        std::sort(packs.begin(), packs.end());
        for (const auto& pack : packs) {
            const std::filesystem::path file = pack / (key + ".json");
            if (std::filesystem::is_regular_file(file, error)) found.push_back({key, file});
        }
        return Handle::Succeeded(std::move(found));
    }

    AssetHandle<SceneInstance> LoadSceneAsync(const ResourceLocation& location, platform::engine::LoadSceneMode mode,
                                              bool activateOnLoad, int /*priority*/) override {
        std::shared_ptr<platform::engine::AsyncOperation> operation =
            platform::engine::Scenes::LoadSceneFromFileAsync(location.InternalId, mode);
        operation->SetAllowSceneActivation(activateOnLoad);
        std::weak_ptr<platform::engine::AsyncOperation> weak = operation;
        auto handle = AssetHandle<SceneInstance>::Pending([weak] {
            auto op = weak.lock();
            return op != nullptr ? op->progress() : 0.0f;
        });
        operation->OnCompleted([handle](platform::engine::AsyncOperation& done) mutable {
            if (done.failed()) {
                handle.Fail(std::make_exception_ptr(std::runtime_error(done.error())));
            } else {
                handle.Succeed(SceneInstance{done.scene()});
            }
        });
        return handle;
    }

    AssetHandle<bool> DownloadDependenciesAsync(const std::string& /*key*/) override {
        return AssetHandle<bool>::Succeeded(true);
    }

private:
    std::filesystem::path _packsFolder;
};

}  // namespace online
