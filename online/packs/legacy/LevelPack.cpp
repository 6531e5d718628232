/*
 * Holds the two bundles of one pack and keeps the list of scene paths that decides which levels it
 * can serve. The hand-over methods store a bundle, record its checksum and refresh that list, and
 * the lookups build asset paths and test them against it. Scene and settings lookups prefer the
 * variant for the requested group and fall back to the plain one. One comics atlas is cached at a
 * time, until another comics is loaded, a level is being prepared or the pack is unloaded.
 */
#include "online/packs/legacy/LevelPack.h"

#include "app/scenes/LoadingLevelSignals.h"
#include "core/enums/GameLevelGroup.h"
#include "core/logging/LogSystem.h"
#include "online/packs/PackLoadSignals.h"
#include "online/packs/PackManager.h"
#include "platform/assets/SpriteAtlasDocument.h"
#include "platform/engine/host/Application.h"
#include "platform/net/Md5.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace online {

namespace {

// The state setters that log this text do not say which pack number they concern.
constexpr const char* kPackTypeName = "LevelPack";

}  // namespace

LevelPack::LevelPack(int number, std::string version, platform::signals::SignalBus& signalBus,
                     core::LogSystem& logSystem)
    : _signalBus(signalBus), _logSystem(logSystem) {
    Setting.Number = number;
    Setting.Version = std::move(version);
    // The handler captures this, so the token must be released before the pack goes away; the
    // destructor does so through Dispose, which may also be called earlier.
    _prepare = _signalBus.Subscribe<app::LoadingLevelPrepareSignal>([this] { OnLoadingLevelPrepare(); });
}

LevelPack::~LevelPack() { Dispose(); }

void LevelPack::Dispose() { _prepare = {}; }

// This is the path of the pack bundle. The settings bundle has the same path with "_settings"
// added, and each manifest adds ".manifest" to its file.
std::filesystem::path LevelPack::DeviceFile(int number) {
    return platform::engine::Application::persistentDataPath() / PackManager::PlatformPath() /
           ("levelpack" + std::to_string(number));
}

// The platform path is joined to the file name by an underscore here, not used as a folder. With a
// platform path "P", pack 1 is "P_levelpack1" under assets, while a device file of pack 2 is
// "P/levelpack2".
std::string LevelPack::AppPackagePath(int number) {
    return "jar:file://" + platform::engine::Application::streamingAssetsPath().string() + "!/assets/" +
           PackManager::PlatformPath() + "_levelpack" + std::to_string(number);
}

std::string LevelPack::ScenePath(int number, const std::string& name) {
    return "Assets/Levels/" + std::to_string(number) + "/" + name + platform::assets::AssetBundle::kSceneFileExtension;
}

// Group A has no suffix, so its names are the plain ones that other groups fall back to.
std::string LevelPack::GroupSuffix(core::GameLevelGroup group) {
    return group == core::GameLevelGroup::A ? std::string() : std::string(core::EnumName(group));
}

std::string LevelPack::Checksum(const std::string& suffix) {
    // Pack 1 ships in the app package: its path stands for its checksum.
    if (Setting.Number == 1) return AppPackagePath(1) + suffix;
    return ComputeMD5ChecksumFile(DeviceFile(Setting.Number).string() + suffix);
}

void LevelPack::LoadedBundle(BundleRef bundle) {
    Bundle = std::move(bundle);
    _logSystem.LogTrace("Loaded bundle for level pack #", Setting.Number);
    Setting.MainCheckSum = Checksum("");
    _logSystem.LogTrace("Checksum bundle level pack #", Setting.Number, ": ", Setting.MainCheckSum);
    // Without a bundle the list is unset, and ContainsScene then answers false for every level.
    ScenesName = Bundle ? std::optional(Bundle->GetAllScenePaths()) : std::nullopt;
    _state = EState::LoadedBundle;
}

