#include "platform/ui/layout/RectTransform.h"

#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"

#include <vector>

namespace platform::ui {

void RectTransform::SetFullStretch() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _anchoredPosition = {0.0f, 0.0f};
    _sizeDelta = {0.0f, 0.0f};
}

engine::Rect RectTransform::Place(const engine::Rect& parent) const {
    const float anchorLeft = parent.x + parent.width * _anchorMin.x;
    const float anchorBottom = parent.y + parent.height * _anchorMin.y;
    const float anchorRight = parent.x + parent.width * _anchorMax.x;
    const float anchorTop = parent.y + parent.height * _anchorMax.y;
    // The pivot sits at the anchored position from the pivot's point of the
    // anchor rectangle; the size is the anchor rectangle's plus sizeDelta.
    const float left = anchorLeft + _anchoredPosition.x - _sizeDelta.x * _pivot.x;
    const float bottom = anchorBottom + _anchoredPosition.y - _sizeDelta.y * _pivot.y;
    const float right = anchorRight + _anchoredPosition.x + _sizeDelta.x * (1.0f - _pivot.x);
    const float top = anchorTop + _anchoredPosition.y + _sizeDelta.y * (1.0f - _pivot.y);
    return engine::Rect::MinMaxRect(left, bottom, right, top);
}

std::optional<engine::Rect> RectTransform::ScreenRectOf(const engine::SceneObject& object) {
    // The nearest canvas at or above the object gives the base rectangle;
    // the rect transforms between it and the object place it step by step.
    const engine::SceneObject* canvasObject = nullptr;
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            canvasObject = o;
            break;
        }
    }
    if (canvasObject == nullptr) return std::nullopt;
    engine::Rect rect = canvasObject->GetComponent<Canvas>()->pixelRect();
    if (canvasObject == &object) return rect;
    // Walk down from below the canvas to the object.
    std::vector<const engine::SceneObject*> chain;
    for (const engine::SceneObject* o = &object; o != canvasObject; o = o->parent()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (const RectTransform* layout = (*it)->GetComponent<RectTransform>()) rect = layout->Place(rect);
    }
    return rect;
}

engine::Rect RectTransform::screenRect() const {
    return ScreenRectOf(gameObject()).value_or(engine::Rect{});
}

void RectTransform::ReadFields(const nlohmann::json& fields) {
    engine::ReadField(fields, "anchorMin", _anchorMin);
    engine::ReadField(fields, "anchorMax", _anchorMax);
    engine::ReadField(fields, "anchoredPosition", _anchoredPosition);
    engine::ReadField(fields, "sizeDelta", _sizeDelta);
    engine::ReadField(fields, "pivot", _pivot);
}

engine::Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - engine::Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(engine::Vector2 value) {
    const engine::Vector2 shift = value - offsetMin();
    _sizeDelta = _sizeDelta - shift;
    _anchoredPosition = _anchoredPosition + engine::Vector2::Scale(shift, engine::Vector2{1.0f, 1.0f} - _pivot);
}

engine::Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + engine::Vector2::Scale(_sizeDelta, engine::Vector2{1.0f, 1.0f} - _pivot);
}

void RectTransform::SetOffsetMax(engine::Vector2 value) {
    const engine::Vector2 shift = value - offsetMax();
    _sizeDelta = _sizeDelta + shift;
    _anchoredPosition = _anchoredPosition + engine::Vector2::Scale(shift, _pivot);
}

}  // namespace platform::ui
