#include "app/boot/Initialize.h"

#include "app/boot/BootSequence.h"
#include "app/version/VersionManagerInstaller.h"
#include "core/web/FilePrefetcher.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/LocalBootBackendClient.h"
#include "online/packs/PackManagerSettings.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/engine/Application.h"
#include "platform/engine/Host.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Debug.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/storage/PreferenceStore.h"
#include "save/DeviceStorage.h"

#include <exception>

namespace app {

using platform::log::Debug;

Initialize::Initialize() = default;
Initialize::Initialize(const Initialize& other)
    : BootLoadingScreen(other),
      PackManagerInstaller(other.PackManagerInstaller),
      VersionManagerInstaller(other.VersionManagerInstaller),
      _updateLocalSaveOnStartup(other._updateLocalSaveOnStartup),
      _networkTimeoutSeconds(other._networkTimeoutSeconds) {}
Initialize::~Initialize() = default;

void Initialize::ReadFields(const nlohmann::json& fields) {
    BootLoadingScreen::ReadFields(fields);
    using platform::engine::ReadField;
    ReadField(fields, "PackManagerInstaller", PackManagerInstaller);
    ReadField(fields, "VersionManagerInstaller", VersionManagerInstaller);
    ReadField(fields, "_updateLocalSaveOnStartup", _updateLocalSaveOnStartup);
    ReadField(fields, "_networkTimeoutSeconds", _networkTimeoutSeconds);
}

std::string Initialize::AbFileAddress(const online::UrlSettings& urls, const std::string& version) {
    return urls.UrlGcdnPackServer + version + "/" + urls.S3CommonDirectory + "/ab.json";
}

void Initialize::Awake() {
    BootLoadingScreen::Awake();
    platform::engine::Object::DontDestroyOnLoad(&gameObject());
}

void Initialize::Start() { platform::routines::StartRoutine(*this, Run()); }

void Initialize::StartPrefetch() {
    std::string address;
    try {
        const auto packs = platform::di::LoadSettingsAsset<online::PackManagerSettings>(PackManagerInstaller);
        const auto version = platform::di::LoadSettingsAsset<VersionManagerSettings>(VersionManagerInstaller);
        address = AbFileAddress(packs.URLSettings, version.Version.Version);
    } catch (const std::exception& error) {
        Debug::LogException(error, "Initialize");
        _prefetchDone = true;
        return;
    }
    core::FilePrefetcher::PreFetch(*this, {{address, "ab.json"}}).Then([this, alive = platform::engine::ObjectRef<Initialize>(this)] {
        if (alive.Get() != nullptr) _prefetchDone = true;
    });
}

platform::routines::Routine Initialize::Run() {
    StartPrefetch();

    if (!online::BrainCloudInitializer::Wrapper) {
        online::BrainCloudInitializer::Wrapper = std::make_shared<online::LocalBootBackendClient>();
    }
    try {
        _prefs = std::make_unique<platform::storage::PreferenceStore>(
            save::DevicePreferenceFile(platform::engine::Host::Current()));
    } catch (const std::exception& error) {
        // Without the store there is no save to reconcile; the game's own
        // save system reports the problem when it opens it.
        Debug::LogException(error, "Initialize");
    }
    if (_prefs) {
        BootSequence::Settings settings;
        settings.UpdateLocalSaveOnStartup = _updateLocalSaveOnStartup;
        settings.NetworkTimeoutSeconds = _networkTimeoutSeconds;
        _boot = std::make_unique<BootSequence>(*_prefs, settings);
        _boot->Start();
        while (!_boot->IsReady()) {
            co_await platform::routines::NextFrame();
            _boot->Tick(platform::engine::Time::unscaledDeltaTime());
        }
        // The project context opens the store again; this one is done.
        _boot.reset();
        _prefs.reset();
    }

    Debug::Log("Auto load scene: " + SceneName);
    co_await LoadFirstScene();
    co_await platform::routines::WaitUntil([this] { return _prefetchDone; });
    platform::engine::Object::Destroy(&gameObject());
}

platform::routines::Routine Initialize::CheckIDFA() {
    Debug::Log("[IDFA Tracking Request] Start check");
    if (platform::engine::Application::isEditor()) {
        Debug::Log("[IDFA Tracking Request] Editor, break");
    } else {
        Debug::Log("[IDFA Tracking Request] Skip, not iOS");
    }
    co_return;
}

}  // namespace app
