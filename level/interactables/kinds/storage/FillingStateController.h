#pragma once
// A forward controller that fills up through its states and tells the level
// its fill state: "not full" when play starts (with a request that free
// containers be looked for again), and, when AnnounceFullOnLastState, "full"
// once a finished interaction leaves it at its last state. The farm truck
// and the woodpile differ only in their signals .
//
// Protocol: Initialize subscribes to game-state changes until Dispose (or
// the object's end).

#include "app/flow/GameSignals.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

template <class TFillSignal, class TCheckSignal, bool AnnounceFullOnLastState>
class FillingStateController : public ForwardStateController {
public:
    void Initialize() override {
        ForwardStateController::Initialize();
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) {
                if (signal != nullptr && signal->NewGameState == save::GameState::Gameplay) Announce(false);
            });
    }
    void OnInteractionFinished(int multiplier) override {
        ForwardStateController::OnInteractionFinished(multiplier);
        if (AnnounceFullOnLastState && IsLastState()) Announce(true);
    }
    void Dispose() { _gameStateChanged.Reset(); }

protected:
    void OnDestroyed() override {
        Dispose();
        ForwardStateController::OnDestroyed();
    }

private:
    void Announce(bool full) {
        _signalBus->Fire(TFillSignal{full});
        _signalBus->Fire(TCheckSignal{});
    }

    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace level
