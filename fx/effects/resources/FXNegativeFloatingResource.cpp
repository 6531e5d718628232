#include "fx/effects/resources/FXNegativeFloatingResource.h"

#include "fx/effects/resources/FloatingIcon.h"

#include <string>

namespace fx {

void FXNegativeFloatingResource::Construct(ui::IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = gameObject().GetComponentInChildren<platform::ui::Image>(true);
    _text = gameObject().GetComponentInChildren<platform::ui::Text>(true);
}

void FXNegativeFloatingResource::Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack) {
    const int count = resourceStack.ResourceCount;
    detail::ShowFloating(*this, _image, _text, _uiIconLocator, _spawnSerial, position, resourceStack,
                         count < 1 ? std::string("Free!") : "-" + std::to_string(count));
}

void FXNegativeFloatingResource::Despawned() {
    ++_spawnSerial;
    gameObject().SetActive(false);
}

}  // namespace fx
