#pragma once
// What both rising amounts do on spawn: on, at the position, the text set,
// the resource icon asked for (kept only if the object was not spawned again
// before it arrived).

#include "level/tasks/records/ResourceStack.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/IUIIconLocator.h"

#include <cstdint>
#include <string>

namespace fx::detail {

template <class T>
void ShowFloating(T& item, platform::ui::Image* image, platform::ui::Text* text, ui::IUIIconLocator* locator,
                  std::uint64_t& serial, const platform::engine::Vector3& position,
                  const level::ResourceStack& stack, std::string label) {
    const std::uint64_t spawn = ++serial;
    item.gameObject().SetActive(true);
    item.transform().SetPosition(position);
    if (text != nullptr) text->SetText(std::move(label));
    if (locator == nullptr || image == nullptr) return;
    platform::engine::ObjectRef<platform::ui::Image> weak(image);
    const std::uint64_t* current = &serial;
    platform::engine::ObjectRef<T> self(&item);
    locator->GetResourceIconAsync(stack.ResourceType, [weak, self, current, spawn](const std::string& sprite) {
        if (self.Get() == nullptr || *current != spawn) return;
        if (platform::ui::Image* alive = weak.Get()) alive->SetSprite(sprite);
    });
}

}  // namespace fx::detail
