/*
 * Reads and writes the icon and label of one reward row; with a widget missing, reads give an
 * empty string and writes do nothing.
 */
#include "ui/windows/events/RewardItem.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace ui {

// Getter and setter share one name and differ by parameter, as the Text pair below does.
std::string RewardItem::IconSprite() const {
    const platform::ui::Image* image = _iconImage.Get();
    return image != nullptr ? image->sprite() : std::string();
}

void RewardItem::IconSprite(const std::string& sprite) {
    if (platform::ui::Image* image = _iconImage.Get()) image->SetSprite(sprite);
}

std::string RewardItem::Text() const {
    const platform::ui::Text* text = _text.Get();
    return text != nullptr ? text->text() : std::string();
}

void RewardItem::Text(const std::string& text) {
    if (platform::ui::Text* label = _text.Get()) label->SetText(text);
}

void RewardItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_iconImage", _iconImage);
    fields.Field("_text", _text);
}

}  // namespace ui