void LevelPack::LoadedSettings(BundleRef settings) {
    BundleSettings = std::move(settings);
    _logSystem.LogTrace("Loaded settings for level pack #", Setting.Number);
    Setting.SettingsCheckSum = Checksum("_settings");
    _logSystem.LogTrace("Checksum settings level pack #", Setting.Number, ": ", Setting.SettingsCheckSum);
    ScenesName = Bundle ? std::optional(Bundle->GetAllScenePaths()) : std::nullopt;
    _state = EState::Loaded;
}

// Hands the bundles already held over again, which recomputes both checksums and ends in state
// Loaded. The arguments are copies of the shared pointers, so moving them back into the same
// members loses nothing.
void LevelPack::Load() {
    LoadedBundle(Bundle);
    LoadedSettings(BundleSettings);
}

void LevelPack::Unload() {
    _state = EState::Unloaded;
    if (Bundle) Bundle->Unload(true);
    if (BundleSettings) BundleSettings->Unload(true);
    _currentComicsAtlas.reset();
    // Both pointers stay set after unloading; it is the empty list that makes TryGetLevel and
    // TryGetLevelSettings answer null.
    ScenesName = std::vector<std::string>{};
}

// The bundles are unloaded before their files are deleted. File errors go to an error code and do
// not throw, so the signal is fired even if a file was absent or could not be deleted. Pack 1
// returns before the signal.
void LevelPack::Remove() {
    Unload();
    if (Setting.Number == 1) return;
    const std::string path = DeviceFile(Setting.Number).string();
    std::error_code error;
    auto removeIfThere = [&error](const std::string& file) {
        if (std::filesystem::exists(file, error)) std::filesystem::remove(file, error);
    };
    if (std::filesystem::exists(path, error)) {
        removeIfThere(path);
        removeIfThere(path + ".manifest");
    }
    if (std::filesystem::exists(path + "_settings", error)) {
        removeIfThere(path + "_settings");
        removeIfThere(path + "_settings.manifest");
    }
    _signalBus.Fire(RemovedLevelPackSignal{});
}

void LevelPack::OnLoadingLevelPrepare() { _currentComicsAtlas.reset(); }

// Only the plain scene counts: level 12 is looked up as "level_12" in folder 12, without a group
// suffix.
bool LevelPack::ContainsScene(int level) const {
    if (!ScenesName) return false;
    const std::string path = ScenePath(level, "level_" + std::to_string(level));
    return std::find(ScenesName->begin(), ScenesName->end(), path) != ScenesName->end();
}

bool LevelPack::ContainsScene(const std::string& sceneName) const {
    // The folder number is made of all the digits in the name, so "level_12" gives 12 and a name
    // without digits gives 0. A scene name must therefore carry no digits besides its level
    // number.
    std::string digits;
    for (char c : sceneName)
        if (c >= '0' && c <= '9') digits.push_back(c);
    int number = 0;
    if (!digits.empty()) {
        try {
            number = std::stoi(digits);
        } catch (const std::exception&) {
            return false;  // more digits than a level number has
        }
    }
    if (!ScenesName) return false;
    const std::string path = ScenePath(number, sceneName);
    return std::find(ScenesName->begin(), ScenesName->end(), path) != ScenesName->end();
}

std::shared_ptr<platform::engine::AsyncOperation> LevelPack::TryGetLevel(int level, core::GameLevelGroup group,
                                                                         std::string& sceneName) {
    // The group's own scene is tried first, then the plain one. The caller learns from sceneName
    // which of them is being loaded.
    sceneName = "level_" + std::to_string(level) + GroupSuffix(group);
    if (!ContainsScene(sceneName)) {
        sceneName = "level_" + std::to_string(level);
        if (!ContainsScene(sceneName)) return nullptr;
    }
    std::string digits;
    for (char c : sceneName)
        if (c >= '0' && c <= '9') digits.push_back(c);
    // ContainsScene has already parsed these digits, so stoi cannot throw here. A match also means
    // the list was read from Bundle, which is why it is used without a null check; both members
    // are public and must be kept in step.
    return Bundle->LoadSceneAsync(ScenePath(std::stoi(digits), sceneName));
}

