#include "ui/hud/hints/HintRowElement.h"

#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/IUIIconLocator.h"

namespace ui {

void HintRowElement::Place(platform::engine::Transform* parent) {
    ++_spawnSerial;
    transform().SetParent(parent, false);
    transform().SetSiblingIndex(1);
}

template <class Ask>
void HintRowElement::Load(platform::ui::Image* image, Ask ask) {
    if (image == nullptr) return;
    platform::engine::ObjectRef<HintRowElement> self(this);
    platform::engine::ObjectRef<platform::ui::Image> target(image);
    const int serial = _spawnSerial;
    ask([self, target, serial](const std::string& sprite) {
        HintRowElement* alive = self.Get();
        platform::ui::Image* shown = target.Get();
        if (alive == nullptr || shown == nullptr || alive->_spawnSerial != serial) return;
        shown->SetSprite(sprite);
    });
}

void HintRowElement::LoadResourceIcon(IUIIconLocator* locator, platform::ui::Image* image, level::EResourceType type) {
    if (locator == nullptr) return;
    Load(image, [locator, type](IUIIconLocator::SpriteCallback done) { locator->GetResourceIconAsync(type, std::move(done)); });
}

void HintRowElement::LoadWorkerIcon(IUIIconLocator* locator, platform::ui::Image* image, level::EWorkerType type) {
    if (locator == nullptr) return;
    Load(image, [locator, type](IUIIconLocator::SpriteCallback done) { locator->GetWorkerIconAsync(type, std::move(done)); });
}

}  // namespace ui
