#pragma once
// The level's collect-event items as the win and pause windows show them: the
// panel only while a collect event runs and the level's handler is ready,
// with "+count" and the event's item icon (looked up by its name).

#include "core/text/EnumInfo.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "meta/rewards/IEventManager.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/base/RefActive.h"

#include <string>

namespace ui {

template <class TPanel>
void ShowLevelEventItems(meta::IEventManager* events, meta::IEventLevelHandler* handler, IUIIconLocator* icons,
                         const platform::engine::ObjectRef<TPanel>& panel,
                         const platform::engine::ObjectRef<platform::ui::Text>& count,
                         const platform::engine::ObjectRef<platform::ui::Image>& icon) {
    const bool running = events != nullptr && handler != nullptr &&
                         events->GetEventForType(meta::EEventType::CollectItemOnLevel) != nullptr &&
                         handler->isInitialized();
    SetActive(panel, running);
    if (!running) return;
    if (platform::ui::Text* text = count.Get()) text->SetText("+" + std::to_string(handler->collectCount()));
    if (icons == nullptr || icon.Get() == nullptr) return;
    icons->GetIconToStringAsync("Item" + core::EnumToString(handler->GetItemType()),
                                [icon](const std::string& sprite) {
                                    if (platform::ui::Image* image = icon.Get()) image->SetSprite(sprite);
                                });
}

}  // namespace ui