std::shared_ptr<platform::assets::AssetBundleRequest> LevelPack::TryGetLevelSettings(int level,
                                                                                      core::GameLevelGroup group) {
    // The plain scene must be in the pack bundle even though the record comes from the settings
    // bundle.
    if (!BundleSettings || !ContainsScene("level_" + std::to_string(level))) return nullptr;
    const std::string folder = "Assets/Levels/" + std::to_string(level) + "/Level" + std::to_string(level) + "Settings";
    std::string path = folder + GroupSuffix(group) + ".asset";
    // The plain path is not tested with Contains, so callers have to check the asset of the
    // request.
    if (!BundleSettings->Contains(path)) path = folder + ".asset";
    return BundleSettings->LoadAssetAsync(path);
}

void LevelPack::GetComicsFromLevelPack(const std::string& comicsName, const SpriteCallback& callback) {
    // A sprite in the cached atlas is answered without touching the bundle. The callback receives
    // the name, not the sprite.
    if (_currentComicsAtlas && _currentComicsAtlas->GetSprite(comicsName) != nullptr) {
        if (callback) callback(comicsName);
        return;
    }
    std::string number = comicsName;
    // Reduces the name to its number: "comics7" becomes "7", and the search below takes the first
    // asset name that contains both "comics" and "-7".
    for (auto at = number.find("comics"); at != std::string::npos; at = number.find("comics")) number.erase(at, 6);
    if (!BundleSettings) return;
    std::string candidate;
    for (const auto& name : BundleSettings->GetAllAssetNames()) {
        if (name.find("comics") != std::string::npos && name.find("-" + number) != std::string::npos) {
            candidate = name;
            break;
        }
    }
    if (candidate.empty()) return;
    auto request = BundleSettings->LoadAssetAsync(candidate);
    // The old atlas is dropped before parsing, so a failed load leaves none instead of one for
    // other comics.
    _currentComicsAtlas.reset();
    if (request->asset) {
        try {
            _currentComicsAtlas = platform::assets::ParseSpriteAtlasDocument(candidate, *request->asset, candidate);
        } catch (const std::exception&) {
            // Not a sprite atlas: held as none.
        }
    }
    if (_currentComicsAtlas && _currentComicsAtlas->GetSprite(comicsName) != nullptr && callback) callback(comicsName);
}

void LevelPack::FailedBundle() {
    _logSystem.LogInfo("Failed loading bundle: ", kPackTypeName);
    _state = EState::Created;
}

void LevelPack::FailedSettings() {
    _logSystem.LogInfo("Failed loading settings: ", kPackTypeName);
    // The pack bundle is still held, so the state steps back to LoadedBundle and not to Created.
    _state = EState::LoadedBundle;
}

void LevelPack::Revalidated() {
    _logSystem.LogTrace("Need revalidated level pack: ", kPackTypeName);
    _state = EState::Revalidated;
}

// Sets the state without reading files or comparing checksums; the caller must have settled that
// the pack is good.
void LevelPack::Validate() {
    _logSystem.LogTrace("Validate level pack: ", kPackTypeName);
    _state = EState::Loaded;
}

// Not a pure computation: for an absent file it also changes the state of the pack, so it cannot
// be static like the method below.
std::string LevelPack::ComputeMD5ChecksumFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Revalidated();
        return "none";
    }
    return platform::net::Md5::HexDigestOfFile(path);
}

std::string LevelPack::ComputeMD5ChecksumBSA(const std::filesystem::path& path) {
    return platform::net::Md5::HexDigestOfFile(platform::assets::AssetBundle::FileOf(path.string()));
}

}  // namespace online
