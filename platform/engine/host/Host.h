#pragma once
// The engine host: owns the scene graph and scenes, time, screen, input, the
// main-thread dispatcher, the component registry and the frame loop.
//
// The most recently constructed live Host is Host::Current(); the static
// facades (Time, Screen, Application, Input, Scenes, Physics2D, Camera::main,
// SceneObject::Create) act on it. Tests build a fresh Host per test.
//
// Step(dt) runs one frame in the order of FramePhase (FramePhase.h). dt is
// never clamped; Time::timeScale scales deltaTime only. Every pass (update
// walk, handler lists, destroy list) survives additions, removals and
// destruction during itself; additions first run in the next pass. No
// exception leaves Step: hooks and handlers that throw are logged (with the
// object's name, or the phase) and the frame goes on.
//
// The destructor destroys every scene (hooks run, children first) and the
// kept-objects scene last.

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/engine/host/ApplicationInfo.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/host/Clock.h"
#include "platform/engine/host/FramePhase.h"
#include "platform/engine/transform/Rect.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace platform::engine {

class ComponentRegistry;
class InputDevice;
namespace detail {
struct HostImpl;
}

using PhaseHandlerToken = CallbackToken;

struct HostOptions {
    // The read-only content folder; scenes are <content>/scenes/<name>.json.
    std::filesystem::path contentPath = "content";
    std::filesystem::path persistentDataPath;
    // nullptr: a steady clock.
    std::shared_ptr<IClock> clock;
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 160.0f;
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The most recently constructed live Host; EngineException when none.
    static Host& Current();
    static Host* TryCurrent();

    // One frame. std::invalid_argument for a negative or non-finite dt;
    // EngineException when called from inside a frame.
    void Step(float dt);
    // Destroys every scene now, as the destructor does (each loaded scene
    // announced as unloading, its objects destroyed children first, the kept
    // objects last), while the host stays for whoever still needs it: a test
    // fixture tears its scene down before the services that the scene's
    // objects use. EngineException when called from inside a frame.
    void DestroyAllScenes();
    // Handlers of a phase run in registration order (see FramePhase for where
    // in the phase). The handler stays while the token lives.
    [[nodiscard]] PhaseHandlerToken AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    bool inFrame() const;
    FramePhase currentPhase() const;

    InputDevice& Input();
    platform::dispatch::MainThreadDispatcher& Dispatcher();
    ComponentRegistry& Components();
    ApplicationInfo& Application();
    const IClock& Clock() const;

    void SetScreenSize(int width, int height);  // std::invalid_argument unless both > 0
    void SetScreenDpi(float dpi);
    // std::invalid_argument unless the area has a positive size.
    void SetScreenSafeArea(Rect area);

    // The host driver reports background/foreground and focus; behaviours on
    // active objects get OnApplicationPause/OnApplicationFocus on a change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool isPaused() const;
    bool isFocused() const;
    // Set by Application::Quit; the program loop stops stepping.
    bool quitRequested() const;

    detail::HostImpl& Internal() { return *_impl; }

private:
    std::unique_ptr<detail::HostImpl> _impl;
};

}  // namespace platform::engine
