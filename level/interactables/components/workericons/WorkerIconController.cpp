/*
 * Keeps a list of worker and icon pairs in which the index is the slot over the building. An
 * enter, busy or free signal leads to a handler that finds the worker's icon, switches its look
 * and calls SortIcons, which reorders the list and moves the icons to match. Pairs are added only
 * in OnWorkerEnter and do not leave afterwards, so the list's size is also the index of the next
 * unused icon.
 */
#include "level/interactables/components/workericons/WorkerIconController.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/components/workericons/IconStack.h"
#include "level/interactables/components/workericons/WorkerIcon.h"
#include "level/interactables/components/workericons/WorkerIconSignals.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void WorkerIconController::Construct(std::vector<WorkerIcon*> workerIcons, StateController& workerBuilding,
                                     platform::signals::SignalBus& signalBus) {
    _workerIcons = std::move(workerIcons);
    // The parameter has the base type, so the cast tells whether this is a worker building. On
    // null no signal is subscribed and the list stays empty, which leaves the busy and free
    // handlers nothing to find.
    _workerBuilding = dynamic_cast<WorkerBuilding*>(&workerBuilding);
    _signalBus = &signalBus;
    _dictionary.clear();
    // Runs before the building check, so the icons are hidden even when the component turns out to
    // be misplaced.
    for (WorkerIcon* icon : _workerIcons) {
        if (icon != nullptr) icon->Unvisible();
    }
    if (_workerBuilding == nullptr) {
        ReportError("Not on a worker building");
        return;
    }
    _subscriptions.Add<WorkerIcons::WorkerEnterSignal>(signalBus, [this](const WorkerIcons::WorkerEnterSignal& s) {
        if (s.Worker != nullptr) OnWorkerEnter(*s.Worker);
    });
    _subscriptions.Add<WorkerBusySignal>(signalBus, [this](const WorkerBusySignal& s) {
        if (s.Worker != nullptr) OnWorkerBusy(*s.Worker);
    });
    _subscriptions.Add<WorkerFreeSignal>(signalBus, [this](const WorkerFreeSignal& s) {
        if (s.Worker != nullptr) OnWorkerFree(*s.Worker);
    });
}

// The subscribed lambdas hold this, so they must be gone before the component is.
void WorkerIconController::OnDestroy() { _subscriptions.Clear(); }

void WorkerIconController::ReportError(const std::string& what) const {
    core::LogSystem::Error("[WorkerIconController] " + what + ": " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

// Matches by address, walking the list; a null result is how the busy and free handlers skip
// workers that have no icon here.
WorkerIcon* WorkerIconController::GetIcon(const IWorker& worker) const {
    for (const auto& [owner, icon] : _dictionary) {
        if (owner == &worker) return icon;
    }
    return nullptr;
}

std::vector<IWorker*> WorkerIconController::GetWorkersInSlotOrder() const {
    std::vector<IWorker*> workers;
    for (const auto& entry : _dictionary) workers.push_back(entry.first);
    return workers;
}

void WorkerIconController::OnWorkerEnter(IWorker& worker) {
    if (_workerBuilding == nullptr) return;
    if (WorkerIcon* icon = GetIcon(worker)) {
        icon->Enable();
    } else {
        // With two pairs listed the slot is 2 and the newcomer gets _workerIcons[2]. SortIcons
        // reorders the pairs but not _workerIcons, so icons 0 and 1 are the used ones whatever the
        // current order.
        const int slot = static_cast<int>(_dictionary.size());
        WorkerIcon* next = slot < static_cast<int>(_workerIcons.size()) ? _workerIcons[static_cast<std::size_t>(slot)]
                                                                         : nullptr;
        // Covers both running past the last icon and a null element. No pair is added, so the size
        // is unchanged and a later enter of the same worker tries and reports again.
        if (next == nullptr) {
            ReportError("No icon slot " + std::to_string(slot) + " for a worker");
            return;
        }
        const IconStack* stack = worker.GetIconStack();
        next->SetParametrs(_workerBuilding->GetPositionWorkerIcon(slot), stack != nullptr ? *stack : IconStack{});
        next->Enable();
        // Added after Enable, so the sort below already sees the newcomer's State as enabled and
        // puts it in front.
        _dictionary.emplace_back(&worker, next);
    }
    SortIcons();
}

void WorkerIconController::OnWorkerBusy(IWorker& worker) {
    WorkerIcon* icon = GetIcon(worker);
    if (icon == nullptr) return;
    icon->Disable();
    SortIcons();
}

void WorkerIconController::OnWorkerFree(IWorker& worker) {
    WorkerIcon* icon = GetIcon(worker);
    if (icon == nullptr) return;
    icon->Enable();
    SortIcons();
}

// Enabled pairs go to the front, others to the back. From A enabled, B disabled, C enabled, D
// disabled the copy grows as A; A B; C A B; C A B D, so C lands in slot 0 and B in slot 2.
void WorkerIconController::SortIcons() {
    std::vector<std::pair<IWorker*, WorkerIcon*>> sorted;
    for (const auto& entry : _dictionary) {
        if (entry.second->State == WorkerIcon::EState::Enable) {
            sorted.insert(sorted.begin(), entry);
        } else {
            sorted.push_back(entry);
        }
    }
    _dictionary.clear();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The building is not checked here: a pair exists only if OnWorkerEnter got past its own
        // null check, and with no pairs the loop does not run.
        sorted[i].second->SetPosition(_workerBuilding->GetPositionWorkerIcon(static_cast<int>(i)));
        _dictionary.push_back(sorted[i]);
    }
}

}  // namespace level
