#pragma once
// The registry and opener of windows. One common manager lives in the
// project-wide context; the menu and level scenes have their own
// (MenuWindowManager, GameWindowManager). A window registers itself with one
// manager; callers open and close it through that manager, by reference or
// by type.
//
// Pause: showing any window but the toast sets the game pause when it is
// off; Hide lifts it when this manager's opened list empties in PreGameplay
// or Gameplay, except that in Gameplay the common manager keeps it while the
// level's manager still shows a window. HideAll lifts it in those states
// without that check. A scene unload hides every showing window but the two
// loading screens and forgets what was opened; the pause stays as it is.
//
// Windows are held through their life tokens: a window destroyed before its
// manager (a scene window registered with the common manager) drops out of
// both lists, and no walk reaches it. HideAll and the unload sweep walk a
// copy of the list, so a window's Hide may register or show others.
//
// A registered window answers for class T when it is a T (or derived from
// it) or when its WindowClass() is T::ClassName; Show<T>, Hide<T>,
// IsRegistered<T> and IsShowingWindow<T> all take the first such window.
// Showing or hiding a class that no window here answers for and the container
// cannot resolve logs an error and throws "Window {type} is not registered.".

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/IWindow.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace app {
class IGameStateSource;
class GamePauseManager;
}  // namespace app
namespace platform::di {
class DiContainer;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

// Whether `window` answers for class T (see above).
template <class T>
bool AnswersFor(const IWindow& window) {
    if (dynamic_cast<const T*>(&window) != nullptr) return true;
    if constexpr (requires { T::ClassName; }) {
        return !window.WindowClass().empty() && window.WindowClass() == T::ClassName;
    }
    return false;
}

class WindowManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::di::DiContainer&, platform::signals::SignalBus&, app::IGameStateSource&,
                                        app::GamePauseManager&>;
    WindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                  app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager);
    ~WindowManager() override = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    void RegisterWindow(IWindow& window);
    bool IsRegistered(const IWindow& window) const;
    template <class T>
    bool IsRegistered() const {
        return FindWindow<T>() != nullptr;
    }
    // The first live registered window answering for T, or nullptr.
    template <class T>
    IWindow* FindWindow() const {
        for (const Entry& entry : _windowList) {
            if (entry.Alive() && AnswersFor<T>(*entry.window)) return entry.window;
        }
        return nullptr;
    }

    // The first registered T (or a window derived from T); else a T bound in
    // the container, which is registered from then on; else it throws
    // std::runtime_error "Window {type} is not registered.".
    template <class T>
    T& GetWindow() {
        static_assert(std::is_base_of_v<IWindow, T>);
        if (T* found = FindLive<T>()) return *found;
        if (T* bound = ResolveOptional<T>()) {
            RegisterWindow(*bound);
            return *bound;
        }
        ThrowNotRegistered(typeid(T));
    }

    // Throws "Window {type} is not registered." for a window registered
    // elsewhere; nothing is shown then.
    virtual void Show(IWindow& window, std::vector<std::any> args = {});
    template <class T>
    void Show(std::vector<std::any> args = {}) {
        ShowInternal(WindowOf<T>(), std::move(args));
    }
    void ShowInternal(IWindow& window, std::vector<std::any> args);

    virtual void Hide(IWindow& window);
    template <class T>
    void Hide() {
        Hide(WindowOf<T>());
    }
    void HideAll();

    bool IsShowingAny() const;
    template <class T>
    bool IsShowingWindow() const {
        for (const Entry& entry : _windowList) {
            if (entry.Alive() && AnswersFor<T>(*entry.window) && entry.window->IsShowing()) return true;
        }
        return false;
    }
    bool IsShowingWindowExcept(const std::vector<const IWindow*>& except) const;
    // The registered windows that are showing, in registration order.
    std::vector<IWindow*> GetShowingWindows() const;
    // The same into `out` (cleared first), so a caller can keep its buffer.
    void GetShowingWindows(std::vector<IWindow*>& out) const;
    // The live registered windows into `out` (cleared first), in registration order.
    void GetRegisteredWindows(std::vector<IWindow*>& out) const;
    // The last opened window that the back key may close, or nullptr.
    IWindow* GetLastOpenedWindow() const;
    // The window's own answer when it is registered here; true otherwise.
    virtual bool OnBackButton(IWindow& window);

    void SetPrimaryManager(bool primary) { _isPrimaryManager = primary; }
    bool IsPrimaryManager() const { return _isPrimaryManager; }

    // Expires when this manager is destroyed (windows of the project-wide
    // context hold scene managers through it).
    std::weak_ptr<const void> Life() const { return _life; }

protected:
    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;

private:
    struct Entry {
        IWindow* window = nullptr;
        std::weak_ptr<const void> life;
        bool Alive() const { return !life.expired(); }
    };

    // The first live registered T, without copying the list (a lookup runs
    // at every show).
    template <class T>
    T* FindLive() const {
        for (const Entry& entry : _windowList) {
            if (!entry.Alive()) continue;
            if (auto* found = dynamic_cast<T*>(entry.window)) return found;
        }
        return nullptr;
    }
    template <class T>
    T* ResolveOptional();

protected:
    // The window answering for T; else a T bound in the container, registered
    // from then on; else an error (see above).
    template <class T>
    IWindow& WindowOf() {
        if (IWindow* found = FindWindow<T>()) return *found;
        if constexpr (std::is_base_of_v<IWindow, T>) {
            if (T* bound = ResolveOptional<T>()) {
                RegisterWindow(*bound);
                return *bound;
            }
        }
        ThrowNotRegistered(typeid(T));
    }

private:
    void HideWindow(IWindow& window);
    std::vector<IWindow*> LiveWindows() const;
    void OnSceneUnloaded();
    bool IsGameWindowShowing();
    void LiftPauseInPlay();
    static std::string NotRegisteredMessage(const std::type_info& type);
    [[noreturn]] static void ThrowNotRegistered(const std::type_info& type);

    platform::di::DiContainer& _container;
    std::vector<Entry> _windowList;
    std::vector<Entry> _openedWindows;
    bool _isPrimaryManager = true;
    std::vector<std::type_index> _windowIgnorePause;
    platform::signals::SubscriptionToken _sceneUnloaded;
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

}  // namespace ui

#include "platform/di/DiContainer.h"

namespace ui {

template <class T>
T* WindowManager::ResolveOptional() {
    return _container.TryResolve<T>();
}

}  // namespace ui
