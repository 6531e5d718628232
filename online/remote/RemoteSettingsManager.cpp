/*
 * Keeps the remote settings records in memory and answers lookups from them, with the caller's
 * default where a record or entry is missing. A loading pass first reads the copies stored on the
 * device, then waits for the list of available files and starts a download for each listed one;
 * the handlers parse the text, store a copy and fire a signal. A change of level group raises the
 * pass serial, drops the group's copies and records and starts a new pass. Code that resumes later
 * checks the shared alive flag first and then the serial, so late results are discarded.
 */
#include "online/remote/RemoteSettingsManager.h"

#include "core/logging/LogSystem.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/network/DownloadFailedException.h"
#include "online/remote/files/RemoteChestSettings.h"
#include "online/remote/files/RemoteCommonSettings.h"
#include "online/remote/files/RemoteCurrencySettings.h"
#include "online/remote/files/RemoteAdSettings.h"
#include "online/remote/files/RemoteFileReading.h"
#include "online/remote/IRemoteAdSettingsTarget.h"
#include "platform/di/DiContainer.h"
#include "online/remote/files/RemoteLevelSettingsPack.h"
#include "online/remote/files/RemotePriceSettings.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "online/remote/files/RemoteRateSettings.h"
#include "online/remote/files/RemoteStoreSettings.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/AtomicFile.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace online {

// One row of fixed facts per patch file, so that loading, storing and removing share one code
// path. Empty loaded and applied texts are skipped when logging; level packs leave their device
// texts empty because LoadCached and RemoveCached build them from the name.
struct RemoteSettingsManager::PatchFileInfo {
    std::string_view name;
    bool grouped;       // the level group's letter before ".json" on the server
    bool versioned;     // the copy's name carries the game version
    bool levelPack;
    std::string_view start;
    std::string_view loaded;   // logged before parsing
    std::string_view applied;  // logged after parsing
    // Whether a download that ParseInto could make nothing of also clears the download cache.
    bool clearCacheOnNothing;
    std::string_view notFound;
    // Empty for the strike 5 and halloween packs, whose arrival is therefore not announced.
    std::optional<ERemoteSettingsType> signal;
    std::string_view cachedLoaded;
    std::string_view cachedMissing;
    std::string_view removed;
    std::string_view removeMissing;
};

