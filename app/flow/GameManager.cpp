/*
 * Runs the game flow with at most one live state object, which ChangeState swaps between two
 * signals and Update ticks. The designer records in use are picked from five per-group entries, at
 * Construct and again whenever the level group changes. Construct has to come before Initialize,
 * Start and ChangeState, which use its stored pointers unchecked. Either Dispose or OnDestroy may
 * end the live state; whichever comes second finds nothing left to do for it.
 */
#include "app/flow/GameManager.h"

#include "app/flow/GameSignals.h"
#include "app/version/VersionManagerInstaller.h"
#include "core/text/EnumInfo.h"
#include "core/runtime/Exceptions.h"
#include "core/logging/LogSystem.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/host/Application.h"
#include "save/ISaveManager.h"

#include <utility>

namespace app {

// Null until a Construct and again after OnDestroy; OnApplicationPause relies on this to do
// nothing outside that span.
save::ISaveManager* GameManager::_saveManager = nullptr;

std::vector<std::string> GameManager::GameSettings::DefaultTutorials() {
    return {"tutorial.goal_for_food_0", "tutorial.hammer_4", "tutorial.tree", "tutorial_09", "tutorial_12",
            "tutorial_14", "tutorial.crocodile", "tutorial.wood_storage_0", "tutorial.toolboxbig",
            "tutorial.bigfood", "tutorial.hydrant", "tutorial.extinguisher", "tutorial.fire",
            "tutorial.firegarbage", "tutorial.transformator", "tutorial.coffeetrader", "tutorial.manwinter",
            "tutorial.carsnow", "tutorial.truck", "tutorial.skier", "tutorial.custombridge0", "tutorial.cave",
            "tutorial.generator", "tutorial.skilift", "tutorial.gasoline", "tutorial.manice", "tutorial.seal",
            "tutorial.giftbox", "tutorial.toychildren", "tutorial.magicwreck", "tutorial.2statechildren",
            "tutorial.3statechildren", "tutorial.teleporter", "tutorial.animatorcauldron",
            "tutorial.animatortallhat", "tutorial.animatormummy", "tutorial.ghost", "tutorial.zombie",
            "tutorial.clownshoe", "tutorial.weight", "tutorial.strongman", "tutorial.clownlights",
            "tutorial.squib", "tutorial.truck0", "tutorial.farmer1state", "tutorial.hay",
            "tutorial.farmer2states", "tutorial.bug", "tutorial.hive", "tutorial.bees", "tutorial.truckbread",
            "tutorial.woodpile", "tutorial.door", "tutorial.hen", "tutorial.roost"};
}

// The factory, bus and save manager are kept as plain pointers and must outlive their use here,
// while both lists are copied. logSystem may be null; ChangeState then warns through the static
// logger.
void GameManager::Construct(GameStateFactory& gameStateFactory, platform::signals::SignalBus& signalBus,
                            const std::vector<ChallengeSettings>& challengeSettings,
                            save::ISaveManager& saveManager, const std::vector<GameSettings>& gameSettings,
                            core::LogSystem* logSystem) {
    _gameStateFactory = &gameStateFactory;
    _signalBus = &signalBus;
    _challengeSettings = challengeSettings;
    _saveManager = &saveManager;
    _gameSettings = gameSettings;
    _logSystem = logSystem;
    platform::engine::Application::SetTargetFrameRate(60);
    // Comes last because it reads the lists and the save manager stored above. It throws on bad
    // designer data.
    SelectLevelGroupSettings();
}

void GameManager::Initialize() {
    _signalBus->Subscribe<online::LevelGroupChangedSignal>(this, &GameManager::OnLevelGroupChanged);
    // Lets Dispose skip the bus when Initialize never ran, and makes a second Dispose harmless.
    _subscribed = true;
}

void GameManager::Dispose() {
    // The live state's services go with the container: leave it first.
    if (_gameStateEntity) {
        _gameStateEntity->Dispose();
        _gameStateEntity.reset();
    }
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus->TryUnsubscribe<online::LevelGroupChangedSignal>(this, &GameManager::OnLevelGroupChanged);
}

// Checks all five groups, not just the player's, so a bad entry shows up at once instead of when a
// player moves to that group. The checks precede both assignments, so a failed one leaves the
// records in use unchanged.
void GameManager::SelectLevelGroupSettings() {
    constexpr std::size_t kGroups = 5;
    if (_challengeSettings.size() < kGroups || _gameSettings.size() < kGroups) {
        throw core::ArgumentException("GameManager: GameSettings and ChallengeSettings need one entry per level "
                                      "group A to E; got " + std::to_string(_gameSettings.size()) + " and " +
                                      std::to_string(_challengeSettings.size()));
    }
    for (std::size_t i = 0; i < kGroups; ++i) {
        // The challenge choice wraps into [MinLevel, MaxLevel - MaxLevelOffset): an empty range has no level.
        const int top = _gameSettings[i].MaxLevel - _challengeSettings[i].MaxLevelOffset;
        // With MaxLevel 100 and MaxLevelOffset 10, top is 90: MinLevel 90 is refused, while 89
        // passes and leaves the single level 89.
        if (top <= _challengeSettings[i].MinLevel) {
            throw core::ArgumentException("GameManager: ChallengeSettings[" + std::to_string(i) +
                                          "]: MaxLevel - MaxLevelOffset (" + std::to_string(top) +
                                          ") must be above MinLevel (" +
                                          std::to_string(_challengeSettings[i].MinLevel) + ")");
        }
    }
    save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    // With no active storage there is no stored group, so A is used.
    const core::GameLevelGroup group = profile != nullptr ? profile->GetLevelGroup() : core::GameLevelGroup::A;
    // Entries beyond the fifth are accepted but cut off, so the lookup gets exactly one value per
    // group.
    const std::vector<ChallengeSettings> challenges(_challengeSettings.begin(), _challengeSettings.begin() + kGroups);
    const std::vector<GameSettings> games(_gameSettings.begin(), _gameSettings.begin() + kGroups);
    _currentChallengeSettings = VersionManagerInstaller::GetLevelGroupValue(group, challenges);
    _currentGameSettings = VersionManagerInstaller::GetLevelGroupValue(group, games);
}

void GameManager::OnLevelGroupChanged() { SelectLevelGroupSettings(); }

// The current state is already Empty, but no object exists yet, so the guard in ChangeState lets
// this through. The first pair of signals therefore reports Empty to Empty.
void GameManager::Start() { ChangeState(save::GameState::Empty); }

void GameManager::Update() {
    // There is no object before Start or after Dispose.
    if (_gameStateEntity) _gameStateEntity->Tick();
}

void GameManager::ChangeState(save::GameState state, GameStateArgs args) {
    // Both conditions are needed: the state alone would block the first change to Empty, and any
    // return to the same state after Dispose.
    if (state == _currentGameState && _gameStateEntity) {
        const std::string text = "Try to set state: " + core::EnumToString(state) + ", but it's already setted.";
        if (_logSystem != nullptr) {
            _logSystem->LogWarning(text);
        } else {
            core::LogSystem::Warning(text);
        }
        return;
    }
    // Fired while the old object is still alive and GetCurrentState still gives the old state.
    _signalBus->Fire(std::make_shared<GameStateStartChangeSignal>(GameStateStartChangeSignal{state, _currentGameState}));
    if (_gameStateEntity) {
        // The old object is disposed and destroyed before the factory makes the next one, so two
        // states never hold their resources together. GetCurrentStateEntity gives null in between.
        _gameStateEntity->Dispose();
        _gameStateEntity.reset();
    }
    // Both fields are set before the new object is created, so code run by the factory or by Start
    // already sees the new state. Going from X to Y leaves previous at X and current at Y.
    _previousGameState = _currentGameState;
    _currentGameState = state;
    _gameStateEntity = _gameStateFactory->CreateState(state);
    _gameStateEntity->Start(args);
    // Comes after Start has returned, so a listener that asks for the state object does not get
    // one that has yet to be started.
    _signalBus->Fire(
        std::make_shared<GameStateChangedSignal>(GameStateChangedSignal{_currentGameState, _previousGameState}));
}

void GameManager::OnApplicationPause(bool paused) {
    if (_saveManager == nullptr || _currentGameState == save::GameState::Empty) return;
    _signalBus->Fire(ApplicationPauseSignal{paused});
    if (paused) _saveManager->Save(true);
}

void GameManager::OnApplicationFocus(bool focused) {
    // A focus change can arrive before Construct, when there is no bus to fire on.
    if (_signalBus != nullptr) _signalBus->Fire(ApplicationFocusSignal{focused});
}

void GameManager::OnDestroy() {
    // Covers destruction without an earlier Dispose; after one, the pointer is already empty.
    if (_gameStateEntity) {
        _gameStateEntity->Dispose();
        _gameStateEntity.reset();
    }
    // The pointer is class-wide and would otherwise outlast this object.
    _saveManager = nullptr;
}

}  // namespace app
