/*
 * Turns the frame's touches, or the left mouse button when there are none, into calls on handler
 * components. Process sorts the input into PointerDown, PointerMove and PointerUp, then passes the
 * wheel to Scroll. PointerDown stores a Press with the targets it found, PointerMove updates it
 * and may turn it into a drag, and PointerUp removes it, so the list of presses carries a
 * pointer's state from frame to frame. Handlers are called through Send and may change that list,
 * for instance by disabling the module, so presses are copied or looked up again around the calls.
 */
#include "platform/ui/events/StandaloneInputModule.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/BaseInput.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>
#include <utility>

namespace platform::ui {

namespace {

// A component that takes part: a behaviour only while enabled.
bool Live(engine::Component& component) {
    if (component.IsBeingDestroyed()) return false;
    // A component that is not a Behaviour has no enabled state to ask for, so it takes part until
    // it is being destroyed.
    auto* behaviour = dynamic_cast<engine::Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Returns the object and not the component, since Send then reaches every live Handler on it. An
// object whose handlers are all disabled is passed over and the walk goes on to its parent. A null
// start gives nullptr, so an empty ray cast needs no check by the caller.
template <class Handler>
engine::SceneObject* HandlerAtOrAbove(engine::SceneObject* object) {
    for (; object != nullptr; object = object->parent()) {
        for (engine::Component* component : object->GetAllComponents()) {
            if (dynamic_cast<Handler*>(component) != nullptr && Live(*component)) return object;
        }
    }
    return nullptr;
}

// The camera of the canvas the topmost hit lies on (nullptr for an overlay).
engine::Camera* CameraOf(const std::vector<RaycastResult>& hits) {
    const Graphic* graphic = hits.empty() ? nullptr : hits.front().graphic.Get();
    Canvas* canvas = graphic != nullptr ? graphic->canvas() : nullptr;
    return canvas != nullptr ? canvas->rootCanvas().drawingCamera() : nullptr;
}

engine::SceneObject* TopmostObject(const std::vector<RaycastResult>& hits) {
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

}  // namespace

// Works in two passes: it first collects weak references to the matching components, then calls
// those that are still live when their turn comes.
template <class Handler, class Call>
void StandaloneInputModule::Send(engine::SceneObject* object, Call&& call) {
    // Callers hand over target lookups unchecked: null means that nobody listens or that the
    // target is gone.
    if (object == nullptr || object->IsBeingDestroyed()) return;
    // Ids, not pointers: a handler may destroy its neighbours. The kept
    // buffer is taken for the pass, so a send from inside a handler has its own.
    std::vector<engine::ObjectRef<engine::Component>> targets = std::move(_targets);
    targets.clear();
    _components.clear();
    object->GetComponents<engine::Component>(_components);
    for (engine::Component* component : _components) {
        if (dynamic_cast<Handler*>(component) != nullptr) targets.emplace_back(component);
    }
    // Emptied before the first call, because a handler that causes another Send fills this same
    // buffer again.
    _components.clear();
    for (const auto& target : targets) {
        engine::Component* component = target.Get();
        // Tested here and not while collecting, so a component that an earlier handler disabled or
        // destroyed is skipped. The cast cannot give null, as only components that passed it were
        // collected.
        if (component != nullptr && Live(*component)) call(*dynamic_cast<Handler*>(component));
    }
    targets.clear();
    // A nested Send may have left its own buffer in _targets; the larger of the two is kept, so
    // later sends need not grow it again.
    if (targets.capacity() > _targets.capacity()) _targets = std::move(targets);
}

const BaseInput* StandaloneInputModule::Input() const {
    const BaseInput* input = GetComponent<BaseInput>();
    return input != nullptr && input->enabled() ? input : nullptr;
}

// A negative id means the mouse and always gives a position, which lets Process and Scroll
// dereference the result for kMousePointerId. Other ids are compared with each touch's fingerId,
// not with its index; a finger that is not in this frame's touches gives nullopt.
std::optional<engine::Vector2> StandaloneInputModule::PointerPosition(int pointerId) const {
    const BaseInput* input = Input();
    if (pointerId < 0) {
        if (input != nullptr) return input->mousePosition();
        const engine::Vector3 mouse = engine::Input::mousePosition();
        return engine::Vector2{mouse.x, mouse.y};
    }
    const int count = input != nullptr ? input->touchCount() : engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = input != nullptr ? input->GetTouch(i) : engine::Input::GetTouch(i);
        if (touch.fingerId == pointerId) return touch.position;
    }
    return std::nullopt;
}

void StandaloneInputModule::Update() { Process(); }

// The list is emptied before any handler runs, so a handler that gets back into this module finds
// no press to continue or end twice. Drags end at their last known position; a press that is not
// yet a drag is dropped without OnPointerUp or a click.
void StandaloneInputModule::OnDisable() {
    std::vector<Press> presses = std::move(_presses);
    _presses.clear();
    for (const Press& press : presses) {
        if (!press.dragging) continue;
        const PointerEventData data = EventData(press, press.lastPosition);
        Send<IEndDragHandler>(press.dragTarget.Get(), [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
}

void StandaloneInputModule::Process() {
    const EventSystem* system = GetComponent<EventSystem>();
    // The module must share its object with the current event system and be the module in charge
    // there. The ray casts in PointerDown, PointerUp and Scroll fetch that same EventSystem
    // component.
    if (system == nullptr || system != EventSystem::current() || system->currentInputModule() != this) return;
    const BaseInput* input = Input();
    const int count = input != nullptr ? input->touchCount() : engine::Input::touchCount();
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            const engine::Touch touch = input != nullptr ? input->GetTouch(i) : engine::Input::GetTouch(i);
            switch (touch.phase) {
                case engine::TouchPhase::Began:
                    PointerDown(touch.fingerId, touch.position);
                    break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    // A stationary touch needs no case of its own: PointerMove returns when the
                    // position has not changed.
                    PointerMove(touch.fingerId, touch.position);
                    break;
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled:
                    PointerMove(touch.fingerId, touch.position);  // the release's own motion still drags
                    PointerUp(touch.fingerId, touch.position);
                    break;
            }
            input = Input();  // a handler may have switched it off
        }
    } else {
        const bool down = input != nullptr ? input->GetMouseButtonDown(0) : engine::Input::GetMouseButtonDown(0);
        const bool up = input != nullptr ? input->GetMouseButtonUp(0) : engine::Input::GetMouseButtonUp(0);
        const bool held = input != nullptr ? input->GetMouseButton(0) : engine::Input::GetMouseButton(0);
        // A click shorter than a frame reports down and up together, and both are served, in the
        // order down, move, up. The move does nothing right after a down at the same position, but
        // gives a drag its last OnDrag before the release. A held button with no press stored is
        // ignored.
        if (down || up || (held && !_presses.empty())) {
            const engine::Vector2 position = *PointerPosition(kMousePointerId);
            if (down) PointerDown(kMousePointerId, position);
            PointerMove(kMousePointerId, position);
            if (up) PointerUp(kMousePointerId, position);
        }
    }
    // Fetched again because the handlers above may have changed which input is in use. The wheel
    // is read in touch frames too.
    input = Input();
    const engine::Vector2 wheel = input != nullptr ? input->mouseScrollDelta() : engine::Input::mouseScrollDelta();
    if (wheel.x != 0.0f || wheel.y != 0.0f) Scroll(*PointerPosition(kMousePointerId), wheel);
}

// The result points into _presses, so it holds only until the list changes; look it up again after
// a Send.
StandaloneInputModule::Press* StandaloneInputModule::Find(int pointerId) {
    auto found = std::find_if(_presses.begin(), _presses.end(),
                              [pointerId](const Press& press) { return press.pointerId == pointerId; });
    return found == _presses.end() ? nullptr : &*found;
}

// Leaves delta and scrollDelta at their defaults; PointerMove fills in delta itself.
PointerEventData StandaloneInputModule::EventData(const Press& press, engine::Vector2 position) const {
    PointerEventData data;
    data.position = position;
    data.pointerId = press.pointerId;
    data.pressEventCamera = press.camera;
    data.pressPosition = press.pressPosition;
    return data;
}

void StandaloneInputModule::PointerDown(int pointerId, engine::Vector2 position) {
    if (Press* earlier = Find(pointerId)) {
        // Its release never came (a lost touch): that drag ends here.
        const Press press = *earlier;
        // Removed before OnEndDrag is sent, so there is one press per pointer id when the new one
        // is added, and the handler does not find the old one.
        std::erase_if(_presses, [pointerId](const Press& p) { return p.pointerId == pointerId; });
        if (press.dragging) {
            const PointerEventData data = EventData(press, press.lastPosition);
            Send<IEndDragHandler>(press.dragTarget.Get(), [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
        }
    }
    const std::vector<RaycastResult> hits = GetComponent<EventSystem>()->RaycastAll(position);
    engine::SceneObject* hit = TopmostObject(hits);
    // All three targets come from this one hit and are held by ObjectRef, so one destroyed during
    // the press reads as null later.
    const Press press{pointerId,
                      position,
                      position,
                      CameraOf(hits),
                      HandlerAtOrAbove<IPointerUpHandler>(hit),
                      HandlerAtOrAbove<IPointerClickHandler>(hit),
                      HandlerAtOrAbove<IDragHandler>(hit),
                      false};
    // Stored before the handlers hear of it, so that one which disables the module drops this
    // press as well. The sends below use the local copy, since the list may change under them.
    _presses.push_back(press);
    const PointerEventData data = EventData(press, position);
    Send<IPointerDownHandler>(HandlerAtOrAbove<IPointerDownHandler>(hit),
                              [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    Send<IInitializePotentialDragHandler>(press.dragTarget.Get(), [&data](IInitializePotentialDragHandler& handler) {
        handler.OnInitializePotentialDrag(data);
    });
}

void StandaloneInputModule::PointerMove(int pointerId, engine::Vector2 position) {
    Press* press = Find(pointerId);
    if (press == nullptr || position == press->lastPosition) return;
    const engine::Vector2 delta = position - press->lastPosition;
    // Updated even while the press is under the threshold, so delta is the last step only. With a
    // threshold of 10 and a press at x = 100, a move to 106 does nothing (36 < 100); a move to 112
    // begins the drag (144 >= 100) with delta.x = 6, while pressPosition.x is still 100.
    press->lastPosition = position;
    engine::SceneObject* drag = press->dragTarget.Get();
    if (drag == nullptr) return;
    PointerEventData data = EventData(*press, position);
    data.delta = delta;
    if (!press->dragging) {
        const EventSystem* system = GetComponent<EventSystem>();
        const float threshold = system != nullptr ? static_cast<float>(system->pixelDragThreshold()) : 0.0f;
        if ((position - press->pressPosition).sqrMagnitude() < threshold * threshold) return;
        // Set before any handler runs, so that OnDisable called from inside one still sends
        // OnEndDrag for this press.
        press->dragging = true;
        // The press is a drag now: no click, and the pressed object hears its release at once.
        press->clickTarget = {};
        engine::SceneObject* up = press->upTarget.Get();
        if (up != drag) {
            // Cleared so that PointerUp does not send a second OnPointerUp at the real release. If
            // the release object is the drag object, it is kept and hears it then, just before
            // OnEndDrag.
            press->upTarget = {};
            Send<IPointerUpHandler>(up, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        }
        Send<IBeginDragHandler>(drag, [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // The handlers may have changed the list, so the old pointer cannot be used. If the press
        // is gone, or a new one that is not dragging has taken its id, OnDrag is not sent.
        press = Find(pointerId);
        if (press == nullptr || !press->dragging) return;
    }
    Send<IDragHandler>(drag, [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

void StandaloneInputModule::PointerUp(int pointerId, engine::Vector2 position) {
    Press* found = Find(pointerId);
    if (found == nullptr) return;
    const Press press = *found;
    // The copy above serves the rest of the method; with the entry gone, a handler that disables
    // the module does not cause a second OnEndDrag.
    std::erase_if(_presses, [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (press.dragging) {
        const PointerEventData data = EventData(press, position);
        Send<IPointerUpHandler>(press.upTarget.Get(), [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        Send<IEndDragHandler>(press.dragTarget.Get(), [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
        return;
    }
    const std::vector<RaycastResult> hits = GetComponent<EventSystem>()->RaycastAll(position);
    engine::SceneObject* hit = TopmostObject(hits);
    PointerEventData data = EventData(press, position);
    // For a release without a drag this is the camera at the release point, not the one stored at
    // the press.
    data.pressEventCamera = CameraOf(hits);
    Send<IPointerUpHandler>(press.upTarget.Get(), [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Read after OnPointerUp was sent, so a target destroyed by that handler gives null and no
    // click.
    engine::SceneObject* clickTarget = press.clickTarget.Get();
    // Compares the handler objects, not the graphics hit: pressing a button's label and releasing
    // on its icon still clicks, while releasing outside the button does not.
    if (clickTarget != nullptr && HandlerAtOrAbove<IPointerClickHandler>(hit) == clickTarget) {
        Send<IPointerClickHandler>(clickTarget,
                                   [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

// Needs no press and touches none; pointerId keeps its default, the mouse.
void StandaloneInputModule::Scroll(engine::Vector2 position, engine::Vector2 delta) {
    const std::vector<RaycastResult> hits = GetComponent<EventSystem>()->RaycastAll(position);
    PointerEventData data;
    data.position = position;
    data.pressEventCamera = CameraOf(hits);
    data.scrollDelta = delta;
    Send<IScrollHandler>(HandlerAtOrAbove<IScrollHandler>(TopmostObject(hits)),
                         [&data](IScrollHandler& handler) { handler.OnScroll(data); });
}

}  // namespace platform::ui
