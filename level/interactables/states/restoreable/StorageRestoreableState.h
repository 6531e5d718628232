#pragma once
// A restoreable storage: it shows no looks of its own, and one entered
// during play must refill before it serves; leaving it removes its bar.

#include "level/interactables/states/restoreable/RestoreableState.h"

namespace app {
class IGameStateSource;
}

namespace level {

class StorageRestoreableState : public RestoreableState {
public:
    using InjectBase = RestoreableState;
    void Construct(app::IGameStateSource* gameManager);

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    app::IGameStateSource* _gameManager = nullptr;
};

}  // namespace level
