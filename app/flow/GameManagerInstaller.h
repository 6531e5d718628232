#pragma once
// The root installer asset of the project-wide context
// (content/settings/GameManagerInstaller.json): the designer records of the
// states and one GameManager::GameSettings and ChallengeSettings per level
// group, A to E. It declares the game-flow signals (GameSignals.h), makes
// GameManager on its own object "GameManager" at once, and binds the state
// factory, the nine state factories (for GameStateFactory only), the pause
// manager, the states' settings and the eager handlers (ResizeScreenHandler
// and the developer command handlers). The container's own bus serves as
// the project-wide signal bus.

#include "app/flow/GameManager.h"
#include "app/states/GameOverState.h"
#include "app/states/LevelLoadingState.h"
#include "app/states/PreGameplayState.h"
#include "app/states/VictoryState.h"
#include "platform/di/SettingsInstaller.h"

#include <vector>

namespace app {

using GameOverStateSettings = GameOverState::Settings;
using PreGameplayStateSettings = PreGameplayState::Settings;
using VictoryStateSettings = VictoryState::Settings;
using LevelLoadingStateSettings = LevelLoadingState::Settings;

struct GameManagerInstallerSettings {
    struct GameStateSettings {
        GameOverStateSettings GameOverState;
        PreGameplayStateSettings PreGameplayState;
        VictoryStateSettings VictoryState;
        LevelLoadingStateSettings LevelLoadingState;
    };

    GameStateSettings GameStatesSettings;
    std::vector<GameManager::GameSettings> GameSettings;
    std::vector<GameManager::ChallengeSettings> ChallengeSettings;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(GameManager::GameSettings, MaxLevel, HintTutorialLevels, TutorialTest,
                                  CustomLevels, Tutorials)
PLATFORM_JSON_RECORD_WITH_DEFAULT(GameManager::ChallengeSettings, PointForGift, DegreeOfComplicationInPercent,
                                  TutorialLevels, NextLevelOffset, NextLevelSkip, StartLevel, MinLevel,
                                  MaxLevelOffset, ChallengeLevelTime)
PLATFORM_JSON_RECORD_WITH_DEFAULT(GameOverState::Settings, WaitingTime)
PLATFORM_JSON_RECORD_WITH_DEFAULT(VictoryState::Settings, WaitingTime)

// The two records without fields: an empty object.
template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
void to_json(BasicJsonType& out, const PreGameplayState::Settings&) { out = BasicJsonType::object(); }
template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
void from_json(const BasicJsonType& in, PreGameplayState::Settings&) { ::platform::json::detail::RequireObject(in); }
template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
void to_json(BasicJsonType& out, const LevelLoadingState::Settings&) { out = BasicJsonType::object(); }
template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
void from_json(const BasicJsonType& in, LevelLoadingState::Settings&) { ::platform::json::detail::RequireObject(in); }

PLATFORM_JSON_RECORD_WITH_DEFAULT(GameManagerInstallerSettings::GameStateSettings, GameOverState, PreGameplayState,
                                  VictoryState, LevelLoadingState)
PLATFORM_JSON_RECORD_WITH_DEFAULT(GameManagerInstallerSettings, GameStatesSettings, GameSettings, ChallengeSettings)

class GameManagerInstaller : public platform::di::SettingsInstaller<GameManagerInstallerSettings> {
public:
    using GameStateSettings = GameManagerInstallerSettings::GameStateSettings;

    GameManagerInstaller() : SettingsInstaller("GameManagerInstaller") {}
    explicit GameManagerInstaller(GameManagerInstallerSettings settings)
        : SettingsInstaller("GameManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;

    // The first entry of GameSettings; core::ArgumentException when empty.
    const GameManager::GameSettings& GetGameSettings() const;
};

}  // namespace app
