#pragma once
// Opacity and input flags for an object and everything below it. alpha
// multiplies the drawn opacity (it does not change what pointers hit);
// blocksRaycasts false lets pointers pass through the graphics below it;
// interactable false switches off the buttons below it. The flags of the
// groups from an object up to the first group with ignoreParentGroups (or the
// root) all apply; a disabled group applies nothing.

#include "platform/engine/objects/Behaviour.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class CanvasGroup : public engine::Behaviour {
public:
    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Whether the groups at and above `object` let pointers hit it.
    static bool AllowsRaycasts(const engine::SceneObject& object);
    // Whether the groups at and above `object` leave it interactable.
    static bool AllowsInteraction(const engine::SceneObject& object);

    // "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void ReadFields(const nlohmann::json& fields) override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace platform::ui
