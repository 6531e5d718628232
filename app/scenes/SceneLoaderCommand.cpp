/*
 * Runs one scene switch as a small state machine. Start enters the first step, and each Tick polls
 * the current step and enters the next one through Enter, which keeps _state and _stateEntity in
 * agreement.
 */
#include "app/scenes/SceneLoaderCommand.h"

#include <utility>

namespace app {

SceneLoaderCommand::SceneLoaderCommand(std::string sceneName, Callback callback,
                                       CommandStateInitialized::Factory& initialized,
                                       CommandStateFadeIn::Factory& fadeIn, CommandStateUnload::Factory& unload,
                                       CommandStateLoad::Factory& load, CommandStateFadeOut::Factory& fadeOut)
    : _sceneName(std::move(sceneName)),
      _callback(std::move(callback)),
      _initializedFactory(initialized),
      _fadeInFactory(fadeIn),
      _unloadFactory(unload),
      _loadFactory(load),
      _fadeOutFactory(fadeOut) {}

void SceneLoaderCommand::Start() { Enter(EState::Initialized); }

void SceneLoaderCommand::Enter(EState state) {
    _state = state;
    switch (state) {
        case EState::Initialized: _stateEntity = _initializedFactory.Create(); break;
        case EState::FadeIn: _stateEntity = _fadeInFactory.Create(); break;
        case EState::Unload: _stateEntity = _unloadFactory.Create(); break;
        case EState::Load: _stateEntity = _loadFactory.Create(_sceneName, _callback); break;
        case EState::FadeOut: _stateEntity = _fadeOutFactory.Create(); break;
        // Finished has no step object, so it must return before the Start call below, which would
        // dereference null.
        case EState::Finished: _stateEntity.reset(); return;
    }
    _stateEntity->Start();
}

void SceneLoaderCommand::Tick() {
    if (_state == EState::Finished) return;
    if (_stateEntity == nullptr) Start();
    _stateEntity->Tick();
    // Relies on EState values being consecutive in running order: FadeOut is 4, so 4 + 1 gives
    // Finished. The new step is started here but first ticked on the next call.
    if (_stateEntity->IsComplete()) Enter(static_cast<EState>(static_cast<int>(_state) + 1));
}

}  // namespace app
