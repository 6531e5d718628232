#pragma once
// The project-wide interface canvas, as the transitions need it: its child
// object named "Transitions", under which the fader and the circle-wipe
// overlays are made. The interface framework's UIGlobalCanvas answers it.

namespace platform::engine {
class SceneObject;
}

namespace app {

class IUIGlobalCanvas {
public:
    virtual ~IUIGlobalCanvas() = default;
    virtual platform::engine::SceneObject& GetTransitions() = 0;

protected:
    IUIGlobalCanvas() = default;
    IUIGlobalCanvas(const IUIGlobalCanvas&) = default;
    IUIGlobalCanvas& operator=(const IUIGlobalCanvas&) = default;
};

}  // namespace app
