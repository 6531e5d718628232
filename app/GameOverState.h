#pragma once
// The GameOver state of the game's state machine (see GameStateEntity for the
// protocol). Until its own behaviour is built it only holds its place, so the
// machine can enter and leave it.

#include "app/GameStateEntity.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class GameOverState : public GameStateEntity {
public:
    struct Settings {
        float WaitingTime = 0;
    };
    class Factory : public platform::di::PlaceholderFactory<GameOverState> {};
};

}  // namespace app
