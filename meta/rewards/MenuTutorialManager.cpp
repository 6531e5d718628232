/*
 * Keeps a queue of tutorial records and feeds its front to a single window. Adding a record and
 * completing one both end in ShowFirst, which does nothing while the window is up. Initialize must
 * run for completions to advance the queue.
 */
#include "meta/rewards/MenuTutorialManager.h"

#include "core/logging/LogSystem.h"
#include "platform/signals/SignalBus.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <any>

namespace meta {

void MenuTutorialManager::Initialize() {
    _complete = _signalBus.Subscribe<story::TutorialCompleteSignal>(
        [this](const story::TutorialCompleteSignal& signal) { OnTutorialComplete(signal); });
}

void MenuTutorialManager::Dispose() { _complete.Reset(); }

void MenuTutorialManager::AddTutorialToOrder(std::shared_ptr<story::MenuTutorialWindowParams> params) {
    if (params == nullptr) {
        core::LogSystem::Error("[MenuTutorialManager] A tutorial without its record is not queued");
        return;
    }
    const bool queued = std::any_of(_order.begin(), _order.end(), [&params](const auto& record) {
        return record->IdTutorial == params->IdTutorial;
    });
    // A new record overtakes waiting ones but does not interrupt: if B is added while A shows, the
    // order is B, A, and B appears once A completes.
    if (!queued) _order.push_front(std::move(params));
    ShowFirst();
}

void MenuTutorialManager::OnTutorialComplete(const story::TutorialCompleteSignal& signal) {
    // Matches the shared pointer, not IdTutorial, so a completed record leaves the queue wherever
    // it stands by then.
    std::erase(_order, signal.TutorialWindowParams);
    ShowFirst();
}

void MenuTutorialManager::ShowFirst() {
    if (_order.empty() || _windowManager.IsShowingWindow<story::MenuTutorialWindow>()) return;
    // The record stays queued while shown, so adding its id again meanwhile is ignored.
    _windowManager.Show<story::MenuTutorialWindow>({std::any(_order.front())});
}

}  // namespace meta
