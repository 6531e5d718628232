/*
 * Runs the two script actions that open a comics bubble, one over a worker and one at a scene
 * object's position. OnEnter either finishes at once, when the bubble is to be skipped or has no
 * target, or hands a position to StartShow. The Show routine then waits out a pause and opens the
 * window, whose callback reaches OnBubbleHidden and finishes the action. The skip flag lives in
 * the active profile, so it carries from one bubble of a run to the next. Services are resolved in
 * OnSetOption and may be missing, which is why they are tested for null.
 */
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/fsm/StateMachine.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/comics/ComicsSignals.h"
#include "story/comics/OpenComicsBubbleInPosition.h"
#include "story/comics/OpenComicsBubbleOnWorker.h"
#include "story/scripts/actions/EnumNames.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <nlohmann/json.hpp>

namespace story {

// --- the common part

bool ComicsBubbleAction::IsLastOfRun() const {
    // With bubble A, bubble B and then some other action in a state, A gives false and B gives
    // true. A state can therefore hold several runs, each with its own last bubble.
    const platform::fsm::FsmAction* next = NextInState();
    return next == nullptr || dynamic_cast<const IComicsBubble*>(next) == nullptr;
}

void ComicsBubbleAction::OnSetOption(platform::di::DiContainer& c) {
    _windowManager = c.TryResolve<ui::GameWindowManager>();
    _workerManager = c.TryResolve<level::WorkerManager>();
    _gamePauseManager = c.TryResolve<app::GamePauseManager>();
    _saveManager = c.TryResolve<save::ISaveManager>();
    _asyncManager = c.TryResolve<app::AsyncManager>();
    _subLevelManager = c.TryResolve<level::SubLevelManager>();
    _localizationSystem = c.TryResolve<app::LocalizationSystem>();
}

void ComicsBubbleAction::OnDispose() {
    // Must come before the pointers are cleared: StopShow needs _asyncManager, and a routine left
    // waiting would go on to use _windowManager.
    StopShow();
    _windowManager = nullptr;
    _workerManager = nullptr;
    _gamePauseManager = nullptr;
    _saveManager = nullptr;
    _asyncManager = nullptr;
    _subLevelManager = nullptr;
    _localizationSystem = nullptr;
}

void ComicsBubbleAction::OnExit() {
    // Leaving the state while the bubble waits or shows: its callback no longer finishes this entry.
    ++_entry;
    // Covers the bubble that still waits for the pause to end; the raised _entry covers one whose
    // window is already open.
    StopShow();
}

bool ComicsBubbleAction::IsSkipSet() const {
    // No save manager or no active profile counts as "not skipped".
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr && profile->IsSkipComics();
}

void ComicsBubbleAction::ClearSkip() {
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetSkipComics(false);
    }
}

bool ComicsBubbleAction::HasLine(const std::string& lockitId) const {
    // Without a localization system no line exists, so both actions pass over their bubble.
    return _localizationSystem != nullptr && _localizationSystem->KeyExists(lockitId);
}

std::vector<level::WorkerFacade*> ComicsBubbleAction::SubLevelWorkers() const {
    std::vector<level::WorkerFacade*> workers;
    if (_workerManager == nullptr) return workers;
    // Without a sublevel manager the workers of the Main sublevel are taken.
    const auto subLevel = _subLevelManager != nullptr ? _subLevelManager->GetSubLevelType() : level::ESubLevelType::Main;
    for (level::IWorker* worker : _workerManager->GetAllWorkers(subLevel)) {
        // Workers that are no WorkerFacade are dropped, and the rest keep the manager's order,
        // which the worker index in OpenComicsBubbleOnWorker counts on.
        if (auto* facade = dynamic_cast<level::WorkerFacade*>(worker)) workers.push_back(facade);
    }
    return workers;
}

void ComicsBubbleAction::SkipAllWorkers() {
    for (level::WorkerFacade* worker : SubLevelWorkers()) worker->SkipComics();
}

void ComicsBubbleAction::StopShow() {
    if (_asyncManager != nullptr && !_showRoutine.IsEmpty()) _asyncManager->StopRoutine(_showRoutine);
    // An emptied handle makes a second StopShow harmless.
    _showRoutine = {};
}

