/*
 * Plays a level without a player, by clicking through the test input manager. InjectSceneContext
 * supplies the scene's managers and must come before Tick has any effect. Each Tick then does at
 * most one thing: it advances a story window, or taps the first target that can take a task, is
 * worth tapping and has a free worker. A timeout is answered with extra time, so the run goes on
 * until the game state is Victory. Dispose ends the subscription made on the scene's bus.
 */
#include "devtools/harness/GameSimulationController.h"

#include "app/flow/IGameStateSource.h"
#include "devtools/harness/TestInputManager.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/dialogues/DialogueWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"

#include <algorithm>

namespace devtools {

GameSimulationController::GameSimulationController(app::IInputManager& inputManager,
                                                   app::IGameStateSource& gameManager,
                                                   platform::signals::SignalBus& signalBus,
                                                   ui::WindowManager& windowManager)
    : _gameManager(gameManager),
      _signalBus(signalBus),
      _inputManager(dynamic_cast<TestInputManager*>(&inputManager)),
      _windowManager(windowManager) {}

GameSimulationController::~GameSimulationController() = default;

void GameSimulationController::InjectSceneContext(platform::di::DiContainer& sceneContainer) {
    _interactableManager = &sceneContainer.Resolve<level::InteractableManager>();
    _taskManager = &sceneContainer.Resolve<level::TaskManager>();
    _resourceManager = &sceneContainer.Resolve<level::ResourceManager>();
    _sceneBus = &sceneContainer.Bus();
    // The story windows are optional: a scene without them leaves these references empty, and
    // TapThroughStory passes over them. The three managers above are resolved as required.
    _bubbleWindow = platform::engine::ObjectRef<story::ComicsBubbleWindow>(
        sceneContainer.TryResolve<story::ComicsBubbleWindow>());
    _dialogueWindow = platform::engine::ObjectRef<story::DialogueWindow>(sceneContainer.TryResolve<story::DialogueWindow>());
    // The bus is given this object's address, so Dispose has to run while both the controller and
    // the scene's bus still exist.
    _sceneBus->Subscribe<level::TimeoutSignal>(this, &GameSimulationController::OnTimeout);
}

bool GameSimulationController::IsSimulationFinished() const {
    // A failed level does not count as finished.
    return _gameManager.GetCurrentState() == save::GameState::Victory;
}

std::vector<GameSimulationController::Candidate>& GameSimulationController::Candidates() {
    const std::uint64_t version = _interactableManager->GetTargetsVersion();
    // The list and its casts are redone only when the registry's version moves. The entries are
    // plain pointers, so a change of targets has to move the version, or the list would keep
    // pointers to targets that are gone.
    if (version == _candidatesVersion) return _candidates;
    _candidates.clear();
    for (level::IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        // The two nulls are the cached state and its cast. They agree with each other, so a
        // controller without a state needs no cast in IsWorthTapping.
        _candidates.push_back({target, dynamic_cast<level::ITaskTarget*>(target),
                               dynamic_cast<level::IStateController*>(target), nullptr, nullptr});
    }
    _candidatesVersion = version;
    return _candidates;
}

bool GameSimulationController::IsWorthTapping(Candidate& candidate) const {
    if (candidate.controller == nullptr) return true;
    level::IState* state = candidate.controller->GetCurrentState();
    // The cast is repeated only when the controller has moved to another state. The result is
    // stored in the candidate, which is why it is taken by non-const reference.
    if (state != candidate.state) {
        candidate.state = state;
        candidate.restoreable = dynamic_cast<level::RestoreableState*>(state);
    }
    if (candidate.restoreable == nullptr) return true;
    // What a restoreable state provides is its balance record's Give (no
    // state below it answers otherwise): read in place, as copying it for
    // every object of every frame allocated.
    const std::shared_ptr<const level::BalanceSettings> balance = candidate.restoreable->GetBalanceSettings();
    if (balance == nullptr) return true;
    for (const level::ResourceStack& stack : balance->Give) {
        // One resource above the limit is enough to refuse, even if the state also gives others
        // that are short. A count equal to kEnoughHeld still allows the tap. Targets with no
        // controller, no restoreable state or no balance record are not limited by stock.
        if (_resourceManager->GetResourceCount(stack.ResourceType) > kEnoughHeld) return false;
    }
    return true;
}

bool GameSimulationController::TapThroughStory() {
    // The bubble is asked before the dialogue, and one click is made per call. If both show, the
    // dialogue waits until the bubble is gone.
    if (story::ComicsBubbleWindow* bubble = _bubbleWindow.Get(); bubble != nullptr && bubble->IsShowing()) {
        bubble->OnNextClick();
        return true;
    }
    if (story::DialogueWindow* dialogue = _dialogueWindow.Get(); dialogue != nullptr && dialogue->IsShowing()) {
        dialogue->OnNextClick();
        return true;
    }
    return false;
}

void GameSimulationController::Tick() {
    // Cleared before any early return, so it names an object only when this very tick tapped one.
    _lastTapped = nullptr;
    if (_inputManager == nullptr || _interactableManager == nullptr) return;
    // While a story window shows, no object is tapped in the same tick.
    if (TapThroughStory()) return;
    // Nothing below changes the registry or the workers before the tap, which
    // ends the walk: whether a free worker is there depends on the target's
    // worker type alone, so the types with one are asked once, up front. With
    // none, no object can be tapped and the walk is skipped (most frames of a
    // busy level, every worker at work).
    _taskManager->CollectFreeWorkerTypes(_freeTypes);
    if (_freeTypes.empty()) return;
    const auto anyFreeWorker = [&](level::ITaskTarget& taskTarget) {
        return std::find(_freeTypes.begin(), _freeTypes.end(), taskTarget.GetWorkerType()) != _freeTypes.end();
    };
    // Taken by reference, so the state cached by IsWorthTapping stays in the member list for the
    // next tick. The list's order decides priority: the first target to pass every check is
    // tapped.
    for (Candidate& candidate : Candidates()) {
        level::IInteractableTarget* target = candidate.target;
        // A target that is no task target could not be matched to a worker type, so it is left out
        // before the other checks.
        if (candidate.taskTarget == nullptr || !_taskManager->CheckTaskNotDuplicated(*candidate.taskTarget)) continue;
        if (!target->IsInteractable() || !target->IsAvailable()) continue;
        if (!IsWorthTapping(candidate)) continue;
        if (!anyFreeWorker(*candidate.taskTarget)) continue;
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object == nullptr) continue;
        // The click goes to the object's world position through the input manager, and not to the
        // target directly.
        _inputManager->Click(object->transform().position());
        _lastTapped = object;
        // One tap per tick: the tap may change the workers and the targets, and the free types
        // gathered above would no longer hold.
        return;
    }
}

void GameSimulationController::OnTimeout(const level::TimeoutSignal&) {
    // The fail window is hidden first, then the extra time is announced on the scene's bus, where
    // the timeout itself came from.
    _windowManager.Hide<ui::FailWindow>();
    _sceneBus->Fire(ui::IncreaseLevelTimeSignal{kExtraSeconds, false});
}

bool GameSimulationController::ContinueWinWindow() {
    if (!_windowManager.IsShowingWindow<ui::WinWindow>()) return false;
    auto& win = _windowManager.GetWindow<ui::WinWindow>();
    // A window that cannot continue yet is left alone, and the result is still true. The caller
    // learns that the window is up and can call again until it is gone.
    if (win.CanContinue()) win.OnContinueClick();
    return true;
}

void GameSimulationController::Dispose() {
    if (_sceneBus != nullptr) {
        _sceneBus->TryUnsubscribe<level::TimeoutSignal>(this, &GameSimulationController::OnTimeout);
        // Cleared so that a second Dispose, or one without an injected scene, does nothing.
        _sceneBus = nullptr;
    }
}

}  // namespace devtools
