/*
 * Fills a pooled list row with an icon and a text and hangs it under the given parent. Both
 * references may be unset: setters then do nothing and getters return an empty string.
 */
#include "ui/windows/rewards/InboxMessageRewardItem.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace ui {

// Runs for each spawn, so a reused row loses its former icon and text. The false keeps the row's
// local placement instead of its world position; a null parent leaves the row where it is.
void InboxMessageRewardItem::Reinitialize(std::string sprite, std::string text, platform::engine::Transform* parent) {
    SetIcon(std::move(sprite));
    SetCount(std::move(text));
    if (parent != nullptr) gameObject().SetParent(&parent->gameObject(), false);
}

std::string InboxMessageRewardItem::Icon() const {
    const auto* icon = _icon.Get();
    return icon != nullptr ? icon->sprite() : std::string();
}

void InboxMessageRewardItem::SetIcon(std::string sprite) {
    if (auto* icon = _icon.Get()) icon->SetSprite(std::move(sprite));
}

std::string InboxMessageRewardItem::Count() const {
    const auto* count = _count.Get();
    return count != nullptr ? count->text() : std::string();
}

void InboxMessageRewardItem::SetCount(std::string text) {
    if (auto* count = _count.Get()) count->SetText(std::move(text));
}

void InboxMessageRewardItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_icon", _icon);
    fields.Field("_count", _count);
}

}  // namespace ui
