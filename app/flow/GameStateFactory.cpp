/*
 * Turns a state value into a new state object by calling the matching injected factory; the caller
 * owns the result through the unique_ptr.
 */
#include "app/flow/GameStateFactory.h"

#include "core/runtime/Exceptions.h"
#include "core/logging/LogSystem.h"

#include <string>

namespace app {

std::unique_ptr<GameStateEntity> GameStateFactory::CreateState(save::GameState state) {
    // Without a default label, a compiler with switch warnings enabled can point out an enumerator
    // that has no case.
    switch (state) {
        case save::GameState::Empty: return _empty.Create();
        case save::GameState::Menu: return _menu.Create();
        case save::GameState::LevelLoading: return _levelLoading.Create();
        case save::GameState::BoosterApplying: return _boosterApplying.Create();
        case save::GameState::PreGameplay: return _preGameplay.Create();
        case save::GameState::Gameplay: return _gameplay.Create();
        case save::GameState::GameOver: return _gameOver.Create();
        case save::GameState::Victory: return _victory.Create();
        case save::GameState::Comics: return _comics.Create();
    }
    // Reached only when the value matches no case; the throw still ends the call if the assertion
    // returns.
    core::LogSystem::Assert("Code should not be reached");
    throw core::ArgumentException("GameStateFactory: no state " + std::to_string(static_cast<int>(state)));
}

}  // namespace app