void ComicsBubbleAction::StartShow(std::string lockitId, BubbleAlign align, int skin,
                                   platform::engine::Vector3 position,
                                   std::function<bool(platform::engine::Vector3&)> positionWhenShown) {
    // One action has at most one show routine, so a repeated start replaces the waiting one.
    StopShow();
    if (_asyncManager == nullptr || _windowManager == nullptr) return;  // nothing to show it: stays unfinished
    _showRoutine = _asyncManager->StartRoutine(
        Show(std::move(lockitId), align, skin, position, std::move(positionWhenShown)));
}

platform::routines::Routine ComicsBubbleAction::Show(std::string lockitId, BubbleAlign align, int skin,
                                                     platform::engine::Vector3 position,
                                                     std::function<bool(platform::engine::Vector3&)> positionWhenShown) {
    while (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) co_await platform::routines::NextFrame{};
    // The routine is past its wait and needs no stopping. With the handle empty, a StopShow
    // reached through the calls below does not try to stop the routine it is running in.
    _showRoutine = {};
    // An empty function means that the position given at the start stands. One that returns false
    // has to finish the action itself, as nothing more happens here.
    if (positionWhenShown && !positionWhenShown(position)) co_return;
    const int entry = _entry;
    ComicsBubbleWindow::WindowParams params;
    params.Id = std::move(lockitId);
    // The life test must stay first, since the other two read members through this. If the window
    // opened in entry 3 and OnExit has since raised _entry to 4, the late callback compares 3 with
    // 4 and does nothing.
    params.Callback = [this, entry, life = std::weak_ptr<char>(_life)] {
        if (!life.expired() && entry == _entry && IsServed()) OnBubbleHidden();
    };
    params.Position = position;
    params.Align = align;
    params.Skin = skin;
    _windowManager->Show<ComicsBubbleWindow>({std::any(std::move(params))});
}

void ComicsBubbleAction::OnBubbleHidden() {
    for (level::WorkerFacade* worker : SubLevelWorkers()) worker->DisableComics();
    StopShow();
    // Before the last bubble the flag is kept, so that the next ones of the run see it in OnEnter
    // and skip too.
    if (IsSkipSet() && IsLastOfRun()) ClearSkip();
    Finish();
}

// --- over a worker

OpenComicsBubbleOnWorker::OpenComicsBubbleOnWorker()
    : _workerType(EnumNames<level::EWorkerType>()), _align(EnumNames<BubbleAlign>()), _animation({"Idle", "Sad"}) {}

void OpenComicsBubbleOnWorker::ReadFields(const nlohmann::json& fields) {
    Read(_workerType, fields, "WorkerType");
    Read(_index, fields, "Index");
    Read(_lockitId, fields, "LockitId");
    Read(_align, fields, "Align");
    Read(_animation, fields, "Animation");
}

void OpenComicsBubbleOnWorker::OnSetOption(platform::di::DiContainer& c) {
    ComicsBubbleAction::OnSetOption(c);
    _gameManager = c.TryResolve<app::IGameStateSource>();
}

void OpenComicsBubbleOnWorker::OnDispose() {
    // The base goes first, as it stops the routine whose position function reads _facade.
    ComicsBubbleAction::OnDispose();
    _gameManager = nullptr;
    _facade.Reset();
}

// Ends the action without a window. If the flag is set during the first of three bubbles, the
// second passes through here and keeps it, and the third clears it.
void OpenComicsBubbleOnWorker::Skip() {
    if (IsLastOfRun()) ClearSkip();
    SkipAllWorkers();
    Finish();
}

