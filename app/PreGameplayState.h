#pragma once
// The PreGameplay state of the game's state machine (see GameStateEntity for the
// protocol). Until its own behaviour is built it only holds its place, so the
// machine can enter and leave it.

#include "app/GameStateEntity.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class PreGameplayState : public GameStateEntity {
public:
    struct Settings {};
    class Factory : public platform::di::PlaceholderFactory<PreGameplayState> {};
};

}  // namespace app
