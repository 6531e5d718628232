/*
 * Answers failed task creations with a short-lived error hint, a toast, or both. A handler
 * resolves the signal's target to a hint provider, takes a hint from the hint manager, adds a row
 * where the reason needs one, fits it and passes it to StartHide. That fills _hides, which Tick
 * counts down and empties, so hints go only while Tick runs. Toasts take a separate path through
 * the window manager and are not tracked here.
 */
#include "ui/hud/hints/TaskCreationFailedHandler.h"

#include "app/pause/GamePauseManager.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/records/EWorkerStateExtention.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/render/Sprite.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/HintTutorialLevel.h"
#include "ui/hud/hints/IHintProvider.h"
#include "ui/hud/hints/UIHintManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <any>
#include <cctype>

namespace ui {

namespace {

// The name passes through unsigned char because std::tolower is undefined for negative char
// values. Handlers and ToastKeys share this function, so a key built on a failure matches the
// listed one.
template <class E>
std::string LowerName(E value) {
    std::string name = core::EnumToString(value);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

IHintProvider* ProviderOf(level::ITaskTarget* target) { return dynamic_cast<IHintProvider*>(target); }

}  // namespace

TaskCreationFailedHandler::TaskCreationFailedHandler(platform::signals::SignalBus& signalBus,
                                                     UIHintManager& hintManager,
                                                     level::ResourceManager* resourceManager,
                                                     app::GamePauseManager* gamePauseManager,
                                                     level::WorkerManager* workerManager, WindowManager* windowManager,
                                                     save::ISaveManager* saveManager)
    : _signalBus(signalBus),
      _hintManager(hintManager),
      _resourceManager(resourceManager),
      _gamePauseManager(gamePauseManager),
      _workerManager(workerManager),
      _windowManager(windowManager),
      _isHintTutorial(IsHintTutorialLevel(saveManager)) {}

void TaskCreationFailedHandler::Initialize() {
    using Self = TaskCreationFailedHandler;
    _signalBus.Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughResources);
    _signalBus.Subscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughFreeWorkers);
    _signalBus.Subscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(this,
                                                                          &Self::OnTaskCreationFailedNotEnoughWorkers);
    _signalBus.Subscribe<level::TaskCreationFailedPathBlockedSignal>(this, &Self::OnTaskCreationFailedPathBlockedSignal);
    _signalBus.Subscribe<level::TaskCreationFailedAllWorkerBoostedSignal>(
        this, &Self::OnTaskCreationFailedAllWorkerBoostedSignal);
}

// The pairs of signal and method must mirror Initialize. Clearing _hides drops the raw provider
// and hint pointers, so a later Tick has nothing to follow.
void TaskCreationFailedHandler::Dispose() {
    using Self = TaskCreationFailedHandler;
    _signalBus.TryUnsubscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughResources);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughFreeWorkers);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(
        this, &Self::OnTaskCreationFailedNotEnoughWorkers);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedPathBlockedSignal>(this,
                                                                          &Self::OnTaskCreationFailedPathBlockedSignal);
    _signalBus.TryUnsubscribe<level::TaskCreationFailedAllWorkerBoostedSignal>(
        this, &Self::OnTaskCreationFailedAllWorkerBoostedSignal);
    _hides.clear();
}

// Uses the same prefixes and LowerName as the handlers, so a new worker or resource type needs no
// change here; a new kind of toast has to be added by hand.
std::vector<std::string> TaskCreationFailedHandler::ToastKeys() {
    std::vector<std::string> keys{kNotPath, kAllWorkerBoosted};
    for (level::EWorkerType type : core::EnumValues<level::EWorkerType>()) keys.push_back(kNotFree + LowerName(type));
    for (level::EResourceType type : core::EnumValues<level::EResourceType>()) {
        keys.push_back(kNotEnoughResources + LowerName(type));
    }
    return keys;
}

void TaskCreationFailedHandler::Toast(const std::string& key) {
    if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::any(key)});
}

// Stores the spawn number along with the pointer, since a bubble is reused: if Reinitialize runs
// on it before the second is up, its number moves on and this entry no longer matches.
void TaskCreationFailedHandler::StartHide(IHintProvider& provider, UIHint& hint) {
    _hides.push_back({&provider, &hint, hint.SpawnId(), kHintSeconds});
}