void OpenComicsBubbleOnWorker::OnEnter() {
    // Without a state source the game counts as being in play.
    const save::GameState state = _gameManager != nullptr ? _gameManager->GetCurrentState() : save::GameState::Gameplay;
    if (state == save::GameState::Victory || state == save::GameState::GameOver || IsSkipSet() ||
        !HasLine(_lockitId.Value())) {
        Skip();
        return;
    }
    const level::EWorkerType type = _workerType.Value();
    std::vector<level::WorkerFacade*> all = SubLevelWorkers();
    std::vector<level::WorkerFacade*> matching;
    for (level::WorkerFacade* worker : all) {
        if (worker->GetWorkerType() == type) matching.push_back(worker);
    }
    // Type Worker gets skin 1 at index 0 and skin 2 at any other index; the other types get 0.
    _bubbleSkin = type != level::EWorkerType::Worker ? 0 : (_index.Value() == 0 ? 1 : 2);
    const BubbleAlign align = _align.Value();
    const int index = _index.Value();
    // Tested before any pose is changed, so there is nothing to undo.
    if (matching.empty()) {
        core::LogSystem::Error("[Pelcor] Worker " + std::string(level::ToString(type)) + " with index " +
                               std::to_string(index) + " no found!!!");
        Finish();
        return;
    }
    // Everyone goes idle first and the speaker gets its own animation afterwards; the other way
    // round, Idle would overwrite it.
    for (level::WorkerFacade* worker : all) worker->EnableComics(level::EComicsAnim::Idle);
    // The index counts only workers of the chosen type. With two of them, 1 picks the second,
    // while 2 or -1 falls through to the home below.
    if (index >= 0 && index < static_cast<int>(matching.size())) {
        _facade = matching[static_cast<std::size_t>(index)];
        _facade->EnableComics(_animation.Value());
        const float offset = align == BubbleAlign::UpRight ? kUpRightWorkerOffset : 0.0f;
        // The worker is held weakly: one gone when the pause lifts skips the bubble.
        StartShow(_lockitId.Value(), align, _bubbleSkin, {}, [this, offset](platform::engine::Vector3& position) {
            level::WorkerFacade* facade = _facade.Get();
            if (facade == nullptr) {
                core::LogSystem::Error("[Pelcor] Worker of the bubble \"" + _lockitId.Value() + "\" is gone");
                Skip();
                return false;
            }
            // Read when the bubble opens, not on entry, so it replaces the empty position passed
            // to StartShow.
            position = facade->transform().position() + platform::engine::Vector3{0, offset, 0};
            return true;
        });
        return;
    }
    // Past the workers: over the first one's home; it too waits for the pause.
    platform::engine::Vector3 position = matching.front()->transform().position();
    // A worker without a home building keeps its own position, and the home offset below is added
    // to that as well.
    if (level::IWorkerProviderBuilding* home = matching.front()->WorkerProviderBuilding()) {
        position = home->GetGameObject().transform().position();
    }
    if (align == BubbleAlign::UpRight) position = position + platform::engine::Vector3{0, kUpRightHomeOffset, 0};
    StartShow(_lockitId.Value(), align, _bubbleSkin, position);
}

// --- at a position

OpenComicsBubbleInPosition::OpenComicsBubbleInPosition() : _align(EnumNames<BubbleAlign>()) {}

void OpenComicsBubbleInPosition::ReadFields(const nlohmann::json& fields) {
    Read(_position, fields, "Position");
    Read(_lockitId, fields, "LockitId");
    Read(_align, fields, "Align");
    Read(_workerSpeaks, fields, "WorkerSpeaks");
}

void OpenComicsBubbleInPosition::OnSetOption(platform::di::DiContainer& c) {
    ComicsBubbleAction::OnSetOption(c);
    // Subscribed here rather than in OnEnter, so a speaker announced before the action starts is
    // already known; the latest signal wins.
    if (c.Bus().IsDeclared<WorkerComicsContextSignal>()) {
        _workerContext = c.Bus().Subscribe<WorkerComicsContextSignal>(
            [this](const WorkerComicsContextSignal& signal) { _speakingWorker = signal.Worker; });
    }
}

void OpenComicsBubbleInPosition::OnDispose() {
    ComicsBubbleAction::OnDispose();
    _workerContext.Reset();
    _speakingWorker = nullptr;
}

void OpenComicsBubbleInPosition::OnEnter() {
    if (IsSkipSet() || !HasLine(_lockitId.Value())) {
        SkipAllWorkers();
        Finish();
        return;
    }
    platform::engine::SceneObject* target = _position.Value();
    // No worker's pose has been touched yet, so finishing is enough.
    if (target == nullptr) {
        Finish();
        return;
    }
    if (_workerSpeaks.Value()) {
        auto* speaker = dynamic_cast<level::WorkerFacade*>(_speakingWorker);
        // A speaker object named "Worker0" gives skin 1; another speaker, or none, gives 2. When
        // no worker speaks, the skin is left as it was, 0 from the start.
        _bubbleSkin = speaker != nullptr && speaker->gameObject().name() == "Worker0" ? 1 : 2;
    }
    // The target's position is taken now and not read again after a pause.
    StartShow(_lockitId.Value(), _align.Value(), _bubbleSkin, target->transform().position());
}

}  // namespace story
