/*
 * Keeps a queue of tutorial records and shows the front one in a single shared window. Adding a
 * record and completing one both end in ShowTutorial, which does nothing while the window is
 * showing. A record stays queued while on screen and leaves only through the completion signal.
 */
#include "meta/rewards/tutorials/MenuTutorialManager.h"

#include "core/logging/LogSystem.h"
#include "platform/signals/SignalBus.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/MenuTutorialWindowParams.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <any>

namespace meta {

MenuTutorialManager::MenuTutorialManager(platform::signals::SignalBus& signalBus, ui::WindowManager& windowManager)
    : _signalBus(signalBus), _windowManager(windowManager) {}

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
    // Newest goes first: with A on screen, adding B and then C gives C, B, A, so C follows A. A
    // duplicate is not added, yet ShowTutorial still runs.
    if (!queued) _order.push_front(std::move(params));
    ShowTutorial();
}

void MenuTutorialManager::OnTutorialComplete(const story::TutorialCompleteSignal& signal) {
    // Searched for because the finished record need not be at the front once others were added.
    if (auto at = std::find(_order.begin(), _order.end(), signal.TutorialWindowParams); at != _order.end()) {
        _order.erase(at);
    }
    ShowTutorial();
}

story::MenuTutorialWindow* MenuTutorialManager::Window() {
    if (story::MenuTutorialWindow* window = _window.Get()) return window;
    // GetWindow returns a reference and cannot report absence as null, so registration is checked
    // first.
    if (!_windowManager.IsRegistered<story::MenuTutorialWindow>()) return nullptr;
    story::MenuTutorialWindow& window = _windowManager.GetWindow<story::MenuTutorialWindow>();
    _window = platform::engine::ObjectRef<story::MenuTutorialWindow>(&window);
    return &window;
}

void MenuTutorialManager::ShowTutorial() {
    if (_order.empty()) return;
    story::MenuTutorialWindow* window = Window();
    if (window == nullptr) {
        core::LogSystem::Error("[MenuTutorialManager] No menu tutorial window is registered; " + _order.front()->IdTutorial +
                               " waits");
        // The record stays queued, and the next add or completion tries again.
        return;
    }
    if (window->IsShowing()) return;
    _windowManager.Show(*window, {std::any(_order.front())});
}

}  // namespace meta
