/*
 * Carries out one scene switch as a step driven by ticks. Start must run before Tick, which
 * launches a chain of promises: the asset system, then Load, then LoadFallback if something is
 * rejected. Each path ends in Progress::Finish, whose flag IsComplete polls.
 */
#include "app/scenes/CommandStateLoad.h"

#include "app/scenes/LoadingLevelSignals.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/LogSystem.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/IBundleProvider.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

#include <exception>
#include <utility>

namespace app {

CommandStateLoad::CommandStateLoad(std::string sceneName, Callback callback, SceneManager& sceneManager,
                                   platform::signals::SignalBus& signalBus,
                                   online::IBundleProvider& commonBundleProvider,
                                   online::AddressableManager& addressableManager)
    : _sceneName(std::move(sceneName)),
      _sceneManager(sceneManager),
      _signalBus(signalBus),
      _commonBundleProvider(commonBundleProvider),
      _addressableManager(addressableManager),
      _progress(std::make_shared<Progress>()) {
    _progress->callback = std::move(callback);
}

CommandStateLoad::~CommandStateLoad() = default;

void CommandStateLoad::Progress::Finish(bool loaded) {
    // Cleared before the callback runs, so the step counts as settled even if the callback throws.
    // The exception is logged here and does not escape into the promise handler that called
    // Finish.
    isLoading = false;
    if (!callback) return;
    try {
        callback(loaded);
    } catch (const std::exception& error) {
        platform::log::Debug::LogException(error, "[SceneManager] switch callback");
    }
}

void CommandStateLoad::Start() {
    _signalBus.TryFire(LoadingLevelPrepareSignal{});
    _cleanupDone = true;
    _signalBus.TryFire(LoadingLevelStartedSignal{});
}

void CommandStateLoad::Tick() {
    if (!_cleanupDone || _isStartLoad) return;
    // Set before the asynchronous call, so later ticks cannot start a second load.
    _isStartLoad = true;
    // The step holds the only lasting owner of Progress, so a failed lock means the step is gone
    // and the captured this must not be touched.
    std::weak_ptr<Progress> alive = _progress;
    _addressableManager.GetAddressables()
        .Then([this, alive] {
            if (alive.lock()) Load();
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (!alive.lock()) return;
            platform::log::Debug::LogException(error, "[SceneManager] asset system");
            // The requested scene is not tried when the asset system fails.
            LoadFallback();
        });
}

void CommandStateLoad::Load() {
    std::weak_ptr<Progress> alive = _progress;
    _sceneManager.SetCurrentSceneAsync(_sceneName)
        .Then([alive](bool loaded) {
            // A promise that resolves to false is reported as it is; only a rejection leads to the
            // menu.
            if (auto progress = alive.lock()) progress->Finish(loaded);
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (!alive.lock()) return;
            try {
                // Rethrowing is how the message is got out of an exception_ptr.
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                core::LogSystem::Error("[SceneManager] Scene \"" + _sceneName + "\" failed to load, loading \"" +
                                       kFallbackScene + "\": " + failure.what());
            } catch (...) {
                core::LogSystem::Error("[SceneManager] Scene \"" + _sceneName + "\" failed to load");
            }
            LoadFallback();
        });
}

// There is no further retry after this. If the requested scene was itself the menu, it is tried a
// second time here.
void CommandStateLoad::LoadFallback() {
    std::weak_ptr<Progress> alive = _progress;
    _sceneManager.SetCurrentSceneAsync(kFallbackScene)
        .Then([alive](bool) {
            // The menu stands in, but the requested scene did not load.
            if (auto progress = alive.lock()) progress->Finish(false);
        })
        .Catch([alive](std::exception_ptr error) {
            platform::log::Debug::LogException(error, "[SceneManager] fallback scene failed to load");
            if (auto progress = alive.lock()) progress->Finish(false);
        });
}

bool CommandStateLoad::IsComplete() const {
    return _isStartLoad && !_progress->isLoading && _commonBundleProvider.IsReady();
}

}  // namespace app
