#pragma once
// The load step of a scene switch.
//
// Start fires LoadingLevelPrepareSignal and LoadingLevelStartedSignal (with
// no operation) where they are declared. The first Tick starts the load: it
// waits for the remote asset system's initialisation (AddressableManager),
// then loads the scene through SceneManager::SetCurrentSceneAsync. The step
// is complete once the load has settled and the common bundle provider is
// ready.
//
// The callback gets true when the requested scene loaded. When it failed, the
// menu scene is loaded in its place and the callback gets false, so that the
// caller (the level-loading state) goes back to the menu instead of playing
// on; it also gets false, and the step completes, when the menu scene fails
// too: a failed switch never holds up the switches queued behind it.

#include "app/scenes/ISceneLoaderCommandState.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace online {
class AddressableManager;
class IBundleProvider;
}  // namespace online
namespace platform::signals {
class SignalBus;
}

namespace app {

class SceneManager;

class CommandStateLoad final : public ISceneLoaderCommandState {
public:
    using Callback = std::function<void(bool)>;
    class Factory : public platform::di::PlaceholderFactory<CommandStateLoad, std::string, Callback> {};

    static constexpr const char* kFallbackScene = "menu";

    using Inject = platform::di::Inject<SceneManager&, platform::signals::SignalBus&, online::IBundleProvider&,
                                        online::AddressableManager&>;
    CommandStateLoad(std::string sceneName, Callback callback, SceneManager& sceneManager,
                     platform::signals::SignalBus& signalBus, online::IBundleProvider& commonBundleProvider,
                     online::AddressableManager& addressableManager);
    ~CommandStateLoad() override;

    void Start() override;
    bool IsComplete() const override;
    void Tick() override;

private:
    // Shared with the promise callbacks, which may outlive the step.
    struct Progress {
        bool isLoading = true;
        Callback callback;
        void Finish(bool loaded);
    };
    void Load();
    void LoadFallback();

    std::string _sceneName;
    SceneManager& _sceneManager;
    platform::signals::SignalBus& _signalBus;
    online::IBundleProvider& _commonBundleProvider;
    online::AddressableManager& _addressableManager;
    // The engine stand-in holds no assets, so the release of unused assets
    // before a load has nothing to wait for: it is done when it starts.
    bool _cleanupDone = false;
    bool _isStartLoad = false;
    std::shared_ptr<Progress> _progress;
};

}  // namespace app
