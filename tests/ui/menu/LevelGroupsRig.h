#pragma once
// The level groups' settings for the menu's buttons without the game flow:
// a GameManager on an object that stays off (no state is ever made), every
// group with `maxLevel` main-line levels and the challenge settings given.

#include "app/flow/GameManager.h"
#include "app/flow/GameStateFactory.h"
#include "platform/engine/objects/SceneObject.h"
#include "save/ISaveManager.h"

#include <vector>

namespace ui_test {

struct LevelGroupsRig {
    LevelGroupsRig(platform::signals::SignalBus& bus, save::ISaveManager& saves, int maxLevel,
                   app::GameManager::ChallengeSettings challenge = Range()) {
        platform::engine::SceneObject& object = platform::engine::SceneObject::Create("GameManager");
        object.SetActive(false);
        game = &object.AddComponent<app::GameManager>();
        app::GameManager::GameSettings settings;
        settings.MaxLevel = maxLevel;
        game->Construct(states, bus, std::vector<app::GameManager::ChallengeSettings>(5, challenge), saves,
                        std::vector<app::GameManager::GameSettings>(5, settings), nullptr);
    }
    static app::GameManager::ChallengeSettings Range() {
        app::GameManager::ChallengeSettings challenge;
        challenge.MinLevel = 1;
        return challenge;
    }

    app::EmptyState::Factory empty;
    app::MenuState::Factory menu;
    app::LevelLoadingState::Factory loading;
    app::BoosterApplyingState::Factory boosters;
    app::PreGameplayState::Factory preGameplay;
    app::GameplayState::Factory gameplay;
    app::GameOverState::Factory gameOver;
    app::VictoryState::Factory victory;
    app::ComicsState::Factory comics;
    app::GameStateFactory states{empty, menu, loading, boosters, preGameplay, gameplay, gameOver, victory, comics};
    app::GameManager* game = nullptr;
};

}  // namespace ui_test
