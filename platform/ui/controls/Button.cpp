/*
 * Gates clicks behind one interactability test: OnPointerClick goes through Press, which asks
 * IsInteractable before it invokes the callbacks.
 */
#include "platform/ui/controls/Button.h"

#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace platform::ui {

// _onClick is left out of the initializer list on purpose, so the copy gets a fresh list from the
// member's default initializer.
Button::Button(const Button& other) : engine::Behaviour(other), _interactable(other._interactable) {}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && !IsBeingDestroyed() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::ReadFields(const nlohmann::json& fields) { engine::ReadField(fields, "interactable", _interactable); }

}  // namespace platform::ui
