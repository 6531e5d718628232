/*
 * Keeps two lists, the registered windows and the opened ones, and ties the game's pause to the
 * second. A show records the window as open and pauses the game unless its class is exempt; hiding
 * the last open window lifts the pause while a level is starting or being played. Entries pair a
 * raw pointer with the window's life token, which is checked before the window is called. A scene
 * unload hides what is still showing, so Initialize must run before that can happen.
 */
#include "ui/windows/managers/WindowManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "core/logging/LogSystem.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/LoadingLevelWindow.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>

namespace ui {

WindowManager::WindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                             app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager)
    : _signalBus(signalBus), _gameManager(gameManager), _gamePauseManager(gamePauseManager), _container(container),
      _windowIgnorePause{typeid(FastMessageWindow)} {}

void WindowManager::Initialize() {
    if (_signalBus.IsDeclared<app::SceneUnloadSignal>()) {
        _sceneUnloaded = _signalBus.Subscribe<app::SceneUnloadSignal>([this](const app::SceneUnloadSignal&) {
            OnSceneUnloaded();
        });
    }
}

void WindowManager::Dispose() { _sceneUnloaded = {}; }

void WindowManager::RegisterWindow(IWindow& window) { _windowList.push_back(Entry{&window, window.Life()}); }

bool WindowManager::IsRegistered(const IWindow& window) const {
    return std::any_of(_windowList.begin(), _windowList.end(),
                       [&](const Entry& entry) { return entry.window == &window && entry.Alive(); });
}

// An unregistered window throws before its Show runs, so neither the opened list nor the pause has
// changed.
void WindowManager::Show(IWindow& window, std::vector<std::any> args) {
    if (!IsRegistered(window)) throw std::runtime_error(NotRegisteredMessage(typeid(window)));
    ShowInternal(window, std::move(args));
}

void WindowManager::ShowInternal(IWindow& window, std::vector<std::any> args) {
    window.Show(std::move(args));
    // A window that declined its show (hid itself at once) is not open and pauses nothing;
    // the toast never reads as showing, yet it is open.
    if (!window.IsShowing() && !IsFastMessageWindow(&window)) return;
    _openedWindows.push_back(Entry{&window, window.Life()});
    // Compares the exact dynamic type: a class derived from a listed one is not matched by this
    // lookup.
    const bool ignoresPause = std::find(_windowIgnorePause.begin(), _windowIgnorePause.end(),
                                        std::type_index(typeid(window))) != _windowIgnorePause.end();
    if (!ignoresPause && !IsFastMessageWindow(&window) && !_gamePauseManager.IsPaused()) {
        _gamePauseManager.SetGamePaused(true);
    }
    _signalBus.TryFire(CanvasUpdateSignal{});
}

// The window's own Hide runs only if it is registered here and alive, but the opened list and the
// pause are settled either way.
void WindowManager::Hide(IWindow& window) {
    for (const Entry& entry : _windowList) {
        if (entry.window == &window && entry.Alive()) {
            HideWindow(window);
            break;
        }
    }
    // Removes each entry of this window, so one Hide undoes two shows, and sweeps out destroyed
    // windows, which would otherwise keep the game paused.
    std::erase_if(_openedWindows, [&](const Entry& entry) { return entry.window == &window || !entry.Alive(); });
    // With A and B open, hiding B returns here and the game stays paused; hiding A then empties
    // the list and goes on to the pause.
    if (!_openedWindows.empty()) return;
    const save::GameState state = _gameManager.GetCurrentState();
    if (state != save::GameState::PreGameplay && state != save::GameState::Gameplay) return;
    // During play the primary manager must not resume the game under a window that the level's own
    // manager still shows.
    if (state == save::GameState::Gameplay && _isPrimaryManager && IsGameWindowShowing()) return;
    _gamePauseManager.SetGamePaused(false);
}

void WindowManager::HideAll() {
    for (IWindow* window : LiveWindows()) {
        if (window->IsShowing()) HideWindow(*window);
    }
    // Also drops windows the loop passed over because they do not read as showing, such as the
    // toast.
    _openedWindows.clear();
    LiftPauseInPlay();
}

