#pragma once
// The input module for mouse and touches. It reads the BaseInput on its
// object (the engine's input when there is none) at the moment it is asked,
// so any phase of the frame sees the frame's latched input: the mouse is
// always on the screen; a touch is, in every phase of the frame it is
// reported in (Began to Ended or Canceled).
//
// Each Update, when it is the current event system's module, it sends the
// frame's pointer events to the handlers. Touches are used when the frame
// has any, else the left mouse button (held from its down to its up, at the
// mouse position). A press goes to the topmost ray-cast hit: to the nearest
// object at or above it with an IPointerDownHandler (every such component
// there). The same walk from the hit picks, at the press, the object that
// hears the release (IPointerUpHandler), the click (IPointerClickHandler)
// and the drag (IDragHandler; its IInitializePotentialDragHandler hears of
// the press at once).
//
// Drags: once a pressed pointer is EventSystem::pixelDragThreshold pixels
// or more from where it was pressed, the drag object hears OnBeginDrag, then
// OnDrag at once and in each later frame the pointer moved (a touch's
// position, the mouse position while held), and OnEndDrag at the release
// (after a last OnDrag when the release moved it). When the drag begins, the
// release object hears OnPointerUp then, unless it is the drag object
// itself, and the press loses its click: a drag that starts on a row button
// scrolls the list and presses nothing. Without a drag object the press
// never drags. A short press (under the threshold) clicks as before.
//
// The wheel: a frame whose mouseScrollDelta is not zero sends OnScroll to
// the nearest IScrollHandler at or above the topmost hit under the mouse.
//
// Disabling the module ends its drags (OnEndDrag) and forgets its presses.
// Once warm, a frame of an ongoing drag allocates nothing (no ray cast: the
// drag object was chosen at the press).

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/BaseInputModule.h"
#include "platform/ui/events/PointerEventData.h"

#include <vector>

namespace platform::ui {

class BaseInput;

class StandaloneInputModule : public BaseInputModule {
public:
    std::optional<engine::Vector2> PointerPosition(int pointerId) const override;

    // Sends this frame's pointer events (what Update does).
    void Process();

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Press {
        int pointerId;
        engine::Vector2 pressPosition;
        engine::Vector2 lastPosition;
        engine::Camera* camera;
        engine::ObjectRef<engine::SceneObject> upTarget;
        engine::ObjectRef<engine::SceneObject> clickTarget;
        engine::ObjectRef<engine::SceneObject> dragTarget;
        bool dragging;
    };
    const BaseInput* Input() const;
    void PointerDown(int pointerId, engine::Vector2 position);
    void PointerMove(int pointerId, engine::Vector2 position);
    void PointerUp(int pointerId, engine::Vector2 position);
    void Scroll(engine::Vector2 position, engine::Vector2 delta);
    Press* Find(int pointerId);
    PointerEventData EventData(const Press& press, engine::Vector2 position) const;
    // Calls `call` on each live component of `object` that is a Handler.
    template <class Handler, class Call>
    void Send(engine::SceneObject* object, Call&& call);

    std::vector<Press> _presses;
    // Kept between frames: a drag's frames allocate nothing once warm.
    std::vector<engine::Component*> _components;
    std::vector<engine::ObjectRef<engine::Component>> _targets;
};

}  // namespace platform::ui
