#include "fx/effects/resources/FXFloatingResource.h"

#include "fx/effects/resources/FloatingIcon.h"

#include <string>

namespace fx {

void FXFloatingResource::Construct(ui::IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = gameObject().GetComponentInChildren<platform::ui::Image>(true);
    _text = gameObject().GetComponentInChildren<platform::ui::Text>(true);
}

void FXFloatingResource::Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack) {
    detail::ShowFloating(*this, _image, _text, _uiIconLocator, _spawnSerial, position, resourceStack,
                         "+" + std::to_string(resourceStack.ResourceCount));
}

void FXFloatingResource::Despawned() {
    ++_spawnSerial;
    gameObject().SetActive(false);
}

void FXFloatingResource::ClearText() {
    if (_text != nullptr) _text->SetText({});
}

}  // namespace fx
