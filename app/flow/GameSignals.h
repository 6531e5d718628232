#pragma once
// The signals of the game flow, declared by GameManagerInstaller on the
// project-wide bus. The two state-change signals are shared objects, a new one
// per change: StartChange fires before the old state object is disposed,
// Changed after the new one has started.

#include "core/runtime/ApplicationSignals.h"
#include "platform/engine/transform/Vector2.h"
#include "save/enums/GameState.h"

#include <memory>

namespace app {

using save::GameState;

struct GameStateStartChangeSignal {
    GameState NewGameState = GameState::Empty;
    GameState OldGameState = GameState::Empty;
};
using GameStateStartChangeSignalPtr = std::shared_ptr<GameStateStartChangeSignal>;

struct GameStateChangedSignal {
    GameState NewGameState = GameState::Empty;
    GameState OldGameState = GameState::Empty;
};
using GameStateChangedSignalPtr = std::shared_ptr<GameStateChangedSignal>;

// The life-cycle signals live in core, where the log and the save system
// listen to them too.
using ApplicationPauseSignal = core::ApplicationPauseSignal;
using ApplicationFocusSignal = core::ApplicationFocusSignal;

// The pause flag just written (also when unchanged).
struct GamePauseChangedSignal {
    bool Flag = false;
};

struct ResizeScreenSignal {};

// The map position the level's opening circle wipe is centred on.
struct SetupAttentionSpotSignal {
    platform::engine::Vector2 Position;
};
using SetupAttentionSpotSignalPtr = std::shared_ptr<SetupAttentionSpotSignal>;

struct HighlightGoalsSignal {};

}  // namespace app
