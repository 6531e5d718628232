#pragma once
// An installer asset: an installer holding a designer record, read before
// its bindings from <content>/settings/<AssetName>.json in the record's
// field-by-field JSON form (PLATFORM_JSON_RECORD or _WITH_DEFAULT next to the
// record). A missing or malformed file, or a missing or mistyped field, fails
// the install with a DiException naming the installer, the file and the
// field. Include it from installer headers only: it pulls in the JSON library.
//
//   struct TimeManagerSettings { float PredictionTime = 1; int MaxTime = 9999; };
//   PLATFORM_JSON_RECORD_WITH_DEFAULT(TimeManagerSettings, PredictionTime, MaxTime)
//
//   class TimeManagerInstaller : public platform::di::SettingsInstaller<TimeManagerSettings> {
//   public:
//       TimeManagerInstaller() : SettingsInstaller("TimeManagerInstaller") {}
//       void InstallBindings() override {
//           Container().BindInstance(Settings()).WhenInjectedInto<TimeManager>();
//           Container().BindInterfacesAndSelfTo<TimeManager>().AsSingle();
//       }
//   };

#include "platform/di/DiException.h"
#include "platform/di/Installer.h"
#include "platform/json/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace platform::di {

namespace detail {
// <content>/settings/<assetName>.json of the container's Host; DiException
// for a name that is empty or holds a path.
std::filesystem::path SettingsFile(const DiContainer& container, std::string_view assetName);
// The same for the current Host.
std::filesystem::path SettingsFile(std::string_view assetName);

// The record in `file`; a JSON error becomes a DiException naming the installer.
template <class TSettings>
TSettings ReadSettingsFile(const std::filesystem::path& file, std::string_view assetName) {
    try {
        return platform::json::FromJson<TSettings>(platform::json::LoadFile(file), file.string());
    } catch (const platform::json::JsonError& error) {
        throw DiException("installer \"" + std::string(assetName) + "\": " + error.what());
    }
}
}  // namespace detail

// An installer asset's record read outside any container (the boot reads
// some before containers exist), with the same file and errors as an install.
template <class TSettings>
TSettings LoadSettingsAsset(std::string_view assetName) {
    return detail::ReadSettingsFile<TSettings>(detail::SettingsFile(assetName), assetName);
}

template <class TSettings>
class SettingsInstaller : public Installer {
public:
    const std::string& AssetName() const { return _assetName; }
    // The record (read when the installer runs, or given to the constructor).
    TSettings& Settings() { return _settings; }
    const TSettings& Settings() const { return _settings; }

protected:
    explicit SettingsInstaller(std::string assetName) : _assetName(std::move(assetName)) {}
    // With values given in code: no file is read.
    SettingsInstaller(std::string assetName, TSettings settings)
        : _assetName(std::move(assetName)), _settings(std::move(settings)), _loaded(true) {}

    void PrepareInstall() override {
        if (_loaded) return;
        _settings = detail::ReadSettingsFile<TSettings>(detail::SettingsFile(Container(), _assetName), _assetName);
        _loaded = true;
    }

private:
    std::string _assetName;
    TSettings _settings{};
    bool _loaded = false;
};

}  // namespace platform::di
