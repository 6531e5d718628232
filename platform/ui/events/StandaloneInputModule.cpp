#include "platform/ui/events/StandaloneInputModule.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/BaseInput.h"

namespace platform::ui {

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

}  // namespace platform::ui
