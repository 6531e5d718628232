/*
 * Resolves asset keys to files under a fixture folder and loads them through handles. A caller
 * first asks LoadResourceLocationsAsync for a key's locations, then passes one of them to the
 * scene, text or atlas loader, which opens the file at its InternalId. Text and atlas handles are
 * complete when returned, while a scene handle stays pending until the engine's operation reports
 * its end. Download requests are written down for the test to inspect.
 */
#pragma once
// A test double of the remote asset system over a fixture folder: each
// sub-folder is a pack and holds documents named after their key
// (<folder>/<pack>/<key>.json). A lookup lists the key's documents in the
// order of the pack folders' names and completes at once; a key that is no
// plain name fails. Scenes load through the engine's asynchronous load of
// the document; texts are the file's bytes; atlases read {"sprites": {...}}.
// Nothing is downloaded: sizes are 0 and dependency downloads succeed at
// once (unless `failDownloads` holds an exception).

#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

class FolderAssetSystem : public platform::assets::IRemoteAssetSystem {
public:
    template <class T>
    using Handle = platform::assets::AssetHandle<T>;
    using Location = platform::assets::ResourceLocation;

    explicit FolderAssetSystem(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }

    // A key becomes part of a file name, so separators and ".." are refused: "a.b" passes, "a/b"
    // and "a..b" do not.
    static bool IsPlainKey(const std::string& key) {
        // The length 3 is needed because the set contains a NUL character, which would otherwise
        // end the literal early and drop out of the search.
        return !key.empty() && key != "." && key.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
               key.find("..") == std::string::npos;
    }

    Handle<bool> InitializeAsync() override { return Handle<bool>::Succeeded(true); }

