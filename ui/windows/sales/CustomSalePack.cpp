/*
 * Lists the four parts of a buy area under the names a template uses for them, after the fields of
 * the base class.
 */
#include "ui/windows/sales/CustomSalePack.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"

namespace ui {

void CustomSalePack::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("PackTransform", PackTransform);
    fields.Field("Background", Background);
    fields.Field("BuyButton", BuyButton);
    fields.Field("BuyText", BuyText);
}

}  // namespace ui
