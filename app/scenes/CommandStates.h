#pragma once
// The fixed steps of a scene switch other than the load itself
// (CommandStateLoad.h): Initialized completes at once; FadeIn fades the
// fader to 1 and FadeOut to 0, each complete when the transitions are;
// Unload fires SceneUnloadSignal and completes at once.

#include "app/scenes/ISceneLoaderCommandState.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

namespace platform::signals {
class SignalBus;
}

namespace app {

class TransitionManager;

class CommandStateInitialized final : public ISceneLoaderCommandState {
public:
    class Factory : public platform::di::PlaceholderFactory<CommandStateInitialized> {};

    void Start() override {}
    bool IsComplete() const override { return true; }
    void Tick() override {}
};

class CommandStateFadeIn final : public ISceneLoaderCommandState {
public:
    class Factory : public platform::di::PlaceholderFactory<CommandStateFadeIn> {};

    using Inject = platform::di::Inject<TransitionManager&>;
    explicit CommandStateFadeIn(TransitionManager& transitions) : _transitions(transitions) {}

    void Start() override;
    bool IsComplete() const override;
    void Tick() override {}

private:
    TransitionManager& _transitions;
};

class CommandStateUnload final : public ISceneLoaderCommandState {
public:
    class Factory : public platform::di::PlaceholderFactory<CommandStateUnload> {};

    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit CommandStateUnload(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Start() override;
    bool IsComplete() const override { return true; }
    void Tick() override {}

private:
    platform::signals::SignalBus& _signalBus;
};

class CommandStateFadeOut final : public ISceneLoaderCommandState {
public:
    class Factory : public platform::di::PlaceholderFactory<CommandStateFadeOut> {};

    using Inject = platform::di::Inject<TransitionManager&>;
    explicit CommandStateFadeOut(TransitionManager& transitions) : _transitions(transitions) {}

    void Start() override;
    bool IsComplete() const override;
    void Tick() override {}

private:
    TransitionManager& _transitions;
};

}  // namespace app
