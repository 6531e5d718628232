/*
 * Fetches the list of optional configuration files once and answers name queries from it.
 * Initialize starts the Loading routine, which waits for the network, downloads and parses the
 * text, stores the names and then announces them; until then the list is empty and queries answer
 * false. The routine and its wait condition share a flag with the object, which the destructor
 * clears, so a routine resumed afterwards leaves before it touches a member.
 */
#include "online/remote/AvailableConfigsManager.h"

#include "core/logging/LogSystem.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace online {
namespace {

// The search goes on at the place of the cut, so text that joins up across it is not looked at
// again: ".js.jsonon" becomes ".json" and stays so. The part must not be empty, since an empty one
// is found everywhere and the loop would not end.
std::string ConfigsWithoutEvery(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

AvailableConfigsManager::AvailableConfigsManager(const UrlSettings& urlSettings, INetworkManager& networkManager,
                                                 save::ISaveManager* saveManager, app::AsyncManager& asyncManager,
                                                 platform::signals::SignalBus& signalBus, core::GameVersion version,
                                                 core::LogSystem* logSystem,
                                                 CacheableDownloadHandler& cacheableDownloadHandler)
    : _asyncManager(asyncManager),
      _cacheableDownloadHandler(cacheableDownloadHandler),
      _logSystem(logSystem),
      _networkManager(networkManager),
      _s3CommonDirectory(urlSettings.S3CommonDirectory + "/" + std::string(core::GameVersion::GetPlatform())),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _url(urlSettings.UrlGcdnPackServer),
      _version(std::move(version)) {}

AvailableConfigsManager::~AvailableConfigsManager() {
    *_alive = false;
    platform::routines::StopRoutine(_loading);
}

void AvailableConfigsManager::Initialize() {
    _loading = _asyncManager.StartRoutine(Loading(_alive));
}

std::string AvailableConfigsManager::Address() const {
    // The stored directory already ends with the platform name. No slash follows _url, so the
    // configured address has to bring it.
    return _url + _version.Version + "/" + _s3CommonDirectory + "/" + std::string(ConfigFileName);
}

void AvailableConfigsManager::Log(std::string_view line, bool error) const {
    const core::ELogType level = error ? core::ELogType::Error : core::ELogType::Trace;
    // Without an injected log system the line goes to the static logger instead of being lost.
    if (_logSystem != nullptr) _logSystem->Log(level, std::string(line));
    else core::LogSystem::LogStatic(level, std::string(line));
}

bool AvailableConfigsManager::IsConfigAvailableOnServer(std::string_view configName) const {
    // The kept names have lost ".json" too, so a query for "survey.json" is compared as "survey".
    const std::string name = ConfigsWithoutEvery(ConfigsWithoutEvery(std::string(configName), ".json"), ".txt");
    return std::find(_availableConfigs.begin(), _availableConfigs.end(), name) != _availableConfigs.end();
}

std::optional<std::vector<std::string>> AvailableConfigsManager::ParseAvailableConfigs(std::string_view json) {
    try {
        // Tested before parsing, so an oversized text costs no parse. The throws in this block end
        // in the handler below.
        if (json.size() > RemoteFileLimits::kMaxFileBytes) throw RemoteFileException("the list is too large");
        // The first member counts, so the members keep the file's order.
        const auto document = platform::json::OrderedJson::parse(json);
        if (!document.is_object() || document.empty()) throw RemoteFileException("the list is no object with a member");
        const auto& names = document.begin().value();
        if (!names.is_array()) throw RemoteFileException("the list's first member is no array");
        std::vector<std::string> list;
        list.reserve(names.size());
        for (const auto& name : names) {
            // dump gives the JSON text with its quotes, hence the second removal: "survey.json" in
            // quotes becomes survey. An entry that is no string is kept as its text as well, so
            // the number 12 becomes 12.
            list.push_back(ConfigsWithoutEvery(ConfigsWithoutEvery(name.dump(-1, ' ', false, platform::json::OrderedJson::error_handler_t::replace), ".json"), "\""));
        }
        return list;
    } catch (const std::exception& error) {
        Log("Event config broken, clear local data. Exception: " + std::string(error.what()), true);
        // Drops the cached downloads, so the unreadable text is not kept there.
        _cacheableDownloadHandler.ClearCache();
        return std::nullopt;
    }
}

platform::routines::Routine AvailableConfigsManager::Loading(std::shared_ptr<bool> alive) {
    float retrySeconds = kFirstRetrySeconds;
    while (true) {
        // Also true once the object is gone; otherwise the wait could go on without a network. It
        // captures the network manager's address and not this.
        auto networkUp = [alive, network = &_networkManager] { return !*alive || network->IsNetworkAviability(); };
        co_await platform::routines::WaitUntil(networkUp);
        if (!*alive) co_return;
        Log("[AvailableConfigsManager] Load available configs from server.");
        const std::string url = Address();
        auto download = _cacheableDownloadHandler.GetData(url);
        std::string text;
        bool downloaded = false;
        // C++ allows no co_await inside a catch handler, so the outcome is carried out in a flag
        // and the retry wait comes after the block.
        try {
            text = co_await download;
            downloaded = true;
        } catch (...) {
        }
        if (!*alive) co_return;
        if (downloaded) {
            Log("[AvailableConfigsManager] Available configs loaded.");
            // An unreadable list leaves the earlier names in place, and the steps below still run.
            if (auto list = ParseAvailableConfigs(text)) _availableConfigs = std::move(*list);
            for (const std::string& name : _availableConfigs) {
                Log("[AvailableConfigsManager] Config available on server: " + name);
            }
            // Set before the signal, so a handler that asks IsLoaded or queries a name already
            // gets the new state.
            _isLoaded = true;
            _signalBus.Fire(AvailableConfigsUpdatedSignal{});
            co_return;
        }
        Log("[AvailableConfigsManager] Available configs not loaded, URL: " + url);
        // Without the list nothing optional is fetched this run, so it is
        // asked for again, less often each time.
        Log("[AvailableConfigsManager] Trying again in " + std::to_string(static_cast<int>(retrySeconds)) + " s.");
        co_await platform::routines::WaitForSecondsRealtime(retrySeconds);
        // The waits run 1, 2, 4, 8, 16, 32 and then 60 s, as 64 is cut to the limit.
        retrySeconds = std::min(retrySeconds * 2.0f, kMaxRetrySeconds);
    }
}

}  // namespace online
