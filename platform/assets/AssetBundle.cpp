/*
 * Reads a whole bundle file into a map from path to bytes and answers the listing and asset calls
 * from that map. The work is finished before a load call returns, so the request objects come back
 * already done, holding either a result or the lack of one. Scenes take a longer way: the scene
 * loader is given a file, so the bytes are first written to a scratch folder that Unload deletes.
 * Unload does not empty the map; the _unloaded flag makes the lookups act as if it were empty.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/BundleArchive.h"
#include "platform/engine/scene/Scenes.h"

#include <fstream>
#include <iterator>
#include <random>

namespace platform::assets {

namespace {

// The size test comes first so that the subtraction cannot wrap for a text shorter than the
// ending.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::filesystem::path AssetBundle::FileOf(const std::string& path) {
    constexpr std::string_view kJar = "jar:file://";
    if (path.starts_with(kJar)) {
        const auto bang = path.find("!/");
        if (bang != std::string::npos)
            return std::filesystem::path(path.substr(kJar.size(), bang - kJar.size())) / path.substr(bang + 2);
    }
    return path;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    request->isDone = true;
    request->progress = 1.0f;
    const std::filesystem::path file = FileOf(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        request->error = "no bundle file " + file.string();
        return request;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An archive that fails its checks throws; the catch below turns that into the request's error
    // text, and assetBundle stays null.
    try {
        std::map<std::string, std::string> files;
        // emplace would silently keep the first of two equal paths, but ReadBundleArchive has
        // already refused duplicates.
        for (auto& entry : ReadBundleArchive(bytes)) files.emplace(std::move(entry.Path), std::move(entry.Bytes));
        request->assetBundle = std::make_shared<AssetBundle>(file.filename().string(), std::move(files));
    } catch (const std::exception& error) {
        request->error = file.string() + ": " + error.what();
    }
    return request;
}

AssetBundle::AssetBundle(std::string name, std::map<std::string, std::string> files)
    : _name(std::move(name)), _files(std::move(files)) {}

AssetBundle::~AssetBundle() { Unload(true); }

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> scenes;
    if (_unloaded) return scenes;
    for (const auto& [path, bytes] : _files)
        if (EndsWith(path, kSceneFileExtension)) scenes.push_back(path);
    return scenes;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (_unloaded) return names;
    for (const auto& [path, bytes] : _files)
        if (!EndsWith(path, kSceneFileExtension)) names.push_back(path);
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const { return !_unloaded && _files.count(assetName) > 0; }

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName) const {
    auto request = std::make_shared<AssetBundleRequest>();
    request->isDone = true;
    request->name = assetName;
    // The map still holds its entries after Unload, hence the flag test. A missing asset leaves
    // the optional empty while the request still counts as done.
    if (auto it = _files.find(assetName); !_unloaded && it != _files.end()) request->asset = it->second;
    return request;
}

std::shared_ptr<platform::engine::AsyncOperation> AssetBundle::LoadSceneAsync(const std::string& scenePath,
                                                                              platform::engine::LoadSceneMode mode) {
    auto it = _files.find(scenePath);
    // Requiring the extension here also keeps the substr length below from wrapping.
    if (_unloaded || it == _files.end() || !EndsWith(scenePath, kSceneFileExtension))
        throw std::invalid_argument("bundle " + _name + " has no scene " + scenePath);
    // The folder name is picked at the first scene load and reused for later ones.
    if (_scratch.empty()) {
        std::random_device random;
        _scratch = std::filesystem::temp_directory_path() /
                   ("bundle-scenes-" + std::to_string(random()) + "-" + std::to_string(random()));
    }
    // The scene is named after its file, as the scene loader names it.
    const std::string fileName = std::filesystem::path(scenePath).filename().string();
    const std::filesystem::path file =
        _scratch / (fileName.substr(0, fileName.size() - std::string_view(kSceneFileExtension).size()) + ".json");
    std::filesystem::create_directories(_scratch);
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the loader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << it->second;
    return platform::engine::Scenes::LoadSceneFromFileAsync(file, mode);
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    _unloaded = true;
    if (!_scratch.empty()) {
        std::error_code error;
        // The error_code form ignores a failed removal instead of throwing, which matters because
        // the destructor calls this too. Clearing _scratch makes a second Unload harmless.
        std::filesystem::remove_all(_scratch, error);
        _scratch.clear();
    }
}

}  // namespace platform::assets
