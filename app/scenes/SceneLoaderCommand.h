#pragma once
// One queued scene switch: five fixed steps run one after another, each made
// from its factory when the previous one completes:
//   Initialized (completes at once) -> FadeIn -> Unload -> Load -> FadeOut -> Finished.
// Start makes the Initialized step; each Tick ticks the running step and,
// when it reports complete, moves on and starts the next one. The scene
// manager removes a Finished command.

#include "app/scenes/CommandStateLoad.h"
#include "app/scenes/CommandStates.h"
#include "app/scenes/ISceneLoaderCommandState.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

class SceneLoaderCommand {
public:
    enum class EState : int { Initialized = 0, FadeIn = 1, Unload = 2, Load = 3, FadeOut = 4, Finished = 5 };
    // Declared with the command; not used.
    enum class ETypeLoad : int { Simple = 0, Addressable = 1 };

    using Callback = std::function<void(bool)>;
    class Factory : public platform::di::PlaceholderFactory<SceneLoaderCommand, std::string, Callback> {};

    using Inject = platform::di::Inject<CommandStateInitialized::Factory&, CommandStateFadeIn::Factory&,
                                        CommandStateUnload::Factory&, CommandStateLoad::Factory&,
                                        CommandStateFadeOut::Factory&>;
    SceneLoaderCommand(std::string sceneName, Callback callback, CommandStateInitialized::Factory& initialized,
                       CommandStateFadeIn::Factory& fadeIn, CommandStateUnload::Factory& unload,
                       CommandStateLoad::Factory& load, CommandStateFadeOut::Factory& fadeOut);

    const std::string& sceneName() const { return _sceneName; }
    EState state() const { return _state; }
    bool IsFinished() const { return _state == EState::Finished; }

    void Start();
    void Tick();

private:
    void Enter(EState state);

    std::string _sceneName;
    Callback _callback;
    CommandStateInitialized::Factory& _initializedFactory;
    CommandStateFadeIn::Factory& _fadeInFactory;
    CommandStateUnload::Factory& _unloadFactory;
    CommandStateLoad::Factory& _loadFactory;
    CommandStateFadeOut::Factory& _fadeOutFactory;
    EState _state = EState::Initialized;
    std::unique_ptr<ISceneLoaderCommandState> _stateEntity;
};

}  // namespace app
