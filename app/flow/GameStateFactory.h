#pragma once
// Makes the state object of a GameState through that state's factory (bound
// by GameManagerInstaller for this class only). A value outside the nine
// states is a programming error: an assertion "Code should not be reached"
// and an ArgumentException.

#include "app/states/BoosterApplyingState.h"
#include "app/states/ComicsState.h"
#include "app/states/EmptyState.h"
#include "app/states/GameOverState.h"
#include "app/flow/GameStateEntity.h"
#include "app/states/GameplayState.h"
#include "app/states/LevelLoadingState.h"
#include "app/states/MenuState.h"
#include "app/states/PreGameplayState.h"
#include "app/states/VictoryState.h"
#include "platform/di/Inject.h"
#include "save/enums/GameState.h"

#include <memory>

namespace app {

class GameStateFactory {
public:
    using Inject = platform::di::Inject<EmptyState::Factory&, MenuState::Factory&, LevelLoadingState::Factory&,
                                        BoosterApplyingState::Factory&, PreGameplayState::Factory&,
                                        GameplayState::Factory&, GameOverState::Factory&, VictoryState::Factory&,
                                        ComicsState::Factory&>;
    GameStateFactory(EmptyState::Factory& empty, MenuState::Factory& menu, LevelLoadingState::Factory& levelLoading,
                     BoosterApplyingState::Factory& boosterApplying, PreGameplayState::Factory& preGameplay,
                     GameplayState::Factory& gameplay, GameOverState::Factory& gameOver,
                     VictoryState::Factory& victory, ComicsState::Factory& comics)
        : _empty(empty), _menu(menu), _levelLoading(levelLoading), _boosterApplying(boosterApplying),
          _preGameplay(preGameplay), _gameplay(gameplay), _gameOver(gameOver), _victory(victory),
          _comics(comics) {}

    std::unique_ptr<GameStateEntity> CreateState(save::GameState state);

private:
    EmptyState::Factory& _empty;
    MenuState::Factory& _menu;
    LevelLoadingState::Factory& _levelLoading;
    BoosterApplyingState::Factory& _boosterApplying;
    PreGameplayState::Factory& _preGameplay;
    GameplayState::Factory& _gameplay;
    GameOverState::Factory& _gameOver;
    VictoryState::Factory& _victory;
    ComicsState::Factory& _comics;
};

}  // namespace app
