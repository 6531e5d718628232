#pragma once
// The base of every state object of the game's state machine. GameManager
// makes one fresh object per entered state, calls Start once with the
// change's arguments, Tick every frame while the state is current, and
// Dispose when the state is left; the container never ticks or disposes it.
// A state sets _isReady when it has done what it waits for.

#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"

#include <any>
#include <vector>

namespace app {

// The arguments of a state change, passed unchanged to the new state's Start.
using GameStateArgs = std::vector<std::any>;

class GameStateEntity : public platform::di::IDisposable, public platform::di::ITickable {
public:
    ~GameStateEntity() override = default;

    bool IsReady() const { return _isReady; }

    void Dispose() override { _isReady = false; }
    void Tick() override {}
    virtual void Start(const GameStateArgs& args) { (void)args; }

protected:
    bool _isReady = false;
};

}  // namespace app
