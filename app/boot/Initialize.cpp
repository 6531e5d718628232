/*
 * Runs the boot as one coroutine, Run, with a file download beside it. The two meet only in
 * _prefetchDone, which Run awaits before it destroys the object. The store and the BootSequence
 * are members just for the length of the save reconciliation: Run polls the sequence frame by
 * frame and drops both before the first scene is loaded. Exceptions from reading the settings
 * assets or opening the store are logged, and the boot goes on without that part.
 */
#include "app/boot/Initialize.h"

#include "app/boot/BootSequence.h"
#include "app/version/VersionManagerInstaller.h"
#include "core/logging/LogSystem.h"
#include "core/web/FilePrefetcher.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/packs/PackManagerSettings.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/storage/PreferenceStore.h"
#include "save/DeviceStorage.h"

#include <exception>

namespace app {

using Log = core::LogSystem;

Initialize::Initialize() = default;
// Copies the designer fields only. The store, the sequence and the prefetch flag start fresh,
// because the first two have a single owner and a copy has not run its own boot.
Initialize::Initialize(const Initialize& other)
    : BootLoadingScreen(other),
      PackManagerInstaller(other.PackManagerInstaller),
      VersionManagerInstaller(other.VersionManagerInstaller),
      _updateLocalSaveOnStartup(other._updateLocalSaveOnStartup),
      _networkTimeoutSeconds(other._networkTimeoutSeconds) {}
// Defined here, where BootSequence and PreferenceStore are complete types; the header only
// declares them, and unique_ptr needs the full type to delete its object.
Initialize::~Initialize() = default;

void Initialize::ReadFields(const nlohmann::json& fields) {
    BootLoadingScreen::ReadFields(fields);
    using platform::engine::ReadField;
    ReadField(fields, "PackManagerInstaller", PackManagerInstaller);
    ReadField(fields, "VersionManagerInstaller", VersionManagerInstaller);
    ReadField(fields, "_updateLocalSaveOnStartup", _updateLocalSaveOnStartup);
    ReadField(fields, "_networkTimeoutSeconds", _networkTimeoutSeconds);
}

// No slash is put between server and version, so the server text must end with one: "S/", "1.2"
// and "common" give "S/1.2/common/ab.json".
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
        address = AbFileAddress(online::UrlSettings::CheckedAddresses(packs.URLSettings), version.Version.Version);
    } catch (const std::exception& error) {
        Log::LogStatic(core::ELogType::Exception, std::string("[Initialize] ") + error.what());
        Log::Warning("[Initialize] Download of ab.json skipped: the content server address cannot be read");
        // A skipped download counts as done; otherwise Run would wait for it without end and the
        // object would never be destroyed.
        _prefetchDone = true;
        return;
    }
    platform::engine::ObjectRef<Initialize> alive(this);
    core::FilePrefetcher::PreFetch(*this, {{address, "ab.json"}}).Then([this, address, alive] {
        // The object may be gone when the download answers, so the reference is checked before any
        // member is reached through this.
        if (alive.Get() == nullptr) return;
        if (!core::FilePrefetcher::IsPreFetched("ab.json")) {
            Log::Warning("[Initialize] Download of ab.json from " + address +
                         " failed: skipped, the game goes on without it");
        }
        // Set after a failed download too, since the file is optional.
        _prefetchDone = true;
    });
}

platform::routines::Routine Initialize::Run() {
    StartPrefetch();

    try {
        _prefs = platform::storage::PreferenceStore::OpenOrStartFresh(
            save::DevicePreferenceFile(platform::engine::Host::Current()));
    } catch (const std::exception& error) {
        // Without the store there is no save to reconcile; the game's own
        // save system reports the problem when it opens it.
        Log::LogStatic(core::ELogType::Exception, std::string("[Initialize] ") + error.what());
    }
    if (_prefs) {
        BootSequence::Settings settings;
        settings.UpdateLocalSaveOnStartup = _updateLocalSaveOnStartup;
        settings.NetworkTimeoutSeconds = _networkTimeoutSeconds;
        _boot = std::make_unique<BootSequence>(*_prefs, settings);
        _boot->Start(*this);
        // A sequence that is ready straight after Start costs no frame. Waiting comes before Tick,
        // so the first time added is that of a frame after the start.
        while (!_boot->IsReady()) {
            co_await platform::routines::NextFrame();
            _boot->Tick(platform::engine::Time::unscaledDeltaTime());
        }
        // The project context opens the store again; this one is done.
        _boot.reset();
        // The sequence holds a reference to this store, so the store has to go second.
        _prefs.reset();
    }

    Log::Info("Auto load scene: " + SceneName);
    co_await LoadFirstScene();
    co_await platform::routines::WaitUntil([this] { return _prefetchDone; });
    platform::engine::Object::Destroy(&gameObject());
}

platform::routines::Routine Initialize::CheckIDFA() {
    Log::Trace("[IDFA Tracking Request] Start check");
    if (platform::engine::Application::isEditor()) {
        Log::Trace("[IDFA Tracking Request] Editor, break");
    } else {
        Log::Trace("[IDFA Tracking Request] Skip, not iOS");
    }
    // Makes the body a coroutine; without it a function returning Routine would end with no return
    // value.
    co_return;
}

}  // namespace app
