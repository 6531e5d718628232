#pragma once
// An object that can be worked on only while one of its handler objects (the
// interactables whose object name contains "Handler", found when the level
// enters PreGameplay) is in its second state.

#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}

namespace level {

class InteractableManager;

class TigerStateController : public StateController {
public:
    using InjectBase = StateController;

    void Construct(InteractableManager& interactableManager);
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractable() override;
    bool IsAvailable() override;
    bool IsShowingOutline() override;
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    // The handlers still on the map.
    std::vector<StateController*> GetHandlers() const;

protected:
    void OnDestroyed() override;

private:
    bool IsAnyHandlerReady() const;

    InteractableManager* _interactableManager = nullptr;
    std::vector<platform::engine::ObjectRef<StateController>> _handlers;
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace level