namespace {

// Gives nothing for a missing, irregular, oversized or unreadable file, so callers treat these
// cases alike as having no copy. The size is tested before reading, which keeps a huge file out of
// memory.
std::optional<std::string> RemoteCopyText(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > RemoteFileLimits::kMaxFileBytes) return std::nullopt;
    try {
        return platform::storage::AtomicFile::ReadAll(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether a download failed because the server has no such file.
bool RemoteFailureIsNotFound(const std::exception_ptr& failure, std::string& reason) {
    try {
        // Rethrowing is the way to learn the type behind an exception_ptr. A null pointer must not
        // be rethrown; it falls through to false with the reason left as it was.
        if (failure) std::rethrow_exception(failure);
    } catch (const DownloadFailedException& error) {
        reason = error.what();
        return error.IsNotFound();
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "unknown failure";
    }
    return false;
}

}  // namespace

const RemoteSettingsManager::PatchFileInfo& RemoteSettingsManager::Info(PatchFile file) {
    // Info uses the enum value as the index, so the rows have to stand in the order of PatchFile's
    // values, and a new value needs its row at the same position. The table is built once and
    // lives until the program ends, so references to a row may be kept.
    static const std::array<PatchFileInfo, 8> kFiles = {{
        {"patch_store.json", true, false, false, "Load store from server.", "", "", true,
         "Store patch not found, remove it locally.", ERemoteSettingsType::Store,
         "Loaded store patch from previously downloaded file stored on device.", "Store patch on device not found.",
         "Removed store patch file stored on device.", "Store patch on device not found."},
        {"patch_level.json", true, true, true, "[RemoteSettingsManager] Load balance from server.",
         "[RemoteSettingsManager] Balance loaded from server.", "", true,
         "[RemoteSettingsManager] Level patch not found, remove it locally.", ERemoteSettingsType::Level, "", "", "",
         ""},
        {"patch_strike5.json", true, true, true, "[RemoteSettingsManager] Load strike 5 balance from server.",
         "[RemoteSettingsManager] Strike 5 Balance loaded from server.", "", true,
         "[RemoteSettingsManager] Level strike 5 patch not found, remove it locally.", std::nullopt, "", "", "", ""},
        {"patch_halloween.json", true, true, true, "[RemoteSettingsManager] Load halloween balance from server.",
         "[RemoteSettingsManager] Halloween balance loaded from server.", "", true,
         "[RemoteSettingsManager] Level halloween patch not found, remove it locally.", std::nullopt, "", "", "", ""},
        {"patch_chest_v2.json", true, true, false, "Load chest patch from server.", "",
         "Chest patch loaded and saved locally.", true, "Chest patch not found, remove it locally.",
         ERemoteSettingsType::Chest, "Loaded chest patch from previously downloaded file stored on device.",
         "Chest patch on device not found.", "Removed chest patch file stored on device.",
         "Chest patch on device not found."},
        {"patch_rate_v2.json", false, true, false, "Load rate settings from server.", "",
         "Rate settings patch applied and saved locally.", true, "Rate settings not found on server.",
         ERemoteSettingsType::Rate, "Loaded rate settings patch from previously downloaded file stored on device.",
         "Rate settings patch on device not found.", "Removed rate patch file stored on device.",
         "Rate patch on device not found."},
        {"common_settings.json", false, false, false, "Load common settings from server.", "",
         "Common settings applied and saved locally.", false, "Common settings not found on server.",
         ERemoteSettingsType::Common, "Loaded common settings from previously downloaded file stored on device.",
         "Common settings on device not found.", "", ""},
        {"patch_price.json", true, true, false, "Load price patch from server.", "",
         "Price patch applied and saved locally.", false, "Price patch not found on server.",
         ERemoteSettingsType::Price, "Loaded price patch from previously downloaded file stored on device.",
         "Price patch on device not found.", "Removed price patch file stored on device.",
         "Price patch on device not found."},
    }};
    return kFiles[static_cast<std::size_t>(file)];
}

// The platform name is joined to the common directory once here, so the address builders add
// nothing but the file name. The device folder is read through the async manager's host.
RemoteSettingsManager::RemoteSettingsManager(const UrlSettings& urlSettings, INetworkManager& networkManager,
                                             IAvailableConfigsManager& availableConfigsManager,
                                             core::LogSystem* logSystem, save::ISaveManager& saveManager,
                                             app::AsyncManager& asyncManager, platform::signals::SignalBus& signalBus,
                                             core::GameVersion version,
                                             CacheableDownloadHandler& cacheableDownloadHandler,
                                             platform::di::DiContainer& container)
    : _logSystem(logSystem),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _cacheableDownloadHandler(cacheableDownloadHandler),
      _asyncManager(asyncManager),
      _networkManager(networkManager),
      _availableConfigsManager(availableConfigsManager),
      _url(urlSettings.UrlGcdnPackServer),
      _s3CommonDirectory(urlSettings.S3CommonDirectory + "/" + std::string(core::GameVersion::GetPlatform())),
      _version(std::move(version)),
      _container(container),
      _urlSettings(urlSettings),
      _folder(asyncManager.gameObject().host().Application().persistentDataPath) {}

RemoteSettingsManager::~RemoteSettingsManager() {
    *_alive = false;
    for (const auto& routine : _routines) platform::routines::StopRoutine(routine);
    Dispose();
}

void RemoteSettingsManager::Initialize() {
    StartLoading();
    // The guard keeps a second Initialize from subscribing twice, which would handle one group
    // change two times.
    if (!_subscribed) {
        _signalBus.Subscribe<LevelGroupChangedSignal>(this, &RemoteSettingsManager::OnLevelGroupChanged);
        _subscribed = true;
    }
}

// Ends the subscription and leaves running routines alone; those are stopped in the destructor,
// which calls this as well. A repeated call does nothing.
void RemoteSettingsManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<LevelGroupChangedSignal>(this, &RemoteSettingsManager::OnLevelGroupChanged);
}

void RemoteSettingsManager::Log(const std::string& line) const {
    if (_logSystem != nullptr) _logSystem->Log(core::ELogType::Trace, line);
    else core::LogSystem::Trace(line);
}

void RemoteSettingsManager::KeepRoutine(platform::routines::RoutineHandle handle) {
    // Finished handles are dropped whenever a new one arrives, so the list does not grow with each
    // pass. A routine that already ended while being started is not stored.
    std::erase_if(_routines, [](const auto& routine) { return !platform::routines::IsRunning(routine); });
    if (platform::routines::IsRunning(handle)) _routines.push_back(std::move(handle));
}

// The serial and the flag are passed by value, which binds the pass to the level group in force
// now.
void RemoteSettingsManager::StartLoading() { KeepRoutine(_asyncManager.StartRoutine(Loading(_passSerial, _alive))); }

void RemoteSettingsManager::Fire(std::optional<ERemoteSettingsType> type) {
    // A file without a signal type passes through silently.
    if (type) _signalBus.Fire(SomeRemoteSettingsLoadedSignal{*type});
}

// ---- The loading pass ------------------------------------------------------

platform::routines::Routine RemoteSettingsManager::Loading(unsigned serial, std::shared_ptr<bool> alive) {
    // The device copies come first, so lookups can answer with the last stored values while the
    // network is still awaited. These loads fire no signal. Common settings and prices are not
    // read here; OnLevelGroupChanged reads the common copy.
    LoadStoreCached();
    LoadBalanceCached(PatchFile::Level);
    LoadBalanceCached(PatchFile::Strike5);
    LoadBalanceCached(PatchFile::Halloween);
    LoadChestSettingsCached();
    LoadRateSettingsCached();

    // Also true once the object is gone, so the wait can end. It captures the list's address and
    // not this.
    auto listLoaded = [alive, configs = &_availableConfigsManager] { return !*alive || configs->IsLoaded(); };
    co_await platform::routines::WaitUntil(listLoaded);
    // The flag is tested first because IsCurrent reads a member. A pass overtaken by a group
    // change leaves here without firing RemoteSettingsLoadedSignal.
    if (!*alive || !IsCurrent(serial)) co_return;

    using Loader = platform::routines::Routine (RemoteSettingsManager::*)(unsigned);
    // Prices are missing on purpose of the flow: LoadPricesSettingsFromServer starts them
    // separately.
    const std::array<std::pair<PatchFile, Loader>, 7> order = {{
        {PatchFile::Store, &RemoteSettingsManager::LoadStoreFromServer},
        {PatchFile::Level, &RemoteSettingsManager::LoadBalanceFromServer},
        {PatchFile::Strike5, &RemoteSettingsManager::LoadStrike5BalanceFromServer},
        {PatchFile::Halloween, &RemoteSettingsManager::LoadHalloweenBalanceFromServer},
        {PatchFile::Chest, &RemoteSettingsManager::LoadChestSettingsFromServer},
        {PatchFile::Rate, &RemoteSettingsManager::LoadRateSettingsFromServer},
        {PatchFile::Common, &RemoteSettingsManager::LoadCommonSettingsFromServer},
    }};
    for (const auto& [file, load] : order) {
        // The list is asked for the plain name, such as patch_store.json, even where the address
        // carries the level group's letter.
        if (!_availableConfigsManager.IsConfigAvailableOnServer(Info(file).name)) continue;
        // This waits until the request has been made, not until its answer is in: FileLoader ends
        // after attaching its handlers. Several patches can therefore be under way at the same
        // time, and they may arrive in another order than they were started.
        co_await (this->*load)(serial);
        if (!*alive || !IsCurrent(serial)) co_return;
    }
    if (_availableConfigsManager.IsConfigAvailableOnServer("floatrates_usd.json")) {
        // The rates live in a global folder of the pack server, with neither version, platform nor
        // level group in the address. The pass does not wait for them to arrive.
        co_await LoadSettingsFromServer(_urlSettings.UrlPackServer + "global/floatrates_usd.json",
                                        &RemoteSettingsManager::ApplyCurrencies, serial);
        if (!*alive || !IsCurrent(serial)) co_return;
    }
    if (_availableConfigsManager.IsConfigAvailableOnServer("promo_button.json")) {
        // Unlike the patches above, this one is waited for until it has been applied or has
        // failed.
        co_await LoadSettingsFromServerWait(_url + _version.Version + "/" + _s3CommonDirectory + "/promo_button.json",
                                            &RemoteSettingsManager::ApplyPromo, serial);
        if (!*alive || !IsCurrent(serial)) co_return;
    }
    if (_availableConfigsManager.IsConfigAvailableOnServer("ad_settings.json")) {
        co_await LoadSettingsFromServerWait(_url + _version.Version + "/" + _s3CommonDirectory + "/" +
                                                GetPatchFileWithLevelGroup("ad_settings.json", LevelGroup()),
                                            &RemoteSettingsManager::ApplyAd, serial);
        if (!*alive || !IsCurrent(serial)) co_return;
    }
    // Promo and ad settings are settled by now if they were listed, but patches and rates may
    // still be on their way; their own handlers deal with them later.
    _signalBus.Fire(RemoteSettingsLoadedSignal{});
}

platform::routines::Routine RemoteSettingsManager::FileLoader(PatchFile file, unsigned serial,
                                                              std::shared_ptr<bool> alive) {
    // The same pattern as in the pass: a dead object ends the wait, and the checks after it keep
    // the rest from running.
    auto networkUp = [alive, network = &_networkManager] { return !*alive || network->IsNetworkAviability(); };
    co_await platform::routines::WaitUntil(networkUp);
    if (!*alive || !IsCurrent(serial)) co_return;
    Log(std::string(Info(file).start));
    // The handlers can outlive this routine and the object. A weak reference lets them notice that
    // without keeping the flag alive; a failed lock or a cleared flag makes them do nothing.
    std::weak_ptr<bool> weak = alive;
    // The address is built after the network wait, so it uses the level group in force at the time
    // of the request.
    _cacheableDownloadHandler.GetData(ServerAddress(file))
        .Then([this, weak, file, serial](const std::string& text) {
            if (auto live = weak.lock(); live && *live) OnPatchDownloaded(file, serial, text);
        })
        .Catch([this, weak, file, serial](std::exception_ptr failure) {
            if (auto live = weak.lock(); live && *live) OnPatchFailed(file, serial, failure);
        });
}

// These small loaders give each file the same signature, which the table of member pointers in
// Loading needs, and hand over the alive flag that FileLoader takes by value.
platform::routines::Routine RemoteSettingsManager::LoadStoreFromServer(unsigned serial) {
    return FileLoader(PatchFile::Store, serial, _alive);
}
platform::routines::Routine RemoteSettingsManager::LoadBalanceFromServer(unsigned serial) {
    return FileLoader(PatchFile::Level, serial, _alive);
}
platform::routines::Routine RemoteSettingsManager::LoadStrike5BalanceFromServer(unsigned serial) {
    return FileLoader(PatchFile::Strike5, serial, _alive);
}
platform::routines::Routine RemoteSettingsManager::LoadHalloweenBalanceFromServer(unsigned serial) {
    return FileLoader(PatchFile::Halloween, serial, _alive);
}
platform::routines::Routine RemoteSettingsManager::LoadChestSettingsFromServer(unsigned serial) {
    return FileLoader(PatchFile::Chest, serial, _alive);
}
platform::routines::Routine RemoteSettingsManager::LoadRateSettingsFromServer(unsigned serial) {
    return FileLoader(PatchFile::Rate, serial, _alive);
}
platform::routines::Routine RemoteSettingsManager::LoadCommonSettingsFromServer(unsigned serial) {
    return FileLoader(PatchFile::Common, serial, _alive);
}

// Does not ask the list of available files. It runs under the current serial, so a change of level
// group makes its result be dropped, and the kept handle lets the destructor stop it.
void RemoteSettingsManager::LoadPricesSettingsFromServer() {
    KeepRoutine(_asyncManager.StartRoutine(FileLoader(PatchFile::Price, _passSerial, _alive)));
}

platform::routines::Routine RemoteSettingsManager::LoadSettingsFromServer(
    std::string address, Apply apply, unsigned serial) {
    return SettingsLoader(std::move(address), apply, serial, false);
}

platform::routines::Routine RemoteSettingsManager::LoadSettingsFromServerWait(
    std::string address, Apply apply, unsigned serial) {
    return SettingsLoader(std::move(address), apply, serial, true);
}

// Loads a file that has no PatchFile row and so no copy on the device. With wait the caller
// resumes after the apply step; without it, after the request was made. The address is taken by
// value because the routine's frame outlives the caller's expression.
platform::routines::Routine RemoteSettingsManager::SettingsLoader(
    std::string address, Apply apply, unsigned serial, bool wait) {
    std::shared_ptr<bool> alive = _alive;
    auto networkUp = [alive, network = &_networkManager] { return !*alive || network->IsNetworkAviability(); };
    co_await platform::routines::WaitUntil(networkUp);
    if (!*alive || !IsCurrent(serial)) co_return;
    Log("[RemoteSettingsManager] Load settings from server. Path = " + address);
    auto download = _cacheableDownloadHandler.GetData(address);
    if (!wait) {
        std::weak_ptr<bool> weak = alive;
        download
            .Then([this, weak, apply, serial](const std::string& text) {
                if (auto live = weak.lock(); live && *live) OnSettingsDownloaded(apply, serial, text);
            })
            .Catch([this, weak, serial](std::exception_ptr failure) {
                if (auto live = weak.lock(); live && *live) OnSettingsFailed(serial, failure);
            });
        co_return;
    }
    std::string text;
    std::exception_ptr failure;
    // A co_await is not allowed in a catch handler and the failure is needed further down, so it
    // is kept in a pointer.
    try {
        text = co_await download;
    } catch (...) {
        failure = std::current_exception();
    }
    // The serial needs no check here, since both handlers below make it themselves.
    if (!*alive) co_return;
    if (!failure) {
        // The apply step may throw, as ApplyAd does when there is no ad system. Such an error is
        // treated like a failed download and ends in OnSettingsFailed.
        try {
            OnSettingsDownloaded(apply, serial, text);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    OnSettingsFailed(serial, failure);
}

void RemoteSettingsManager::OnSettingsDownloaded(Apply apply,
                                                 unsigned serial, const std::string& text) {
    // The text was requested for an earlier pass; applying it would mix settings of two level
    // groups.
    if (!IsCurrent(serial)) {
        Log("[RemoteSettingsManager] Settings of an earlier level group dropped.");
        return;
    }
    Log("[RemoteSettingsManager] Settings loaded.");
    (this->*apply)(text);
}

void RemoteSettingsManager::OnSettingsFailed(unsigned serial, const std::exception_ptr& failure) {
    if (!IsCurrent(serial)) return;
    Log("[RemoteSettingsManager] Settings not found on server. " + platform::promise::ErrorText(failure, ""));
}

void RemoteSettingsManager::ApplyCurrencies(const std::string& text) {
    // The record is built completely before the member is assigned, so a parse that throws leaves
    // the earlier rates in use.
    _remoteCurrencySettings = std::make_shared<RemoteCurrencySettings>(RemoteCurrencySettings::FromJSON(text));
}

void RemoteSettingsManager::ApplyPromo(const std::string& text) {
    auto promo = std::make_shared<RemotePromoSettings>(RemotePromoSettings::FromJSON(text));
    // The links are filtered against the configured hosts while the record is still local, so
    // GetPromoSettings does not hand out an unfiltered one.
    promo->KeepLinksTo(_urlSettings.PromoLinkHosts);
    _remotePromoSettings = std::move(promo);
}

void RemoteSettingsManager::ApplyAd(const std::string& text) {
    // Resolved at the time of use rather than in the constructor, so the ad system need not exist
    // when this object is created.
    IRemoteAdSettingsTarget* adSystem = _container.TryResolve<IRemoteAdSettingsTarget>();
    if (adSystem == nullptr) throw RemoteFileException("ad_settings.json: no ad system to apply it to");
    // The parser gets a reference to the ad system's own settings and overrides them; the record
    // kept here serves the version and the config name.
    _remoteAdSettings = std::make_shared<RemoteAdSettings>(RemoteAdSettings::OverrideFromJSON(text, adSystem->GetSettings()));
    Fire(ERemoteSettingsType::Ad);
}

// ---- Download handlers -----------------------------------------------------

void RemoteSettingsManager::OnPatchDownloaded(PatchFile file, unsigned serial, const std::string& text) {
    const PatchFileInfo& info = Info(file);
    // Tested before any change: a late answer would otherwise overwrite the new group's record and
    // its copy, which has no group in its name.
    if (!IsCurrent(serial)) {
        Log("[RemoteSettingsManager] " + std::string(info.name) + " of an earlier level group dropped.");
        return;
    }
    // Refused before parsing. RemoteCopyText applies the same limit to the copies.
    if (text.size() > RemoteFileLimits::kMaxFileBytes) {
        throw RemoteFileException(std::string(info.name) + ": " + std::to_string(text.size()) + " bytes, refused");
    }
    if (!info.loaded.empty()) Log(std::string(info.loaded));
    // Replaces the record in memory and returns the text to store. That text is written anew from
    // the record, so the copy holds what was understood and not the raw download.
    const std::optional<std::string> copy = ParseInto(file, text);
    if (!info.applied.empty()) Log(std::string(info.applied));
    // The copy is written after parsing has succeeded, so a text that makes the parser throw does
    // not replace the last good copy.
    if (copy) {
        platform::storage::AtomicFile::Write(CopyPath(file), *copy);
    } else if (info.clearCacheOnNothing) {
        _cacheableDownloadHandler.ClearCache();
    }
    // Fired after the record and the copy are in place, so a handler that reads the getters sees
    // the new state. It is also fired when nothing could be parsed.
    Fire(info.signal);
}

void RemoteSettingsManager::OnPatchFailed(PatchFile file, unsigned serial, const std::exception_ptr& failure) {
    const PatchFileInfo& info = Info(file);
    if (!IsCurrent(serial)) {
        Log("[RemoteSettingsManager] " + std::string(info.name) + " of an earlier level group dropped.");
        return;
    }
    std::string reason;
    // A missing file means the patch was withdrawn, so its copy must go or the next start would
    // load it again. Other failures keep the copy.
    if (RemoteFailureIsNotFound(failure, reason)) {
        Log(std::string(info.notFound));
        // The error code keeps a copy that cannot be deleted from throwing out of the handler.
        std::error_code error;
        std::filesystem::remove(CopyPath(file), error);
    } else {
        // No answer or a server fault says nothing about the patch: the copy
        // stays for the next start without network.
        Log("[RemoteSettingsManager] " + std::string(info.name) + " not loaded (" + reason +
            "); the copy on the device is kept.");
    }
    // Fired after a failure too, so a handler cannot take the signal as proof of a new record and
    // has to look at the getters.
    Fire(info.signal);
}

// Shared by downloads and device copies. It replaces the record of the given file and returns the
// text worth storing. Where the parser gives nothing, the record becomes null and nothing is
// returned, so a bad text removes an earlier record as well.
std::optional<std::string> RemoteSettingsManager::ParseInto(PatchFile file, std::string_view text) {
    switch (file) {
        case PatchFile::Store:
            _remoteStoreSettings = RemoteStoreSettings::ParseRemoteStoreSettings(text);
            if (_remoteStoreSettings) return _remoteStoreSettings->ToJson();
            return std::nullopt;
        case PatchFile::Level:
        case PatchFile::Strike5:
        case PatchFile::Halloween: {
            // A reference to the member itself, so the assignment replaces the pack for later
            // lookups. Callers that hold the earlier shared pointer keep the old pack.
            auto& pack = Pack(file);
            pack = RemoteLevelSettingsPack::ParseRemoteLevelSettingsPack(text, Info(file).name);
            // The result is used without a null test, so the level parser is relied on to return a
            // pack or throw.
            return pack->DictionaryToJson();
        }
        case PatchFile::Chest:
            _remoteChestSettings = RemoteChestSettings::ParseRemoteChestSettings(text);
            if (_remoteChestSettings) return _remoteChestSettings->ToJson();
            return std::nullopt;
        case PatchFile::Rate:
            _remoteRateSettings = RemoteRateSettings::ParseRemoteRateSettings(text);
            if (_remoteRateSettings) return _remoteRateSettings->ToJson();
            return std::nullopt;
        case PatchFile::Common: {
            auto common = RemoteCommonSettings::FromJSON(text);
            _remoteCommonSettings = common ? std::make_shared<RemoteCommonSettings>(*common) : nullptr;
            if (_remoteCommonSettings) return _remoteCommonSettings->ToJSON();
            return std::nullopt;
        }
        case PatchFile::Price:
            _remotePriceSettings = RemotePriceSettings::ParseRemotePriceSettings(text);
            if (_remotePriceSettings) return _remotePriceSettings->ToJson();
            return std::nullopt;
    }
    return std::nullopt;
}

// Covers the records that have a PatchFile value. Currency, promo and ad settings have none and
// survive a change of level group until a new download replaces them.
void RemoteSettingsManager::ClearRecord(PatchFile file) {
    switch (file) {
        case PatchFile::Store: _remoteStoreSettings.reset(); break;
        case PatchFile::Level:
        case PatchFile::Strike5:
        case PatchFile::Halloween: Pack(file).reset(); break;
        case PatchFile::Chest: _remoteChestSettings.reset(); break;
        case PatchFile::Rate: _remoteRateSettings.reset(); break;
        case PatchFile::Common: _remoteCommonSettings.reset(); break;
        case PatchFile::Price: _remotePriceSettings.reset(); break;
    }
}

std::shared_ptr<RemoteLevelSettingsPack>& RemoteSettingsManager::Pack(PatchFile file) {
    if (file == PatchFile::Strike5) return _remoteStrike5SettingsPack;
    if (file == PatchFile::Halloween) return _remoteHalloweenSettingsPack;
    // Anything other than the two special packs ends here, so a caller should pass nothing but
    // Level, Strike5 or Halloween.
    return _remoteLevelSettingsPack;
}

// ---- Device copies ---------------------------------------------------------

std::filesystem::path RemoteSettingsManager::DeviceCopyPath(std::string_view fileName) const {
    // Price is used as the last value of the enum; a value added after it would not be found by
    // this loop.
    for (int kind = 0; kind <= static_cast<int>(PatchFile::Price); ++kind) {
        if (Info(static_cast<PatchFile>(kind)).name == fileName) return CopyPath(static_cast<PatchFile>(kind));
    }
    // An unlisted name gets a plain path in the device folder, without a version.
    return _folder / std::string(fileName);
}

std::filesystem::path RemoteSettingsManager::CopyPath(PatchFile file) const {
    const PatchFileInfo& info = Info(file);
    if (!info.versioned) return _folder / std::string(info.name);
    // The version goes after the extension: with version 1.2.0 the level copy is
    // patch_level.json_1.2.0. After an update such a copy is no longer found, while store and
    // common settings, which are not versioned, carry over. The level group is not part of either
    // name, so copies have to be deleted when the group changes.
    return _folder / (std::string(info.name) + "_" + _version.Version);
}

void RemoteSettingsManager::LoadCached(PatchFile file) {
    const PatchFileInfo& info = Info(file);
    const std::filesystem::path path = CopyPath(file);
    const std::optional<std::string> text = RemoteCopyText(path);
    if (!text) {
        // Without a copy a level pack's record is dropped, whereas the other files keep the record
        // they have.
        if (info.levelPack) {
            Pack(file).reset();
            Log(std::string(info.name) + " patch on device not found.");
        } else {
            Log(std::string(info.cachedMissing));
        }
        return;
    }
    // The returned text is ignored here, because the copy it would be written to is the one just
    // read.
    ParseInto(file, *text);
    if (info.levelPack) {
        Log("Loaded " + std::string(info.name) + " " + path.string() + " patch from previously downloaded file stored on device.");
    } else {
        Log(std::string(info.cachedLoaded));
    }
}

void RemoteSettingsManager::LoadStoreCached() { LoadCached(PatchFile::Store); }
void RemoteSettingsManager::LoadBalanceCached(PatchFile file) { LoadCached(file); }
void RemoteSettingsManager::LoadChestSettingsCached() { LoadCached(PatchFile::Chest); }
void RemoteSettingsManager::LoadRateSettingsCached() { LoadCached(PatchFile::Rate); }
void RemoteSettingsManager::LoadCommonSettingsCached() { LoadCached(PatchFile::Common); }
void RemoteSettingsManager::LoadPricesCached() { LoadCached(PatchFile::Price); }

void RemoteSettingsManager::RemoveCached(PatchFile file) {
    const PatchFileInfo& info = Info(file);
    std::error_code error;
    // remove answers false both for a file that was not there and for one that could not be
    // deleted, so these two cases log the same line.
    const bool removed = std::filesystem::remove(CopyPath(file), error);
    if (info.levelPack) {
        Log(removed ? "Removed " + std::string(info.name) + " patch file stored on device."
                    : std::string(info.name) + " patch on device not found.");
    } else {
        Log(std::string(removed ? info.removed : info.removeMissing));
    }
    // Without its copy a record of the old group would still answer.
    ClearRecord(file);
}

void RemoteSettingsManager::RemoveBalanceCached(PatchFile file) { RemoveCached(file); }
void RemoteSettingsManager::RemoveChestSettingsCached() { RemoveCached(PatchFile::Chest); }
void RemoteSettingsManager::RemoveRateSettingsCached() { RemoveCached(PatchFile::Rate); }
void RemoteSettingsManager::RemoveStoreCached() { RemoveCached(PatchFile::Store); }
void RemoteSettingsManager::RemovePricesCached() { RemoveCached(PatchFile::Price); }

void RemoteSettingsManager::OnLevelGroupChanged(const LevelGroupChangedSignal&) {
    // What passes started before now still bring belongs to the old group.
    ++_passSerial;
    // The copies go before the new pass starts, because that pass begins by reading them and would
    // bring back the old group's values.
    RemoveBalanceCached(PatchFile::Level);
    RemoveBalanceCached(PatchFile::Strike5);
    RemoveBalanceCached(PatchFile::Halloween);
    RemoveChestSettingsCached();
    RemoveRateSettingsCached();
    RemoveStoreCached();
    // The common file has no group letter, so its copy stays valid and is read again instead of
    // being removed.
    LoadCommonSettingsCached();
    // Comes last: it hands the raised serial to the new pass. An older pass still waiting leaves
    // at its next check.
    StartLoading();
}

// ---- Addresses and names ---------------------------------------------------

core::GameLevelGroup RemoteSettingsManager::LevelGroup() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Without an active profile the group is A, so addresses can be built before a profile exists.
    return profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
}

std::string RemoteSettingsManager::GetPatchFileWithLevelGroup(std::string_view fileName, core::GameLevelGroup group) {
    const std::string replacement = core::EnumToString(group) + ".json";
    std::string name(fileName);
    // The search resumes behind the inserted text, since that text contains ".json" itself and
    // would be found again without end. For group A, patch_level.json matches at 11, becomes
    // patch_levelA.json, and the search goes on at 17, the end of the name.
    for (std::size_t at = name.find(".json"); at != std::string::npos; at = name.find(".json", at + replacement.size())) {
        name.replace(at, 5, replacement);
    }
    return name;
}

std::string RemoteSettingsManager::ServerAddress(PatchFile file) {
    const PatchFileInfo& info = Info(file);
    // Rate and common settings are the same for each group and keep their plain names. With
    // version 1.2.0 and group A the level file's address ends in patch_levelA.json, below the
    // version, common directory and platform. As elsewhere, _url has to end with a slash.
    const std::string name = info.grouped ? GetPatchFileWithLevelGroup(info.name, LevelGroup()) : std::string(info.name);
    return _url + _version.Version + "/" + _s3CommonDirectory + "/" + name;
}

std::string RemoteSettingsManager::GroupedConfigName(PatchFile file) {
    // The name is given for a loaded record, whether it came from the device or the server.
    if (!HasRecord(file)) return "none";
    return GetPatchFileWithLevelGroup(Info(file).name, LevelGroup());
}

bool RemoteSettingsManager::HasRecord(PatchFile file) const {
    switch (file) {
        case PatchFile::Store: return _remoteStoreSettings != nullptr;
        case PatchFile::Level: return _remoteLevelSettingsPack != nullptr;
        case PatchFile::Strike5: return _remoteStrike5SettingsPack != nullptr;
        case PatchFile::Halloween: return _remoteHalloweenSettingsPack != nullptr;
        case PatchFile::Chest: return _remoteChestSettings != nullptr;
        case PatchFile::Rate: return _remoteRateSettings != nullptr;
        case PatchFile::Common: return _remoteCommonSettings != nullptr;
        case PatchFile::Price: return _remotePriceSettings != nullptr;
    }
    return false;
}

std::string RemoteSettingsManager::RecordVersion(PatchFile file) const {
    switch (file) {
        case PatchFile::Store: return _remoteStoreSettings ? _remoteStoreSettings->Version : "a";
        case PatchFile::Level: return _remoteLevelSettingsPack ? _remoteLevelSettingsPack->Version : "a";
        case PatchFile::Chest: return _remoteChestSettings ? _remoteChestSettings->Version : "a";
        case PatchFile::Rate: return _remoteRateSettings ? _remoteRateSettings->Version : "a";
        case PatchFile::Price: return _remotePriceSettings ? _remotePriceSettings->Version : "a";
        // Strike 5, halloween and common settings end here with "a". The two packs report their
        // real versions through getters of their own.
        default: return "a";
    }
}

std::string RemoteSettingsManager::GetVersion() const {
    // The first loaded record in this order decides: with chest and level loaded, the chest
    // version is returned. The ad settings are asked last, and they give "a" when they are missing
    // as well.
    for (PatchFile file : {PatchFile::Store, PatchFile::Chest, PatchFile::Price, PatchFile::Level, PatchFile::Rate}) {
        if (HasRecord(file)) return RecordVersion(file);
    }
    return GetRemoteAdVersion();
}

std::string RemoteSettingsManager::GetRemoteStoreVersion() const { return RecordVersion(PatchFile::Store); }
std::string RemoteSettingsManager::GetRemoteChestVersion() const { return RecordVersion(PatchFile::Chest); }
std::string RemoteSettingsManager::GetRemotePriceVersion() const { return RecordVersion(PatchFile::Price); }
std::string RemoteSettingsManager::GetRemoteLevelVersion() const { return RecordVersion(PatchFile::Level); }
std::string RemoteSettingsManager::GetRemoteRateVersion() const { return RecordVersion(PatchFile::Rate); }
std::string RemoteSettingsManager::GetRemoteAdVersion() const {
    return _remoteAdSettings ? _remoteAdSettings->Version : "a";
}

std::string RemoteSettingsManager::GetStrike5PatchVersion() {
    // Reads the device copy on demand, so the version can be had before a pass has loaded the
    // pack. As long as there is no copy, each call looks at the disk again. The answer is then
    // empty and not "a".
    if (!_remoteStrike5SettingsPack) LoadBalanceCached(PatchFile::Strike5);
    return _remoteStrike5SettingsPack ? _remoteStrike5SettingsPack->Version : std::string();
}

std::string RemoteSettingsManager::GetHalloweenPatchVersion() {
    if (!_remoteHalloweenSettingsPack) LoadBalanceCached(PatchFile::Halloween);
    return _remoteHalloweenSettingsPack ? _remoteHalloweenSettingsPack->Version : std::string();
}

std::string RemoteSettingsManager::GetConfigName() {
    // The same order as in GetVersion, so that the name and the version speak of the same file; a
    // change to one list needs the other changed too.
    for (PatchFile file : {PatchFile::Store, PatchFile::Chest, PatchFile::Price, PatchFile::Level, PatchFile::Rate}) {
        if (HasRecord(file)) return GroupedConfigName(file);
    }
    return "none";
}

std::string RemoteSettingsManager::GetStoreConfigName() { return GroupedConfigName(PatchFile::Store); }
std::string RemoteSettingsManager::GetChestConfigName() { return GroupedConfigName(PatchFile::Chest); }
std::string RemoteSettingsManager::GetPriceConfigName() { return GroupedConfigName(PatchFile::Price); }
std::string RemoteSettingsManager::GetLevelConfigName() { return GroupedConfigName(PatchFile::Level); }
std::string RemoteSettingsManager::GetRateConfigName() { return GroupedConfigName(PatchFile::Rate); }
std::string RemoteSettingsManager::GetAdConfigName() {
    // The ad file has no row in the table, so its name is built here in the way the loading pass
    // builds the address.
    return _remoteAdSettings ? GetPatchFileWithLevelGroup("ad_settings.json", LevelGroup()) : "none";
}

// ---- Records ---------------------------------------------------------------

std::shared_ptr<const RemoteCommonSettings> RemoteSettingsManager::GetCommonSettings() {
    // Callers get a record in any case. The default one is stored, so later calls share it until a
    // download or a copy replaces it, and HasRecord reports the common settings as present from
    // then on.
    if (!_remoteCommonSettings) _remoteCommonSettings = std::make_shared<RemoteCommonSettings>();
    return _remoteCommonSettings;
}

std::shared_ptr<const RemoteCurrencySettings> RemoteSettingsManager::GetCurrencySettings() const {
    return _remoteCurrencySettings;
}
std::shared_ptr<const RemotePromoSettings> RemoteSettingsManager::GetPromoSettings() const {
    return _remotePromoSettings;
}
std::shared_ptr<const RemoteStoreSettings> RemoteSettingsManager::GetRemoteStoreSettings() const {
    return _remoteStoreSettings;
}
std::shared_ptr<const RemoteRateSettings> RemoteSettingsManager::GetRemoteRateSettings() const {
    return _remoteRateSettings;
}
bool RemoteSettingsManager::IsStoreExists() const { return _remoteStoreSettings != nullptr; }
bool RemoteSettingsManager::IsRemoteRateSettings() const { return _remoteRateSettings != nullptr; }

bool RemoteSettingsManager::IsPriceExists(std::string_view productId) const {
    return _remotePriceSettings && _remotePriceSettings->Prices.contains(std::string(productId));
}

int RemoteSettingsManager::GetProductPriceInCoins(std::string_view productId, int defaultValue) const {
    if (!_remotePriceSettings) return defaultValue;
    // One search serves both the test and the value, so a product the patch does not name gets the
    // caller's price.
    const auto it = _remotePriceSettings->Prices.find(std::string(productId));
    return it == _remotePriceSettings->Prices.end() ? defaultValue : it->second;
}

// ---- Level balance ---------------------------------------------------------

const RemoteLevelSettingsPack* RemoteSettingsManager::PackFor(save::ELevelType levelType) const {
    // The raw pointer is for use within one lookup; it dangles once the record is replaced.
    // Current and Random levels share the main pack, and a type without a pack gives null, which
    // the lookups turn into the default.
    switch (levelType) {
        case save::ELevelType::Current:
        case save::ELevelType::Random: return _remoteLevelSettingsPack.get();
        case save::ELevelType::Strike5: return _remoteStrike5SettingsPack.get();
        case save::ELevelType::Halloween: return _remoteHalloweenSettingsPack.get();
        default: return nullptr;
    }
}

// The same choice as PackFor, but with shared ownership, for callers that keep the pack while a
// new one may arrive. The two switches have to stay alike.
std::shared_ptr<const RemoteLevelSettingsPack> RemoteSettingsManager::GetLevelSettingsPack(
    save::ELevelType levelType) const {
    switch (levelType) {
        case save::ELevelType::Current:
        case save::ELevelType::Random: return _remoteLevelSettingsPack;
        case save::ELevelType::Strike5: return _remoteStrike5SettingsPack;
        case save::ELevelType::Halloween: return _remoteHalloweenSettingsPack;
        default: return nullptr;
    }
}

std::vector<int> RemoteSettingsManager::GetLevelFullTime(int level, std::vector<int> defaultValue,
                                                         save::ELevelType levelType) {
    const RemoteLevelSettingsPack* pack = PackFor(levelType);
    const RemoteLevelSettings* entry = pack ? pack->Find(level) : nullptr;
    // The default is used when there is no pack for the type or no entry for the level. An entry's
    // list is returned as it is, even when empty.
    if (entry == nullptr) return defaultValue;
    Log("Get " + core::EnumToString(levelType) + " full time from remote settings.");
    return entry->FullTime;
}

int RemoteSettingsManager::GetLevelChallengeTime(int level, int defaultValue, save::ELevelType levelType) {
    const RemoteLevelSettingsPack* pack = PackFor(levelType);
    const RemoteLevelSettings* entry = pack ? pack->Find(level) : nullptr;
    // The entry's number counts whatever it is, so a remote 0 replaces the default too.
    return entry ? entry->ChallengeTime : defaultValue;
}

int RemoteSettingsManager::GetLevelDifficulty(int level, int defaultValue, save::ELevelType levelType) {
    const RemoteLevelSettingsPack* pack = PackFor(levelType);
    const RemoteLevelSettings* entry = pack ? pack->Find(level) : nullptr;
    return entry ? entry->Difficulty : defaultValue;
}

std::vector<int> RemoteSettingsManager::GetWinChestStarCapacities(int level, std::vector<int> defaultValue,
                                                                  save::ELevelType levelType) {
    const RemoteLevelSettingsPack* pack = PackFor(levelType);
    const RemoteLevelSettings* entry = pack ? pack->Find(level) : nullptr;
    // An empty list in the entry is returned as such. GetWinChestStarCapacity in the interface
    // passes an empty default and takes an empty answer as having no list.
    return entry ? entry->StarCapacity : defaultValue;
}

std::vector<std::string> RemoteSettingsManager::GetLevelGoals(int level, std::vector<std::string> defaultGoals,
                                                              save::ELevelType levelType) {
    const RemoteLevelSettingsPack* pack = PackFor(levelType);
    const RemoteLevelSettings* entry = pack ? pack->Find(level) : nullptr;
    // Here an empty list counts as not set, so a patch can change a level's times without
    // repeating its goals.
    if (entry == nullptr || entry->GoalDefinitions.empty()) return defaultGoals;
    Log("Get " + core::EnumToString(levelType) + " goals from remote settings.");
    return entry->GoalDefinitions;
}

level::ResourceStacks RemoteSettingsManager::GetLevelResourcesOnStart(int level, level::ResourceStacks defaultValue,
                                                                      save::ELevelType levelType) {
    const RemoteLevelSettingsPack* pack = PackFor(levelType);
    const RemoteLevelSettings* entry = pack ? pack->Find(level) : nullptr;
    // The same rule as for goals: a patch cannot take away the starting resources by sending an
    // empty list.
    if (entry == nullptr || entry->ResourcesOnStart.empty()) return defaultValue;
    Log("Get " + core::EnumToString(levelType) + " resources on start from remote settings.");
    return level::CopyStacks(entry->ResourcesOnStart);
}

// ---- Chests ----------------------------------------------------------------

namespace {
// The list getters return references, so they need an object to refer to when no patch is loaded.
// One empty vector per element type serves for that and lives until the program ends.
template <class T>
const std::vector<T>& RemoteNoSets() {
    static const std::vector<T> sets;
    return sets;
}
}  // namespace

bool RemoteSettingsManager::IsLevelChestSetsAviable() const {
    // Only the first container is looked at: if it is empty the answer is false, even when later
    // containers hold sets. The order of the tests matters, as front() must not be called on an
    // empty vector.
    return _remoteChestSettings && !_remoteChestSettings->LevelSets.empty() &&
           !_remoteChestSettings->LevelSets.front().Items.empty();
}
// The same test as for level chests, on the first container.
bool RemoteSettingsManager::IsStarChestSetsAviable() const {
    return _remoteChestSettings && !_remoteChestSettings->StarSets.empty() &&
           !_remoteChestSettings->StarSets.front().Items.empty();
}
// Counts containers and does not look inside, unlike the level and star tests: one container
// without sets already makes this true.
bool RemoteSettingsManager::IsAdChestSetsAviable() const {
    return _remoteChestSettings && !_remoteChestSettings->AdSets.empty();
}
bool RemoteSettingsManager::IsSuperAdChestSetsAviable() const {
    return _remoteChestSettings && !_remoteChestSettings->SuperAdSets.empty();
}
bool RemoteSettingsManager::IsEventChestSetsAviable() const {
    return _remoteChestSettings && !_remoteChestSettings->EventSets.empty();
}
bool RemoteSettingsManager::IsResourcesChestSetAvailable() const {
    return _remoteChestSettings && !_remoteChestSettings->ResourcesSet.empty();
}
bool RemoteSettingsManager::IsRewardForDayAviable(core::EDay day) const {
    return _remoteChestSettings && !_remoteChestSettings->GetRewardForDay(day).empty();
}
const std::vector<meta::ChestSet>* RemoteSettingsManager::GetRewardForDaySets(core::EDay day) const {
    // Points into the current patch, so it must not be kept after the patch is replaced or
    // cleared. Null means no patch at all, while an empty list means a patch without sets for that
    // day.
    return _remoteChestSettings ? &_remoteChestSettings->GetRewardForDay(day) : nullptr;
}
const std::vector<meta::ChestSetContainer>& RemoteSettingsManager::GetLevelChestSets() const {
    // The reference is into the shared record and ends with it: a new chest patch or a change of
    // level group replaces that record. Callers should read it at once or copy it; the same holds
    // for the getters below.
    return _remoteChestSettings ? _remoteChestSettings->LevelSets : RemoteNoSets<meta::ChestSetContainer>();
}
const std::vector<meta::ChestSetContainer>& RemoteSettingsManager::GetStarChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->StarSets : RemoteNoSets<meta::ChestSetContainer>();
}
const std::vector<meta::ChestSetContainer>& RemoteSettingsManager::GetAdChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->AdSets : RemoteNoSets<meta::ChestSetContainer>();
}
const std::vector<meta::ChestSetContainer>& RemoteSettingsManager::GetSuperAdChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->SuperAdSets : RemoteNoSets<meta::ChestSetContainer>();
}
const std::vector<meta::EventChestSetContainer>& RemoteSettingsManager::GetEventChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->EventSets : RemoteNoSets<meta::EventChestSetContainer>();
}
const std::vector<meta::ChestSet>& RemoteSettingsManager::GetResourcesChestSet() const {
    return _remoteChestSettings ? _remoteChestSettings->ResourcesSet : RemoteNoSets<meta::ChestSet>();
}

}  // namespace online
