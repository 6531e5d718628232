#pragma once
// A state that adds its Give to the level stock every FloatParam0 seconds
// (shown rising at the interactable) until a worker starts working on it;
// from then on it only waits for that interaction to finish, which gives
// nothing. Its hint shows only the cost.

#include "level/interactables/states/base/BaseState.h"

namespace app {
class IGameStateSource;
}

namespace level {

class ResourceGeneratorState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(app::IGameStateSource* gameManager) { _gameManager = gameManager; }

    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void OnHintShown(ui::UIHint* hint) override;

    bool IsGenerating() const { return !_upgradingVan; }

protected:
    virtual void AddResources();
    float Period();

    app::IGameStateSource* _gameManager = nullptr;
    float _currentTimeout = 0;
    bool _upgradingVan = false;
    bool _producing = false;
};

}  // namespace level