void TaskCreationFailedHandler::Tick() {
    const float step = platform::engine::Time::deltaTime();
    const bool paused = _gamePauseManager != nullptr && _gamePauseManager->IsPaused();
    for (std::size_t i = 0; i < _hides.size();) {
        Hide& hide = _hides[i];
        // The countdown itself ignores the pause, which holds back just the removal. With steps of
        // 0.25 s a hint goes on the fourth tick, or on the first unpaused tick after that.
        if (hide.Left > 0) hide.Left -= step;
        if (hide.Left > 0 || paused) {
            ++i;
            continue;
        }
        // Only this spawn of the provider's hint: a newer one stays.
        UIHint* shown = _hintManager.GetActiveHint(*hide.Provider);
        // The pointer test comes first: hide.Hint was taken from a reference, so a match also
        // proves that shown is not null.
        if (shown == hide.Hint && shown->SpawnId() == hide.SpawnId) _hintManager.RemoveHint(*hide.Provider, *shown);
        // The next entry slides into slot i, so i stays put; the reference hide is invalid from
        // here on.
        _hides.erase(_hides.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TaskCreationFailedHandler::OnTaskCreationFailedPathBlockedSignal(
    const level::TaskCreationFailedPathBlockedSignal& signal) {
    if (IHintProvider* provider = ProviderOf(signal.TaskTarget); provider != nullptr && !_isHintTutorial) {
        UIHint& hint = _hintManager.GetHint(*provider, UIHintType::ErrorNoPath);
        hint.FitToScreen();
        StartHide(*provider, hint);
    }
    Toast(kNotPath);
}

void TaskCreationFailedHandler::OnTaskCreationFailedNotEnoughFreeWorkers(
    const level::TaskCreationFailedNotEnoughFreeWorkersSignal& signal) {
    IHintProvider* provider = ProviderOf(signal.TaskTarget);
    if (provider == nullptr) return;
    const level::EWorkerType targetType = signal.TaskTarget->GetWorkerType();
    // Both results come from workers of the target's type on the main sublevel: how many are free,
    // and the first busy one, whose icon stands for the type in the row. Without a worker manager
    // they stay 0 and null, which counts as none free.
    int free = 0;
    const level::IWorker* firstBusy = nullptr;
    if (_workerManager != nullptr) {
        for (level::IWorker* worker : _workerManager->GetAllWorkers(level::ESubLevelType::Main)) {
            if (worker->GetWorkerType() != targetType) continue;
            if (!level::EWorkerStateExtention::IsBusy(worker->GetWorkerState())) {
                ++free;
            } else if (firstBusy == nullptr) {
                firstBusy = worker;
            }
        }
    }
    if (!_isHintTutorial) {
        const bool hungry = signal.WorkerType == level::EWorkerType::DinosaurHungry;
        UIHint& hint = _hintManager.GetHint(
            *provider, hungry ? UIHintType::ErrorNoFreeDinosaurs : UIHintType::ErrorNoResources);
        if (!hungry) {
            UIRowDefinitionWorker row;
            row.WorkerType = targetType;
            if (firstBusy != nullptr && firstBusy->GetIcon() != nullptr) row.Sprite = firstBusy->GetIcon()->name;
            // If the target needs 3 and one of four such workers is idle, the row gets 1 and 3,
            // and no toast follows because free is not 0.
            row.Worker = free;
            row.NeedWorker = signal.TaskTarget->GetWorkerCount();
            hint.AddRow(row);
        }
        // Fitting comes after the row, because the row changes the bubble's size and may push it
        // past a screen edge.
        hint.FitToScreen();
        StartHide(*provider, hint);
    }
    if (free == 0) Toast(kNotFree + LowerName(signal.WorkerType));
}

void TaskCreationFailedHandler::OnTaskCreationFailedNotEnoughWorkers(
    const level::TaskCreationFailedNotEnoughWorkersSignal& signal) {
    IHintProvider* provider = ProviderOf(signal.TaskTarget);
    if (provider == nullptr || _isHintTutorial) return;
    // A count of 0 or 1 takes the single form, 2 or more the double one.
    const bool single = signal.TaskTarget->GetWorkerCount() < 2;
    UIHint& hint =
        _hintManager.GetHint(*provider, single ? UIHintType::ErrorNoWorkers : UIHintType::ErrorNoFreeWorkersDouble);
    hint.FitToScreen();
    StartHide(*provider, hint);
}

// The toast names the first stack's resource even when several are listed: with two stacks, the
// second reaches the hint row but not the toast.
void TaskCreationFailedHandler::OnTaskCreationFailedNotEnoughResources(
    const level::TaskCreationFailedNotEnoughResourcesSignal& signal) {
    if (IHintProvider* provider = ProviderOf(signal.TaskTarget); provider != nullptr && !_isHintTutorial) {
        UIHint& hint = _hintManager.GetHint(*provider, UIHintType::ErrorNoResources);
        UIRowDefinitionMixed row;
        // The row pairs the requested stacks with what the resource manager returns for the same
        // list; without a manager the second list is empty.
        row.Resources = signal.Stacks;
        row.ResourcesNotEnough = _resourceManager != nullptr ? _resourceManager->GetResources(signal.Stacks)
                                                             : level::ResourceStacks{};
        // Dark red: 136, 4 and 7 out of 255, fully opaque.
        row.Color = {0.53333336f, 0.015686275f, 0.02745098f, 1.0f};
        hint.AddRow(row);
        hint.FitToScreen();
        StartHide(*provider, hint);
    }
    // An empty list names no resource: no toast.
    if (!signal.Stacks.empty()) Toast(kNotEnoughResources + LowerName(signal.Stacks.front().ResourceType));
}

void TaskCreationFailedHandler::OnTaskCreationFailedAllWorkerBoostedSignal(
    const level::TaskCreationFailedAllWorkerBoostedSignal&) {
    // The signal's content is not read, so there is no target to hang a hint on.
    Toast(kAllWorkerBoosted);
}

}  // namespace ui
