/*
 * Start loads the template, instantiates it under this object and injects the copy, so Construct
 * must have stored the container by then.
 */
#include "ui/menu/buttons/dev/UIDevButtonsHolder.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

namespace ui {

void UIDevButtonsHolder::Start() {
#if GAME_DEVELOPER_BUILD
    // The check on _buttons keeps a repeated Start from making a second set.
    if (_template.empty() || _container == nullptr || _buttons != nullptr) return;
    _buttons = &platform::engine::Object::Instantiate(platform::engine::Template::Load(_template), &gameObject());
    _container->InjectGameObject(*_buttons);
#endif
}

void UIDevButtonsHolder::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_template", _template);
}

}  // namespace ui
