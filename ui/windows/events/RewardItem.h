#pragma once
// One reward row of an event window: the reward's icon and its count text.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <string_view>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class RewardItem : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "RewardItem";

    // The image's sprite; no image reads as no sprite.
    std::string IconSprite() const;
    void IconSprite(const std::string& sprite);
    std::string Text() const;
    void Text(const std::string& text);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _iconImage;
    platform::engine::ObjectRef<platform::ui::Text> _text;
};

}  // namespace ui
