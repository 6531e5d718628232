#pragma once
// A plain bundle file (BundleArchive.h) loaded whole, as the older level
// packs use them: its scene documents (paths ending in kSceneFileExtension),
// its other assets by path, scene loading from it and unloading.
//
// LoadFromFile reads a device path, or an app-package path in the form
// "jar:file://<folder>!/<path>" (read as <folder>/<path>). A missing or
// damaged file gives a done request without a bundle. A scene is written
// into a scratch folder of the bundle when it loads; Unload (or the last
// reference going) removes that folder. Main thread only.

#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/Scene.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::assets {

class AssetBundle;

// The load of a bundle: done at once here; `assetBundle` is null when it failed.
struct AssetBundleCreateRequest {
    bool isDone = false;
    float progress = 0.0f;
    std::shared_ptr<AssetBundle> assetBundle;
    std::string error;
};

// The load of one asset of a bundle: its text, or none when the bundle lacks it.
struct AssetBundleRequest {
    bool isDone = false;
    std::string name;
    std::optional<std::string> asset;
};

class AssetBundle {
public:
    static constexpr const char* kSceneFileExtension = ".json";

    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    // The file of a path as LoadFromFile reads it.
    static std::filesystem::path FileOf(const std::string& path);

    explicit AssetBundle(std::string name, std::map<std::string, std::string> files);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return _name; }
    // Empty once unloaded.
    std::vector<std::string> GetAllScenePaths() const;
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const;
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName) const;
    // The scene of that path in place of the open scenes (or beside them).
    std::shared_ptr<platform::engine::AsyncOperation> LoadSceneAsync(
        const std::string& scenePath, platform::engine::LoadSceneMode mode = platform::engine::LoadSceneMode::Single);
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return _unloaded; }

private:
    std::string _name;
    std::map<std::string, std::string> _files;
    std::filesystem::path _scratch;
    bool _unloaded = false;
};

}  // namespace platform::assets
