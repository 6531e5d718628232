#pragma once
// The input module for mouse and touches. It reads the BaseInput on its
// object (the engine's input when there is none) at the moment it is asked,
// so any phase of the frame sees the frame's latched input: the mouse is
// always on the screen; a touch is, in every phase of the frame it is
// reported in (Began to Ended or Canceled).
//
// Each Update, when it is the current event system's module, it sends the
// frame's presses and releases to the pointer handlers: a press goes to the
// topmost ray-cast hit, to the nearest object at or above it with an
// IPointerDownHandler (every such component there); the release goes to the
// IPointerUpHandler found the same way at the press, and a click to the
// IPointerClickHandler found at the press when the release finds the same
// one. Touches are used when the frame has any, else the left mouse button.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/BaseInputModule.h"

#include <vector>

namespace platform::ui {

class StandaloneInputModule : public BaseInputModule {
public:
    std::optional<engine::Vector2> PointerPosition(int pointerId) const override;

    // Sends this frame's presses and releases (what Update does).
    void Process();

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Press {
        int pointerId;
        engine::ObjectRef<engine::SceneObject> upTarget;
        engine::ObjectRef<engine::SceneObject> clickTarget;
    };
    void PointerDown(int pointerId, engine::Vector2 position);
    void PointerUp(int pointerId, engine::Vector2 position);

    std::vector<Press> _presses;
};

}  // namespace platform::ui