void WindowManager::HideWindow(IWindow& window) {
    window.Hide();
}

// The two queries walk the list itself: asked every frame (the menu's
// swipe input asks both managers), a copy would allocate each time.
bool WindowManager::IsShowingAny() const {
    return std::any_of(_windowList.begin(), _windowList.end(),
                       [](const Entry& entry) { return entry.Alive() && entry.window->IsShowing(); });
}

bool WindowManager::IsShowingWindowExcept(const std::vector<const IWindow*>& except) const {
    for (const Entry& entry : _windowList) {
        if (!entry.Alive()) continue;
        if (std::find(except.begin(), except.end(), entry.window) == except.end() && entry.window->IsShowing()) return true;
    }
    return false;
}

std::vector<IWindow*> WindowManager::GetShowingWindows() const {
    std::vector<IWindow*> showing;
    GetShowingWindows(showing);
    return showing;
}

// Replaces the contents of out, in order of registration; a caller that keeps the vector between
// calls reuses its storage.
void WindowManager::GetShowingWindows(std::vector<IWindow*>& out) const {
    out.clear();
    for (const Entry& entry : _windowList) {
        if (entry.Alive() && entry.window->IsShowing()) out.push_back(entry.window);
    }
}

void WindowManager::GetRegisteredWindows(std::vector<IWindow*>& out) const {
    out.clear();
    for (const Entry& entry : _windowList) {
        if (entry.Alive()) out.push_back(entry.window);
    }
}

// Searches from the newest entry down and passes over windows that refuse to close: with A opened
// before B and B refusing, A is returned. Null means nothing can be closed.
IWindow* WindowManager::GetLastOpenedWindow() const {
    for (auto it = _openedWindows.rbegin(); it != _openedWindows.rend(); ++it) {
        if (it->Alive() && it->window->CanBeClosed()) return it->window;
    }
    return nullptr;
}

// Answers true for a window not held here, without calling it.
bool WindowManager::OnBackButton(IWindow& window) { return IsRegistered(window) ? window.OnBackButton() : true; }

std::vector<IWindow*> WindowManager::LiveWindows() const {
    std::vector<IWindow*> windows;
    windows.reserve(_windowList.size());
    for (const Entry& entry : _windowList) {
        if (entry.Alive()) windows.push_back(entry.window);
    }
    return windows;
}

void WindowManager::OnSceneUnloaded() {
    // Walks a copy: a window's Hide may register or show others.
    for (IWindow* window : LiveWindows()) {
        // Asked again for each window, since an earlier Hide in this loop may have destroyed this
        // one; the life token is checked before IsShowing is called.
        if (!IsRegistered(*window) || !window->IsShowing()) continue;
        if (dynamic_cast<const InfinityLoadingWindow*>(window) != nullptr) continue;
        if (dynamic_cast<const LoadingLevelWindow*>(window) != nullptr) continue;
        HideWindow(*window);
    }
    // Forgets the two loading windows as well, though they may still be showing, and leaves the
    // pause as it is.
    _openedWindows.clear();
}

// Looks the mirror up at each call and answers false when there is no mirror or no living level
// manager.
bool WindowManager::IsGameWindowShowing() {
    const GameWindowManagerMirror* mirror = _container.TryResolve<GameWindowManagerMirror>();
    const GameWindowManager* level = mirror != nullptr ? mirror->GetManager() : nullptr;
    return level != nullptr && level->IsShowingAny();
}

// In other game states the pause is left untouched.
void WindowManager::LiftPauseInPlay() {
    const save::GameState state = _gameManager.GetCurrentState();
    if (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) {
        _gamePauseManager.SetGamePaused(false);
    }
}

std::string WindowManager::NotRegisteredMessage(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the mangled name when demangling fails. The text is copied into the string
    // before the buffer, which __cxa_demangle allocates with malloc, is freed.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return "Window " + name + " is not registered.";
}

void WindowManager::ThrowNotRegistered(const std::type_info& type) {
    std::string message = NotRegisteredMessage(type);
    // Logged before the throw, so the message is recorded even if a caller swallows the exception.
    core::LogSystem::Error("[WindowManager] " + message);
    throw std::runtime_error(message);
}

}  // namespace ui
