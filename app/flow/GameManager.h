#pragma once
// The project-wide owner of the game flow: the current and previous
// GameState, the one live state object, and the designer records of the
// player's level group.
//
// Protocol:
// - Construct stores the dependencies (the save manager also class-wide),
//   sets the target frame rate to 60 and selects the level-group records;
//   both designer lists must hold at least five entries (A..E), else
//   core::ArgumentException.
// - Initialize subscribes to LevelGroupChangedSignal (selects again);
//   Dispose unsubscribes.
// - Start (engine) changes to Empty; Update ticks the live state object.
// - ChangeState(state, args): a change to the current state while a live
//   object exists only logs a warning. Otherwise: fire StartChange (new, old),
//   dispose and drop the live object, previous := current, current := state,
//   create and Start the new object with args, fire Changed (new, previous).
// - Application pause: nothing before a save manager is stored or in Empty;
//   else fire ApplicationPauseSignal and, going to the background, save at
//   once. Focus changes are fired in every state.

#include "app/flow/GameStateEntity.h"
#include "app/flow/GameStateFactory.h"
#include "core/logging/LogSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/enums/GameState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class GameManager : public platform::engine::Behaviour,
                    public platform::di::IInitializable,
                    public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    struct GameSettings {
        int MaxLevel = 0;
        std::vector<int> HintTutorialLevels;
        std::vector<std::string> TutorialTest;
        std::vector<int> CustomLevels;
        std::vector<std::string> Tutorials = DefaultTutorials();

        bool IsNeedToSkip(std::string_view tutorialId) const {
            return std::find(TutorialTest.begin(), TutorialTest.end(), tutorialId) != TutorialTest.end();
        }
        // The catalogue before designer data is applied (55 ids).
        static std::vector<std::string> DefaultTutorials();
    };

    struct ChallengeSettings {
        int PointForGift = 0;
        float DegreeOfComplicationInPercent = 0;
        std::vector<int> TutorialLevels;
        int NextLevelOffset = 0;
        int NextLevelSkip = 0;
        int StartLevel = 0;
        int MinLevel = 0;
        int MaxLevelOffset = 0;
        std::vector<int> ChallengeLevelTime;
    };

    void Construct(GameStateFactory& gameStateFactory, platform::signals::SignalBus& signalBus,
                   const std::vector<ChallengeSettings>& challengeSettings, save::ISaveManager& saveManager,
                   const std::vector<GameSettings>& gameSettings, core::LogSystem* logSystem);

    void Initialize() override;
    void Dispose() override;

    void ChangeState(save::GameState state, GameStateArgs args = {});

    save::GameState GetCurrentState() const { return _currentGameState; }
    save::GameState GetPreviousState() const { return _previousGameState; }
    GameStateEntity* GetCurrentStateEntity() const { return _gameStateEntity.get(); }

    const GameSettings& GetGameSettings() const { return _currentGameSettings; }
    const ChallengeSettings& GetChallengeSettings() const { return _currentChallengeSettings; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void SelectLevelGroupSettings();
    void OnLevelGroupChanged();

    save::GameState _currentGameState = save::GameState::Empty;
    save::GameState _previousGameState = save::GameState::Empty;
    platform::signals::SignalBus* _signalBus = nullptr;
    std::unique_ptr<GameStateEntity> _gameStateEntity;
    GameStateFactory* _gameStateFactory = nullptr;
    static save::ISaveManager* _saveManager;
    std::vector<GameSettings> _gameSettings;
    std::vector<ChallengeSettings> _challengeSettings;
    GameSettings _currentGameSettings;
    ChallengeSettings _currentChallengeSettings;
    core::LogSystem* _logSystem = nullptr;
    bool _subscribed = false;
};

}  // namespace app
