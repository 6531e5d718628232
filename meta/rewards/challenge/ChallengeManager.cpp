/*
 * Keeps the text of a Lua script in memory and runs it whenever a challenge time is asked for.
 * Initialize either starts the download or waits for the signal that the list of configurations
 * has arrived; the Downloading coroutine then stores the text in _script, which GetChallengeTime
 * reads. Each download gets its own _alive flag, so one that was replaced or outlived the manager
 * cannot write its result.
 */
#include "meta/rewards/challenge/ChallengeManager.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/signals/SignalBus.h"

#include <array>
#include <cmath>
#include <limits>

namespace meta {

ChallengeManager::ChallengeManager(core::GameVersion gameVersion, online::CacheableDownloadHandler& downloader,
                                   const online::UrlSettings& urlSettings, app::AsyncManager& asyncManager,
                                   platform::signals::SignalBus& signalBus,
                                   online::IAvailableConfigsManager& availableConfigs,
                                   online::IABTestManager* abTestManager)
    : _gameVersion(std::move(gameVersion)),
      _downloader(downloader),
      _contentServer(urlSettings.GetPackServer()),
      _commonDirectory(urlSettings.S3CommonDirectory),
      _asyncManager(asyncManager),
      _signalBus(signalBus),
      _availableConfigs(availableConfigs),
      _abTestManager(abTestManager) {}

ChallengeManager::~ChallengeManager() { *_alive = false; }

void ChallengeManager::Initialize() {
    if (_availableConfigs.IsConfigAvailableOnServer(kConfigName)) {
        DownloadConfiguration();
        // Leaves without subscribing, so later arrivals of the list do not start another download
        // in this case.
        return;
    }
    if (_signalBus.IsDeclared<online::AvailableConfigsUpdatedSignal>()) {
        _configsUpdated =
            _signalBus.Subscribe<online::AvailableConfigsUpdatedSignal>([this] { DownloadConfiguration(); });
    }
}

// Clearing the flag backs up StopRoutine: a coroutine that still resumes ends before it touches a
// member.
void ChallengeManager::Dispose() {
    _configsUpdated = {};
    if (_download) _asyncManager.StopRoutine(*_download);
    _download.reset();
    *_alive = false;
}

std::string ChallengeManager::ConfigurationUrl() const {
    std::string option;
    if (_abTestManager != nullptr) {
        if (auto test = _abTestManager->GetRunningMultipleTest("ChallengeTime")) {
            option = test->GetOptionValue();
        }
    }
    const std::string file = option.empty() ? std::string(kConfigName) + ".txt"
                                            : std::string(kConfigName) + "_" + option + ".txt";
    // With server "S/", version "1.2", directory "common" and option "b" this gives
    // "S/1.2/common/challenge_settings_b.txt". No slash is added after the server, so its text has
    // to end with one.
    return _contentServer + _gameVersion.Version + "/" + _commonDirectory + "/" + file;
}

void ChallengeManager::DownloadConfiguration() {
    if (_download) _asyncManager.StopRoutine(*_download);
    *_alive = false;
    // A new flag object, not the old one set back to true, which would let the replaced download
    // write its text after all.
    _alive = std::make_shared<bool>(true);
    _download = _asyncManager.StartRoutine(Downloading(ConfigurationUrl(), _alive));
}

// Both parameters are taken by value so that the coroutine's frame owns them across the
// suspension.
platform::routines::Routine ChallengeManager::Downloading(std::string url, std::shared_ptr<bool> alive) {
    auto download = _downloader.GetData(url);
    std::optional<std::string> text;
    try {
        // An exception leaves text empty, which is handled below as a failed download.
        text = co_await download;
    } catch (...) {
    }
    // Must come before any use of a member, since the manager may be gone by now; alive itself is
    // owned by the coroutine.
    if (!*alive) co_return;
    _download.reset();
    if (text) {
        _script = std::move(*text);
    } else {
        core::LogSystem::Info("[ChallengeManager] Challenge config not loaded: " + url);
    }
}

ChallengeTimeResult ChallengeManager::GetChallengeTime(float defaultTime, int levelNumber) {
    // No script yet is not an error: the default result is returned, nothing is logged and the
    // cache is kept.
    if (_script.empty()) return {};
    // Declared outside the block so that the message outlives the sandbox.
    std::string error;
    double time = 0.0;
    {
        platform::lua::LuaSandbox sandbox(Limits);
        const std::array<platform::lua::Number, 2> args{platform::lua::Number{static_cast<double>(defaultTime)},
                                                        platform::lua::Number{std::int64_t{levelNumber}}};
        // The function is called only if the chunk ran, because running the chunk is what defines
        // it; error then describes the step that failed.
        if (sandbox.Run(_script, "chunk", error) && sandbox.CallNumber(kFunctionName, args, time, error)) {
            // A time the level cannot run with is as broken as a failing call.
            if (std::isfinite(time) && time > 0.0 && time < static_cast<double>(std::numeric_limits<float>::max())) {
                // The upper bound checked above keeps this conversion in range: 1e39 is finite as
                // a double but too large for a float, and is refused.
                return {true, static_cast<float>(time)};
            }
            error = std::string(kFunctionName) + " returned " + std::to_string(time) +
                    ", not a finite number of seconds above 0";
        }
    }
    core::LogSystem::Error("[ChallengeManager] Challenge config broken, clear local data. Exception: " + error);
    _downloader.ClearCache();
    return {};
}

}  // namespace meta
