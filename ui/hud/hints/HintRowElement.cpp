/*
 * Places pooled hint elements in their row and loads their icons. Both icon loaders go through
 * Load, which remembers kind and value to skip repeated requests and numbers each request so that
 * late answers can be told apart. The number moves on with requests and ForgetIcon, not with
 * Place, so a respawned element keeps its icon.
 */
#include "ui/hud/hints/HintRowElement.h"

#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace ui {

void HintRowElement::Place(platform::engine::Transform* parent) {
    ++_spawnSerial;
    transform().SetParent(parent, false);
    // Comes after SetParent, as the index counts within the new parent. Later spawns land in
    // front: placing A, B, C gives first child, C, B, A.
    transform().SetSiblingIndex(1);
}

template <class Ask>
void HintRowElement::Load(platform::ui::Image* image, IconKind kind, int value, Ask ask) {
    if (image == nullptr) return;
    // Kind is part of the key because a resource type and a worker type could share a number.
    if (kind == _iconKind && value == _iconValue) return;
    // Recorded before asking, since the locator may answer within the call.
    _iconKind = kind;
    _iconValue = value;
    const int request = ++_iconRequest;
    platform::engine::ObjectRef<HintRowElement> self(this);
    platform::engine::ObjectRef<platform::ui::Image> target(image);
    try {
        ask([self, target, request](const std::string& sprite) {
            HintRowElement* alive = self.Get();
            platform::ui::Image* shown = target.Get();
            if (alive == nullptr || shown == nullptr || alive->_iconRequest != request) return;
            shown->SetSprite(sprite);
        });
    } catch (...) {
        if (_iconRequest == request) ForgetIcon();  // nothing was asked: the next load tries again
        throw;
    }
}

void HintRowElement::ForgetIcon() {
    // Raising the number also drops an answer still on its way.
    ++_iconRequest;
    _iconKind = IconKind::None;
}

void HintRowElement::LoadResourceIcon(IUIIconLocator* locator, platform::ui::Image* image, level::EResourceType type) {
    if (locator == nullptr) return;
    Load(image, IconKind::Resource, static_cast<int>(type), [locator, type](IUIIconLocator::SpriteCallback done) {
        locator->GetResourceIconAsync(type, std::move(done));
    });
}

void HintRowElement::LoadWorkerIcon(IUIIconLocator* locator, platform::ui::Image* image, level::EWorkerType type) {
    if (locator == nullptr) return;
    Load(image, IconKind::Worker, static_cast<int>(type), [locator, type](IUIIconLocator::SpriteCallback done) {
        locator->GetWorkerIconAsync(type, std::move(done));
    });
}

}  // namespace ui