    Handle<std::vector<Location>> LoadResourceLocationsAsync(const std::string& key) override {
        if (!IsPlainKey(key)) {
            return Handle<std::vector<Location>>::Failed(
                std::make_exception_ptr(std::invalid_argument("key is no plain name: \"" + key + "\"")));
        }
        std::vector<Location> found;
        std::error_code error;
        std::vector<std::filesystem::path> packs;
        // With the error code given, a folder that cannot be opened yields no entries instead of
        // an exception, and the lookup then succeeds with an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
            if (entry.is_directory(error)) packs.push_back(entry.path());
        }
        // Directory iteration has no defined order; sorting makes the result the same on each
        // machine.
        std::sort(packs.begin(), packs.end());
        for (const auto& pack : packs) {
            // Within one pack the .json comes first. For key "x" in packs "a" and "b" the order is
            // a/x.json, a/x.spriteatlas, b/x.json, leaving out files that do not exist.
            for (const char* extension : {".json", ".spriteatlas"}) {
                const std::filesystem::path file = pack / (key + extension);
                if (std::filesystem::is_regular_file(file, error)) found.push_back({key, file, pack.filename().string(), ""});
            }
        }
        return Handle<std::vector<Location>>::Succeeded(std::move(found));
    }

    Handle<platform::assets::SceneInstance> LoadSceneAsync(const Location& location, platform::engine::LoadSceneMode mode,
                                                           bool activateOnLoad, int) override {
        std::shared_ptr<platform::engine::AsyncOperation> operation =
            platform::engine::Scenes::LoadSceneFromFileAsync(location.InternalId, mode);
        operation->SetAllowSceneActivation(activateOnLoad);
        // The progress function must not own the operation: the operation's completion callback
        // holds the handle, and the handle holds this function, so a strong pointer would close a
        // circle that is never freed. Once the operation is gone, progress reads 0.
        std::weak_ptr<platform::engine::AsyncOperation> weak = operation;
        auto handle = Handle<platform::assets::SceneInstance>::Pending([weak] {
            auto op = weak.lock();
            return op != nullptr ? op->progress() : 0.0f;
        });
        // The callback completes its own copy of the handle, which is why it is mutable. Either
        // branch ends the pending state, so a failed load reaches the caller as a failed handle
        // with the operation's error text.
        operation->OnCompleted([handle](platform::engine::AsyncOperation& done) mutable {
            if (done.failed()) {
                handle.Fail(std::make_exception_ptr(std::runtime_error(done.error())));
            } else {
                handle.Succeed(platform::assets::SceneInstance{done.scene()});
            }
        });
        return handle;
    }

    Handle<std::string> LoadAssetTextAsync(const Location& location) override {
        // Binary mode keeps the bytes as they are, line ends included.
        std::ifstream file(location.InternalId, std::ios::binary);
        if (!file) {
            return Handle<std::string>::Failed(std::make_exception_ptr(
                std::runtime_error("cannot read \"" + location.InternalId.string() + "\"")));
        }
        std::ostringstream text;
        text << file.rdbuf();
        return Handle<std::string>::Succeeded(text.str());
    }

    Handle<std::shared_ptr<const platform::engine::SpriteAtlas>> LoadSpriteAtlasAsync(const Location& location) override {
        using AtlasHandle = Handle<std::shared_ptr<const platform::engine::SpriteAtlas>>;
        auto text = LoadAssetTextAsync(location);
        // A read failure is passed on with its original exception.
        if (text.Status() != platform::assets::AsyncOperationStatus::Succeeded) return AtlasHandle::Failed(text.OperationException());
        platform::engine::SpriteAtlas::SpriteMap sprites;
        // Parsing without exceptions turns malformed JSON into a value that is no object, so such
        // a document gives an atlas with no sprites, not a failed handle. A sprite value that is
        // no string still throws in get.
        const auto document = nlohmann::json::parse(text.Result(), nullptr, false);
        // The check for "sprites" must come first, because indexing a const document requires the
        // key to exist.
        if (document.is_object() && document.contains("sprites")) {
            for (auto it = document["sprites"].begin(); it != document["sprites"].end(); ++it) {
                sprites.emplace(it.key(), it.value().get<std::string>());
            }
        }
        return AtlasHandle::Succeeded(std::make_shared<const platform::engine::SpriteAtlas>(location.PrimaryKey, std::move(sprites)));
    }

    Handle<std::int64_t> GetDownloadSizeAsync(const std::vector<std::string>&) override {
        return Handle<std::int64_t>::Succeeded(0);
    }
    using IRemoteAssetSystem::DownloadDependenciesAsync;
    Handle<bool> DownloadDependenciesAsync(const std::vector<std::string>& keys) override {
        // Recorded before the outcome is chosen, so failed requests are in the journal as well.
        downloads.push_back(keys);
        if (failDownloads) return Handle<bool>::Failed(failDownloads);
        return Handle<bool>::Succeeded(true);
    }
    Handle<bool> LoadContentCatalogAsync(const std::string&) override { return Handle<bool>::Succeeded(true); }
    Handle<std::vector<std::string>> CheckForCatalogUpdates() override { return Handle<std::vector<std::string>>::Succeeded({}); }
    Handle<bool> UpdateCatalogs(const std::vector<std::string>&) override { return Handle<bool>::Succeeded(true); }
    void ClearResourceLocators() override {}
    std::vector<std::filesystem::path> GetCachePaths() const override { return {}; }
    std::vector<std::string> GetCachedVersions(const std::string&) const override { return {}; }
    bool ClearCachedVersion(const std::string&, const std::string&) override { return false; }
    // Each handler gets the same number and is not kept, so none is called.
    int AddExceptionHandler(ExceptionHandler) override { return 1; }
    void RemoveExceptionHandler(int) override {}

    // One element per call, holding that call's keys in the order given.
    std::vector<std::vector<std::string>> downloads;
    // Stays in force for later calls until the test clears it.
    std::exception_ptr failDownloads;

private:
    std::filesystem::path _folder;
};

}  // namespace test_support
