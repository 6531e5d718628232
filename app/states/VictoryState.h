#pragma once
// A won level. Start does nothing and the state is never marked ready: the
// win sequence and the win window drive what follows. Settings.WaitingTime
// is designer data that no state reads.

#include "app/flow/GameStateEntity.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class VictoryState : public GameStateEntity {
public:
    struct Settings {
        float WaitingTime = 0;
    };
    class Factory : public platform::di::PlaceholderFactory<VictoryState> {};
};

}  // namespace app
