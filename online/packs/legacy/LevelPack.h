#pragma once
// An older level pack: two plain bundle files, the pack bundle with the
// level scenes ("Assets/Levels/<n>/level_<n>[group]" + the scene file
// extension) and the settings bundle with the level records
// ("Assets/Levels/<n>/Level<n>Settings[group].asset") and comics atlases.
//
// Protocol: a loader hands the pack bundle over (LoadedBundle: state
// LoadedBundle), then the settings bundle (LoadedSettings: state Loaded);
// each hand-over records the file's checksum (pack 1: its app-package path;
// others: the MD5 of the device file, "none" and state Revalidated when the
// file is missing). Remove unloads and deletes the device files (pack 1
// lives in the app package and keeps them). Lookups answer null when the
// pack lacks the level; the comics lookup then never calls back. Main
// thread only.

#include "platform/assets/AssetBundle.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/signals/SubscriptionToken.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class LogSystem;
enum class GameLevelGroup : int;
}  // namespace core
namespace platform::signals {
class SignalBus;
}

namespace online {

class LevelPack {
public:
    enum class EState : int { Created = 0, LoadedBundle = 1, Loaded = 2, Unloaded = 3, Revalidated = 4, Failed = 5, Removed = 6 };

    struct Settings {
        int Number = 0;
        std::string Version;
        std::string MainCheckSum;
        std::string SettingsCheckSum;
        bool operator==(const Settings&) const = default;
    };

    using BundleRef = std::shared_ptr<platform::assets::AssetBundle>;
    using SpriteCallback = std::function<void(const std::string&)>;

    class Factory : public platform::di::PlaceholderFactory<LevelPack, int, std::string> {};
    using Inject = platform::di::Inject<platform::signals::SignalBus&, core::LogSystem&>;
    LevelPack(int number, std::string version, platform::signals::SignalBus& signalBus, core::LogSystem& logSystem);
    ~LevelPack();
    LevelPack(const LevelPack&) = delete;
    LevelPack& operator=(const LevelPack&) = delete;
    void Dispose();

    bool IsLoad() const { return _state == EState::Loaded; }
    bool IsRevalidated() const { return _state == EState::Revalidated; }
    EState GetState() const { return _state; }

    void LoadedBundle(BundleRef bundle);
    void LoadedSettings(BundleRef settings);
    void Load();
    void Unload();
    void Remove();
    void OnLoadingLevelPrepare();

    bool ContainsScene(int level) const;
    bool ContainsScene(const std::string& sceneName) const;
    std::shared_ptr<platform::engine::AsyncOperation> TryGetLevel(int level, core::GameLevelGroup group,
                                                                  std::string& sceneName);
    std::shared_ptr<platform::assets::AssetBundleRequest> TryGetLevelSettings(int level, core::GameLevelGroup group);
    void GetComicsFromLevelPack(const std::string& comicsName, const SpriteCallback& callback);

    void FailedBundle();
    void FailedSettings();
    void Revalidated();
    void Validate();

    std::string ComputeMD5ChecksumFile(const std::filesystem::path& path);
    static std::string ComputeMD5ChecksumBSA(const std::filesystem::path& path);

    // Paths of the pack files.
    static std::filesystem::path DeviceFile(int number);
    static std::string AppPackagePath(int number);
    // "Assets/Levels/<number>/<name>" with the scene file extension.
    static std::string ScenePath(int number, const std::string& name);
    static std::string GroupSuffix(core::GameLevelGroup group);

    std::optional<std::vector<std::string>> ScenesName;
    BundleRef Bundle;
    BundleRef BundleSettings;
    Settings Setting;

private:
    std::string Checksum(const std::string& suffix);

    std::shared_ptr<const platform::engine::SpriteAtlas> _currentComicsAtlas;
    EState _state = EState::Created;
    platform::signals::SignalBus& _signalBus;
    core::LogSystem& _logSystem;
    platform::signals::SubscriptionToken _prepare;
};

}  // namespace online
