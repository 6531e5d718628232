#pragma once
// The running level. Start marks the state ready; the level systems act on
// the state value itself.

#include "app/flow/GameStateEntity.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class GameplayState : public GameStateEntity {
public:
    class Factory : public platform::di::PlaceholderFactory<GameplayState> {};

    void Start(const GameStateArgs& args) override {
        (void)args;
        _isReady = true;
    }
};

}  // namespace app
