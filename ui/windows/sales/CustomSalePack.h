#pragma once
// One buy area of a custom sale window, made from its template by the
// factory and placed by the window from the sale's art and layout. The
// window destroys its packs itself; they are not pooled.

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class UIButton2022;

class CustomSalePack : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "CustomSalePack";
    class Factory : public platform::di::PlaceholderFactory<CustomSalePack> {};

    platform::engine::ObjectRef<platform::ui::RectTransform> PackTransform;
    platform::engine::ObjectRef<platform::ui::Image> Background;
    platform::engine::ObjectRef<UIButton2022> BuyButton;
    platform::engine::ObjectRef<platform::ui::Text> BuyText;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
};

}  // namespace ui
