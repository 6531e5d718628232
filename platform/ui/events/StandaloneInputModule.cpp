#include "platform/ui/events/StandaloneInputModule.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/BaseInput.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/graphics/Graphic.h"

#include <algorithm>

namespace platform::ui {

namespace {

// A component that takes part: a behaviour only while enabled.
bool Live(engine::Component& component) {
    if (component.IsBeingDestroyed()) return false;
    auto* behaviour = dynamic_cast<engine::Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <class Handler>
engine::SceneObject* HandlerAtOrAbove(engine::SceneObject* object) {
    for (; object != nullptr; object = object->parent()) {
        for (engine::Component* component : object->GetAllComponents()) {
            if (dynamic_cast<Handler*>(component) != nullptr && Live(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(engine::SceneObject* object, Call&& call) {
    if (object == nullptr || object->IsBeingDestroyed()) return;
    // Ids, not pointers: a handler may destroy its neighbours.
    std::vector<engine::ObjectRef<engine::Component>> targets;
    for (engine::Component* component : object->GetAllComponents()) {
        if (dynamic_cast<Handler*>(component) != nullptr) targets.emplace_back(component);
    }
    for (const auto& target : targets) {
        engine::Component* component = target.Get();
        if (component != nullptr && Live(*component)) call(*dynamic_cast<Handler*>(component));
    }
}

}  // namespace

std::optional<engine::Vector2> StandaloneInputModule::PointerPosition(int pointerId) const {
    const BaseInput* input = GetComponent<BaseInput>();
    if (input != nullptr && !input->enabled()) input = nullptr;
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

void StandaloneInputModule::OnDisable() { _presses.clear(); }

void StandaloneInputModule::Process() {
    const EventSystem* system = GetComponent<EventSystem>();
    if (system == nullptr || system != EventSystem::current() || system->currentInputModule() != this) return;
    const BaseInput* input = GetComponent<BaseInput>();
    if (input != nullptr && !input->enabled()) input = nullptr;
    const int count = input != nullptr ? input->touchCount() : engine::Input::touchCount();
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            const engine::Touch touch = input != nullptr ? input->GetTouch(i) : engine::Input::GetTouch(i);
            if (touch.phase == engine::TouchPhase::Began) PointerDown(touch.fingerId, touch.position);
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                PointerUp(touch.fingerId, touch.position);
            }
        }
        return;
    }
    const bool down = input != nullptr ? input->GetMouseButtonDown(0) : engine::Input::GetMouseButtonDown(0);
    const bool up = input != nullptr ? input->GetMouseButtonUp(0) : engine::Input::GetMouseButtonUp(0);
    if (!down && !up) return;
    const engine::Vector2 position = *PointerPosition(kMousePointerId);
    if (down) PointerDown(kMousePointerId, position);
    if (up) PointerUp(kMousePointerId, position);
}

void StandaloneInputModule::PointerDown(int pointerId, engine::Vector2 position) {
    std::erase_if(_presses, [pointerId](const Press& press) { return press.pointerId == pointerId; });
    const std::vector<RaycastResult> hits = GetComponent<EventSystem>()->RaycastAll(position);
    engine::SceneObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    PointerEventData data{position, pointerId, nullptr};
    if (const Graphic* graphic = hits.empty() ? nullptr : hits.front().graphic.Get()) {
        if (Canvas* canvas = graphic->canvas()) data.pressEventCamera = canvas->rootCanvas().drawingCamera();
    }
    Press press{pointerId, HandlerAtOrAbove<IPointerUpHandler>(hit), HandlerAtOrAbove<IPointerClickHandler>(hit)};
    _presses.push_back(press);
    Send<IPointerDownHandler>(HandlerAtOrAbove<IPointerDownHandler>(hit),
                              [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void StandaloneInputModule::PointerUp(int pointerId, engine::Vector2 position) {
    auto found = std::find_if(_presses.begin(), _presses.end(),
                              [pointerId](const Press& press) { return press.pointerId == pointerId; });
    if (found == _presses.end()) return;
    const Press press = *found;
    _presses.erase(found);
    const std::vector<RaycastResult> hits = GetComponent<EventSystem>()->RaycastAll(position);
    engine::SceneObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    PointerEventData data{position, pointerId, nullptr};
    if (const Graphic* graphic = hits.empty() ? nullptr : hits.front().graphic.Get()) {
        if (Canvas* canvas = graphic->canvas()) data.pressEventCamera = canvas->rootCanvas().drawingCamera();
    }
    Send<IPointerUpHandler>(press.upTarget.Get(), [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    engine::SceneObject* clickTarget = press.clickTarget.Get();
    if (clickTarget != nullptr && HandlerAtOrAbove<IPointerClickHandler>(hit) == clickTarget) {
        Send<IPointerClickHandler>(clickTarget,
                                   [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

}  // namespace platform::ui
