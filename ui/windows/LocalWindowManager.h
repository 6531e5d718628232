#pragma once
// The stand-in window manager until the window framework is built: Show
// opens (or reopens) a window object of the named class on top of the open
// ones; Hide closes it; windows allow the back key unless told otherwise.
// Given the pause manager and the game manager, it writes the game pause as
// window managers do: opening a window other than the toast
// FastMessageWindow sets it when it is off; closing the last open window in
// PreGameplay or Gameplay lifts it. Given a signal bus, it fires
// WindowShowSignal (with the window's flags) after each show and
// WindowHideSignal after each hide, when the bus knows them.

#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/IWindowManager.h"
#include "ui/windows/WindowSignals.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class LocalWindowManager : public IWindowManager {
public:
    static constexpr std::string_view kToastWindow = "FastMessageWindow";

    using Inject = platform::di::Inject<app::GamePauseManager*, app::GameManager*, platform::signals::SignalBus&>;
    explicit LocalWindowManager(app::GamePauseManager* pauseManager = nullptr, app::GameManager* gameManager = nullptr)
        : _pauseManager(pauseManager), _gameManager(gameManager) {}
    LocalWindowManager(app::GamePauseManager* pauseManager, app::GameManager* gameManager,
                       platform::signals::SignalBus& bus)
        : _pauseManager(pauseManager), _gameManager(gameManager), _bus(&bus) {}

    // Keeps the base's Show<TWindow>() visible; the override would hide it.
    using IWindowManager::Show;
    void Show(std::string_view windowClass, std::vector<std::any> args) override {
        StandInWindow& window = GetWindow(windowClass);
        std::erase(_opened, &window);
        window.SetShowing(true, std::move(args));
        _opened.push_back(&window);
        if (_pauseManager != nullptr && windowClass != kToastWindow && !_pauseManager->IsPaused()) {
            _pauseManager->SetGamePaused(true);
        }
        if (_bus != nullptr) {
            _bus->TryFire(WindowShowSignal{&window, window.IsBlur(), window.IsHideMenuUIOnShow(),
                                           window.IsHideGamePlayUIOnShow()});
        }
    }
    void Hide(StandInWindow& window) override {
        window.SetShowing(false);
        std::erase(_opened, &window);
        if (_pauseManager != nullptr && _gameManager != nullptr && !IsShowingAny()) {
            const save::GameState state = _gameManager->GetCurrentState();
            if (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) {
                _pauseManager->SetGamePaused(false);
            }
        }
        if (_bus != nullptr) _bus->TryFire(WindowHideSignal{&window});
    }
    bool IsShowingAny() const override {
        return std::any_of(_windows.begin(), _windows.end(), [](const auto& w) { return w->IsShowing(); });
    }
    std::vector<StandInWindow*> GetShowingWindows() const override {
        std::vector<StandInWindow*> showing;
        for (const auto& window : _windows) {
            if (window->IsShowing()) showing.push_back(window.get());
        }
        return showing;
    }
    StandInWindow* GetLastOpenedWindow() const override { return _opened.empty() ? nullptr : _opened.back(); }
    bool OnBackButton(StandInWindow& window) const override { return window.AllowsBackButton(); }

    // The window object of the class, showing or not (made on first use, as
    // a plain StandInWindow unless AddWindow gave one).
    StandInWindow& GetWindow(std::string_view windowClass) override {
        for (const auto& window : _windows) {
            if (window->WindowClass() == windowClass) return *window;
        }
        _windows.push_back(std::make_unique<StandInWindow>(std::string(windowClass)));
        return *_windows.back();
    }
    template <class TWindow>
    StandInWindow& GetWindow() {
        return GetWindow(TWindow::ClassName);
    }
    // Registers a window object of its own type (one with results, such as
    // BonusBoosterWindow); it replaces none already made.
    template <class TWindow>
    TWindow& AddWindow() {
        auto window = std::make_unique<TWindow>();
        TWindow& added = *window;
        _windows.insert(_windows.begin(), std::move(window));
        return added;
    }

private:
    app::GamePauseManager* _pauseManager;
    app::GameManager* _gameManager;
    platform::signals::SignalBus* _bus = nullptr;
    std::vector<std::unique_ptr<StandInWindow>> _windows;
    std::vector<StandInWindow*> _opened;
};

}  // namespace ui
