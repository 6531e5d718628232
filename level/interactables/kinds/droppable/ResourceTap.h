#pragma once
// A tap drop: a small object that resource-giving states spawn on the map.
// One finished interaction (a tap, or the win of the level) collects it and
// moves it past its only state, which removes it.
//
// Protocol: Initialize subscribes to the game-state changes (a token, ended
// with the object); SetResourceStack and SetOverrideIcon reach its current
// ResourceTapState and do nothing for any other state.

#include "level/interactables/controller/StateController.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <string>

namespace app {
struct GameStateChangedSignal;
}

namespace level {

class ResourceTap : public StateController {
public:
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    void SetResourceStack(const ResourceStacks& stacks, bool isAdditional);
    void SetOverrideIcon(std::string icon);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);

protected:
    void OnDestroyed() override;

private:
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace level
